#include "export/site/site_exporter.h"

#include "content/translation_status.h"
#include "content/tree_item_data.h"
#include "export/export_error.h"
#include "export/export_styles.h"
#include "export/page_text.h"
#include "export/safe_page_text.h"
#include "export/site/search_text.h"
#include "export/site/site_assets.h"
#include "export/var_parcer.h"
#include "project/database_error.h"
#include "project/engine_database.h"
#include "settings/app_paths.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <cerrno>
#include <charconv>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

bool isRightToLeft(const QString& code) {
    static const QStringList scripts = {"ar", "he", "fa", "ur", "yi"};
    return scripts.contains(code.section(QLatin1Char('-'), 0, 0).toLower());
}

// The language's name in itself ("Deutsch"), else its English name from the built-in table. A
// regional name ("American English") is cut to the language's; two regions of one language are
// told apart by their country afterwards.
QString nativeName(const TLanguageItem& language) {
    const QLocale locale(language.idXXX());
    QString name = locale.language() == QLocale::C ? QString() : locale.nativeLanguageName();
    if (name.isEmpty() || name.endsWith(QLatin1Char(' ') + language.Title()))
        name = language.Title();
    return name.left(1).toUpper() + name.mid(1);
}

QString attribute(const char* name, const QString& plainValue) {
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + escapeHtml(plainValue) +
           QLatin1Char('"');
}

// A plain write, not the single page's save-and-rename: that syncs every file to the disk, which
// for thousands of small pages costs twenty times the whole export. A failure still shows, in the
// write or when the file is closed. Straight system calls: a QFile asks the file system about the
// path before each of ten thousand pages. The pieces are written as they lie, so a page of
// thousands of them (the print page) is never joined into one more copy. Safe on any thread.
// A page of an earlier export is written over and cut to the new length, not emptied first: a
// file emptied and written again is flushed to the disk when it is closed (some file systems do
// that to protect a file replaced that way), and its blocks are freed and taken again, which made
// an export into the same folder two to four times slower than the first.
void writeSiteFile(const QString& path, const std::vector<QByteArrayView>& pieces) {
    std::vector<iovec> rest;
    rest.reserve(pieces.size());
    for (const QByteArrayView piece : pieces)
        if (!piece.isEmpty())
            rest.push_back({const_cast<char*>(piece.data()), static_cast<size_t>(piece.size())});
    // A new file first: one that is there already is opened again and asked for its length, which
    // a first export into a new folder need not ask ten thousand times.
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    int error = fd < 0 ? errno : 0;
    struct stat before {};
    if (error == EEXIST) {
        fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        error = fd < 0 ? errno : 0;
        if (error == 0 && ::fstat(fd, &before) != 0)
            error = errno;
    }
    off_t length = 0;
    for (const iovec& piece : rest)
        length += static_cast<off_t>(piece.iov_len);
    for (size_t first = 0; error == 0 && first < rest.size();) {
        const int count = static_cast<int>(std::min<size_t>(rest.size() - first, IOV_MAX));
        ssize_t written = ::writev(fd, rest.data() + first, count);
        if (written < 0) {
            if (errno != EINTR)
                error = errno;
            continue;
        }
        // Past the pieces written whole, and into the one written in part.
        for (; first < rest.size() && static_cast<size_t>(written) >= rest[first].iov_len; ++first)
            written -= static_cast<ssize_t>(rest[first].iov_len);
        if (written > 0) {
            rest[first].iov_base = static_cast<char*>(rest[first].iov_base) + written;
            rest[first].iov_len -= static_cast<size_t>(written);
        }
    }
    if (error == 0 && before.st_size > length && ::ftruncate(fd, length) != 0)
        error = errno;
    if (fd >= 0 && ::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        throw ExportError(QStringLiteral("Can not write file: ") + path + QStringLiteral(" (") +
                          qt_error_string(error) + QLatin1Char(')'));
}

void writeSiteFile(const QString& path, const QByteArray& bytes) {
    writeSiteFile(path, std::vector<QByteArrayView>{bytes});
}

// The text with the variables' values in place of their names. Safe on any thread.
QString substitute(const QString& text, const TemplateVariables& variables) {
    if (!text.contains(QLatin1Char('{')))
        return text;
    thread_local PageText work;
    work.assign(text);
    variables.substitute(work);
    return work.text();
}

// Bytes of topic pages that may wait while another worker writes (a few hundred pages).
constexpr qsizetype topicPagesWaitingToBeWritten = 4 << 20;

// Topic pages are handed to the workers a few at a time. Many may wait: the run goes ahead while
// the workers write, and reads the next language's rows while they write this one's last pages.
// The characters of the waiting texts bound the memory (8 MB) whatever the size of the project.
constexpr PageJobs::Window topicPageWindow = {.jobs = 1024, .weight = 4 << 20, .wakeAt = 8};

} // namespace

SiteExporter::SiteExporter(const ContentTree& srcTree, TExportData& exportData, TEngineDatabase& DB)
    : TBaseExporter(srcTree, exportData, DB) {
    setExportFolder(exportData.FolderExport());
    setIdStyle(exportData.ExportStyle());
    setImageLinkPrefix(QStringLiteral("../"));
    needCreateImagesFolder = true;
}

SiteExporter::LanguagePass::LanguagePass(int language)
    : language(language),
      pageWrites([](const QString& path, const QByteArray& bytes) { writeSiteFile(path, bytes); },
                 topicPagesWaitingToBeWritten) {}

namespace {

// A topic's page is named by its id between these.
constexpr char topicFilePrefix[] = "topic-";
constexpr char topicFileSuffix[] = ".html";

} // namespace

QString SiteExporter::topicFileName(int id) {
    return QLatin1String(topicFilePrefix) + QString::number(id) + QLatin1String(topicFileSuffix);
}

void SiteExporter::prepareLanguages() {
    FLanguages.clear();
    for (const TLanguageItem& item : listLanguages) {
        const QString folder = item.idXXX().toLower();
        const bool listed = std::any_of(FLanguages.cbegin(), FLanguages.cend(),
                                        [&](const SiteLanguage& known) { return known.folder == folder; });
        if (!listed)
            FLanguages.push_back(
                {item.idLanguage(), item.idXXX(), folder, nativeName(item), isRightToLeft(item.idXXX())});
    }
    // Two languages with one name (Chinese of China and of Taiwan) are told apart by their country.
    for (SiteLanguage& language : FLanguages) {
        const auto sameName =
            std::count_if(FLanguages.cbegin(), FLanguages.cend(),
                          [&](const SiteLanguage& other) { return other.name == language.name; });
        if (sameName > 1)
            language.name +=
                QStringLiteral(" (") + QLocale(language.code).nativeTerritoryName() + QLatin1Char(')');
    }
    FLanguageWritten.assign(FLanguages.size(), false);
}

void SiteExporter::prepareDynamicTemplateVars() {
    // Variables are text: each page escapes them where they land, and a language without its own
    // value shows the source language's.
    if (isDefaultLanguage()) {
        FSourceVariables = templateVariables;
    } else {
        for (const TemplateVariables::Entry& entry : FSourceVariables.entries())
            if (templateVariables.value(entry.name).isEmpty())
                templateVariables.set(entry.name, entry.value);
    }
    // A new set for each language: the workers may still fill in the last one's pages.
    auto escaped = std::make_shared<TemplateVariables>();
    for (const TemplateVariables::Entry& entry : templateVariables.entries())
        escaped->set(entry.name, escapeHtml(entry.value));
    FEscapedVariables = std::move(escaped);
    if (isDefaultLanguage())
        FEscapedSourceVariables = FEscapedVariables;
}

void SiteExporter::doRenderGlobalStart() {
    // What the translations were made from is read while the workers still write the last pages
    // of the language before, not after them.
    if (!isDefaultLanguage())
        readTranslationBases();
    // The one before goes on writing its last pages beside this one's first (the one before that
    // was finished at the end of its walk, unless a language listed twice came between).
    finishPass(FLastPass);
    FLastPass = std::move(FPass);
    if (isDefaultLanguage() && FLanguages.empty()) {
        prepareLanguages();
        writeAssets();
    }
    FLanguage = -1;
    for (size_t i = 0; i < FLanguages.size(); ++i)
        if (FLanguages[i].id == idLanguage && !FLanguageWritten[i]) {
            FLanguage = static_cast<int>(i);
            break;
        }
    if (FLanguage >= 0)
        FPass = std::make_unique<LanguagePass>(FLanguage);
    if (!FPageJobs)
        FPageJobs = std::make_unique<PageJobs>(topicPageWindow);
}

void SiteExporter::doRenderContentLevelStart(int iddb) {
    if (!FOutlineDone)
        FOutline.startLevel(iddb);
}

void SiteExporter::doRenderContentLevelItem(int iddb) {
    if (!FOutlineDone)
        FOutline.addItem(iddb);
}

void SiteExporter::doRenderContentLevelEnd() {
    if (!FOutlineDone)
        FOutline.endLevel();
}

void SiteExporter::doRenderDocsStart() {
    FOutlineDone = true;
    if (FLanguage < 0)
        return;
    const size_t count = FOutline.nodes().size();
    const bool source = isDefaultLanguage();
    if (source) {
        FSourceItems.clear();
        FSourceBodies.assign(count, QString());
        FSourceDone.assign(count, 0);
    }
    LanguagePass& pass = *FPass;
    pass.topics.assign(count, Topic());
    pass.titles.assign(count, QString());
    pass.titlesHtml.assign(count, QString());
    pass.files.assign(count, QString());
    pass.indexPages.assign(count, SearchIndex::Page());
    pass.bodies.assign(count, QByteArray());
    for (size_t node = 0; node < count; ++node) {
        std::unique_ptr<TTreeItemData> item = readDoc(FOutline.nodes()[node].id);
        QString title = item->title();
        if (source) {
            FSourceItems.push_back(std::move(item));
        } else if (title.isEmpty() && !FSourceItems[node]->title().isEmpty()) {
            title = FSourceItems[node]->title();
            pass.topics[node].titleLanguage = FLanguages.front().code;
        }
        title = substitute(title, templateVariables);
        pass.titles[node] = title.isEmpty() ? QStringLiteral("Untitled") : title;
        pass.titlesHtml[node] = escapeHtml(pass.titles[node]);
        pass.files[node] = topicFileName(FOutline.nodes()[node].id);
    }
    prepareContext();
    // The workers write the topic pages into the language's folder.
    makeFolderOf(currentLanguage().folder + QStringLiteral("/index.html"));
}

void SiteExporter::readTranslationBases() {
    // Without a readable record the site cannot tell outdated from current, and says nothing.
    TranslationBasisRepository& bases = EngineDB.translationBasis();
    FBasisDigests.clear();
    try {
        FBasisDigests = bases.digests(idLanguage);
    } catch (const DatabaseError&) {
        bases.markUnavailable();
    }
    FBasisKnown = bases.isAvailable();
}

void SiteExporter::prepareContext() {
    SiteContext& context = FPass->context;
    context.outline = &FOutline;
    context.languages = &FLanguages;
    context.language = FLanguage;
    context.titles = &FPass->titles;
    context.titlesHtml = &FPass->titlesHtml;
    context.files = &FPass->files;
    context.projectTitle = templateVariables.value(QStringLiteral("PROJECT_TITLE"));
    context.projectTitleHtml = escapeHtml(context.projectTitle);
    context.description = templateVariables.value(QStringLiteral("PROJECT_DESCR"));
    context.copyright = templateVariables.value(QStringLiteral("PROJECT_COPYRIGHT"));
    // Plain text here: the footer escapes it for the link and for its text.
    const QString url = templateVariables.value(QStringLiteral("PROJECT_URL"));
    context.url = isSafeLinkAddress(url) ? url.trimmed() : QString();
    const bool dark = idStyle() == styleBlue || !(idStyle() == styleLight || idStyle() == styleGray);
    context.colorScheme = exportConfig.FollowReaderColorScheme() ? QStringLiteral("light dark")
                          : dark                                 ? QStringLiteral("dark")
                                                                 : QStringLiteral("light");
    context.labels = SiteLabels::forLanguage(currentLanguage().code);
    context.labelsHtml = context.labels.escaped();
    context.languageSwitcher = exportConfig.AddLanguagesLinks();
    context.topicHead = SitePage(context).headAround(SitePage::Kind::Topic);
    context.topicHeader = SitePage(context).headerAround(SitePage::Kind::Topic);
    context.footer = SitePage(context).footer();
}

void SiteExporter::doRenderDocsLevelStart(int iddb) {
    writeTopic(iddb);
}

void SiteExporter::doRenderDocsLevelItem(int iddb) {
    writeTopic(iddb);
}

void SiteExporter::appendLinkedBody(QByteArray& out, const QByteArray& body) const {
    static constexpr QByteArrayView docLink = "href=\"#doc";
    const QByteArrayView text(body);
    qsizetype done = 0;
    for (qsizetype at = body.indexOf(docLink); at >= 0; at = body.indexOf(docLink, at + 1)) {
        const qsizetype digits = at + docLink.size();
        qsizetype end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - digits < 10)
            ++end;
        bool isNumber = false;
        const int id = text.sliced(digits, end - digits).toInt(&isNumber);
        // Anything else (no such topic, a heading anchor) stays as the author wrote it.
        if (!isNumber || end >= text.size() || text[end] != '"' || FOutline.indexOf(id) < 0)
            continue;
        // Piece by piece: the page was sized for its links, and a joined expression here made it
        // grow again on most pages.
        out.append(text.sliced(done, at - done));
        out.append("href=\"");
        out.append(topicFilePrefix);
        // The id in digits as the page's name has it, without a string per link.
        char number[16];
        out.append(number, std::to_chars(number, number + sizeof number, id).ptr - number);
        out.append(topicFileSuffix);
        out.append('"');
        done = end + 1;
    }
    out.append(text.sliced(done));
}

void SiteExporter::writeTopic(int iddb) {
    const int node = FOutline.indexOf(iddb);
    if (!FPass || node < 0 || FPass->topics[static_cast<size_t>(node)].written)
        return;
    LanguagePass* const pass = FPass.get();
    Topic& topic = pass->topics[static_cast<size_t>(node)];
    topic.written = true;
    const QString text = readDoc(iddb)->Value();
    const bool source = isDefaultLanguage();
    if (!source)
        waitForSource(node); // its body or its digest is asked for below
    // A text is converted on the worker that writes its page, but one with images here: their
    // copies are made in the run's order.
    QString markdown;
    QString rendered;
    std::shared_ptr<const TemplateVariables> variables = FEscapedVariables;
    if (hasVisibleText(text)) {
        if (TVarParcer::hasImageReferences(text))
            rendered = renderDocValue(text);
        else
            markdown = text;
        if (!source && FBasisKnown) {
            const auto basis = FBasisDigests.constFind(iddb);
            if (translationStateOf(true, basis == FBasisDigests.cend() ? nullptr : &*basis,
                                   *FSourceItems[static_cast<size_t>(node)]) == TranslationState::Outdated)
                topic.state = TopicState::Outdated;
        }
    } else if (!source && !FSourceBodies[static_cast<size_t>(node)].isEmpty()) {
        rendered = FSourceBodies[static_cast<size_t>(node)];
        variables = FEscapedSourceVariables;
        topic.bodyLanguage = FLanguages.front().code;
        topic.state = TopicState::Untranslated;
    }
    const std::size_t weight = static_cast<std::size_t>(markdown.size() + rendered.size());
    {
        const std::lock_guard lock(pass->pagesMutex);
        ++pass->pagesBeingMade;
    }
    FPageJobs->submit(
        [this, pass, node, markdown = std::move(markdown), rendered = std::move(rendered),
         variables = std::move(variables), source]() mutable {
            const auto done = qScopeGuard([this, pass, node, source] {
                if (source)
                    markSourceDone(node);
                const std::lock_guard lock(pass->pagesMutex);
                if (--pass->pagesBeingMade == 0)
                    pass->pagesDone.notify_all();
            });
            if (!markdown.isEmpty())
                rendered = renderPlainDocValue(markdown);
            if (source)
                FSourceBodies[static_cast<size_t>(node)] = rendered;
            writeTopicPage(*pass, node, substitute(rendered, *variables));
            // Every translation is checked against the digest of its source (kept by the item): made
            // here beside the source pages, not one by one when the first translation asks for it.
            if (source && FLanguages.size() > 1)
                FSourceItems[static_cast<size_t>(node)]->sourceDigest();
        },
        weight);
}

void SiteExporter::markSourceDone(int node) {
    {
        const std::lock_guard lock(FSourceDoneMutex);
        FSourceDone[static_cast<size_t>(node)] = 1;
    }
    FSourceDoneChanged.notify_all();
}

void SiteExporter::waitForSource(int node) {
    std::unique_lock lock(FSourceDoneMutex);
    FSourceDoneChanged.wait(lock, [&] { return FSourceDone[static_cast<size_t>(node)] != 0; });
}

void SiteExporter::writeTopicPage(LanguagePass& pass, int node, const QString& body) {
    const Topic& topic = pass.topics[static_cast<size_t>(node)];
    const QString& file = pass.files[static_cast<size_t>(node)];
    const SiteContext& context = pass.context;
    const SitePage page(context);
    QString before = page.begin(SitePage::Kind::Topic, file, node);
    if (topic.state != TopicState::Translated)
        before += QStringLiteral("<p class=\"notice\" role=\"note\">") +
                  (topic.state == TopicState::Untranslated ? context.labelsHtml.untranslated
                                                           : context.labelsHtml.outdated) +
                  QStringLiteral("</p>\n");
    before +=
        QStringLiteral("<article class=\"topic\"") +
        (topic.bodyLanguage.isEmpty() ? QString()
                                      : QStringLiteral(" lang=\"") + topic.bodyLanguage + QLatin1Char('"')) +
        QStringLiteral(">\n") + topicHeading(pass, node, 1) + QStringLiteral("<div class=\"topic-body\">\n");
    const QString after = QStringLiteral("</div>\n</article>\n") + page.end(SitePage::Kind::Topic, node);
    // The body is converted once: the page and the print page share it. Kept until the print page
    // is made, so only as large as it is (a conversion makes room for three bytes a character).
    QByteArray bodyUtf8 = body.toUtf8();
    bodyUtf8.squeeze();
    QByteArray html;
    html.reserve(3 * (before.size() + after.size()) + bodyUtf8.size() + 256);
    html += before.toUtf8();
    appendLinkedBody(html, bodyUtf8);
    html += after.toUtf8();
    const QString& folder = FLanguages[static_cast<size_t>(pass.language)].folder;
    pass.pageWrites.write(sitePath(folder + QLatin1Char('/') + file), std::move(html));
    countUnlistedPage();
    pass.bodies[static_cast<size_t>(node)] = std::move(bodyUtf8);
    SearchIndex::Page entry =
        SearchIndex::preparePage(file, pass.titles[static_cast<size_t>(node)], htmlToPlainText(body));
    const std::lock_guard lock(pass.indexMutex);
    pass.indexPages[static_cast<size_t>(node)] = std::move(entry);
    addIndexPagesInOrder(pass, false);
}

void SiteExporter::addIndexPagesInOrder(LanguagePass& pass, bool toTheEnd) {
    // A page waits here until the pages before it are in, however the workers finished; at the end
    // the pages after a topic never written go in too.
    for (; pass.indexNext < pass.indexPages.size(); ++pass.indexNext) {
        SearchIndex::Page& entry = pass.indexPages[pass.indexNext];
        if (!entry.entry.isEmpty())
            pass.index.add(std::move(entry));
        else if (!toTheEnd)
            return;
    }
}

QString SiteExporter::topicHeading(const LanguagePass& pass, int node, int level) {
    const Topic& topic = pass.topics[static_cast<size_t>(node)];
    const QString tag = QLatin1Char('h') + QString::number(std::min(level, 6));
    const bool ownLanguage = topic.titleLanguage.isEmpty() || topic.titleLanguage == topic.bodyLanguage;
    return QLatin1Char('<') + tag +
           (ownLanguage ? QString() : QStringLiteral(" lang=\"") + topic.titleLanguage + QLatin1Char('"')) +
           QLatin1Char('>') + escapeHtml(pass.titles[static_cast<size_t>(node)]) + QStringLiteral("</") +
           tag + QStringLiteral(">\n");
}

void SiteExporter::doRenderGlobalEnd() {
    if (FLanguage < 0)
        return;
    // The last few pages go to the workers now, not when a later language waits for them.
    FPageJobs->flush();
    // The top page first: it is the one to open after the run.
    if (isDefaultLanguage()) {
        writeText(QStringLiteral("index.html"), SitePage::languageChoice(FPass->context), true);
        // A topic the walk did not reach has no worker to say it is done.
        for (size_t node = 0; node < FPass->topics.size(); ++node)
            if (!FPass->topics[node].written)
                markSourceDone(static_cast<int>(node));
    }
    FLanguageWritten[static_cast<size_t>(FLanguage)] = true;
    // The language before has had this one's walk to finish its pages: the pages that list them
    // all are made now, while the workers write the last pages of this one and the run reads the
    // next language's rows.
    finishPass(FLastPass);
    if (std::all_of(FLanguageWritten.cbegin(), FLanguageWritten.cend(),
                    [](bool written) { return written; })) {
        FPageJobs->wait(); // throws what a page's job threw
        finishPass(FPass);
        FLanguageJobs->wait();
    }
}

void SiteExporter::finishPass(std::unique_ptr<LanguagePass>& pass) {
    if (!pass)
        return;
    {
        std::unique_lock lock(pass->pagesMutex);
        pass->pagesDone.wait(lock, [&] { return pass->pagesBeingMade == 0; });
    }
    writeLanguagePages(*pass);
    pass.reset();
}

SiteExporter::PrintPage SiteExporter::printPage(LanguagePass& pass) {
    const SiteContext& context = pass.context;
    const SitePage page(context);
    QString head = page.begin(SitePage::Kind::Print, QStringLiteral("print.html"), -1);
    head += QStringLiteral("<h1>") + escapeHtml(context.projectTitle) + QStringLiteral("</h1>\n");
    if (!context.description.isEmpty())
        head += QStringLiteral("<p class=\"description\">") + escapeHtml(context.description) +
                QStringLiteral("</p>\n");
    PrintPage print;
    print.head = head.toUtf8();
    print.sectionStarts.reserve(pass.topics.size());
    for (size_t node = 0; node < pass.topics.size(); ++node) {
        const Topic& topic = pass.topics[node];
        print.sectionStarts.push_back(
            (QStringLiteral("<section class=\"print-topic\" id=\"doc") +
             QString::number(FOutline.nodes()[node].id) + QLatin1Char('"') +
             (topic.bodyLanguage.isEmpty()
                  ? QString()
                  : QStringLiteral(" lang=\"") + topic.bodyLanguage + QLatin1Char('"')) +
             QStringLiteral(">\n") +
             topicHeading(pass, static_cast<int>(node), FOutline.nodes()[node].depth + 2))
                .toUtf8());
    }
    // Every topic is on this page: its "#docN" links stay links within it.
    print.bodies = std::move(pass.bodies);
    print.end = page.end(SitePage::Kind::Print, -1).toUtf8();
    return print;
}

std::vector<QByteArrayView> SiteExporter::PrintPage::pieces() const {
    static constexpr QByteArrayView sectionEnd = "</section>\n";
    std::vector<QByteArrayView> all;
    all.reserve(3 * bodies.size() + 2);
    all.push_back(head);
    for (size_t node = 0; node < bodies.size(); ++node) {
        all.push_back(sectionStarts[node]);
        all.push_back(bodies[node]);
        all.push_back(sectionEnd);
    }
    all.push_back(end);
    return all;
}

void SiteExporter::writeLanguagePages(LanguagePass& pass) {
    const QString folder = FLanguages[static_cast<size_t>(pass.language)].folder + QLatin1Char('/');
    const SiteContext& context = pass.context;
    const SitePage page(context);
    writeBytes(folder + QStringLiteral("toc.js"), page.tocScript());

    QString home = page.begin(SitePage::Kind::LanguageHome, QStringLiteral("index.html"), -1);
    home += QStringLiteral("<h1>") + escapeHtml(context.projectTitle) + QStringLiteral("</h1>\n");
    if (!context.description.isEmpty())
        home += QStringLiteral("<p class=\"description\">") + escapeHtml(context.description) +
                QStringLiteral("</p>\n");
    home += QStringLiteral("<nav class=\"contents\" aria-label=\"") + escapeHtml(context.labels.contents) +
            QStringLiteral("\">\n") + page.contentsTree() + QStringLiteral("</nav>\n");
    home += page.end(SitePage::Kind::LanguageHome, -1);
    writeText(folder + QStringLiteral("index.html"), home, true);

    const SiteLabels& labels = context.labels;
    QString search = page.begin(SitePage::Kind::Search, QStringLiteral("search.html"), -1);
    search += QStringLiteral("<h1>") + escapeHtml(context.labels.search) +
              QStringLiteral("</h1>\n<form class=\"search-page-form\" action=\"search.html\" method=\"get\" "
                             "role=\"search\">\n<input id=\"search-input\" type=\"search\" name=\"q\" "
                             "autocomplete=\"off\" aria-controls=\"results\" aria-label=\"") +
              escapeHtml(context.labels.search) +
              QStringLiteral("\">\n</form>\n<p id=\"search-status\" role=\"status\" aria-live=\"polite\"") +
              attribute("data-found", labels.resultsFound) + attribute("data-none", labels.noResults) +
              attribute("data-empty", labels.typeToSearch) + attribute("data-missing", labels.indexMissing) +
              QLatin1Char('>') + escapeHtml(context.labels.noScript) +
              QStringLiteral("</p>\n<ol id=\"results\"></ol>\n");
    search += page.end(SitePage::Kind::Search, -1);
    writeText(folder + QStringLiteral("search.html"), search);

    // The largest files of a language, the print page and the search index, are joined and
    // written while the next language's pages are made; the run waits for them after the last
    // language.
    if (!FLanguageJobs)
        FLanguageJobs = std::make_unique<PageJobs>();
    FLanguageJobs->submit(
        [this, path = sitePath(folder + QStringLiteral("print.html")), print = printPage(pass)] {
            writeSiteFile(path, print.pieces());
            countUnlistedPage();
        });
    {
        const std::lock_guard lock(pass.indexMutex);
        addIndexPagesInOrder(pass, true);
    }
    FLanguageJobs->submit(
        [path = sitePath(folder + QStringLiteral("search-index.js")), index = std::move(pass.index)] {
            QByteArray termList;
            writeSiteFile(path, index.script(termList));
        });
}

void SiteExporter::writeAssets() {
    for (const SiteAsset& asset : siteAssets(idStyle(), exportConfig.FollowReaderColorScheme()))
        writeBytes(QStringLiteral("assets/") + asset.name, asset.bytes);
}

void SiteExporter::writeText(const QString& relativePath, const QString& text, bool listed) {
    writeBytes(relativePath, text.toUtf8());
    if (listed)
        recordWrittenPage(sitePath(relativePath));
    else
        countUnlistedPage();
}

QString SiteExporter::sitePath(const QString& relativePath) const {
    return includeTrailingBackslash(exportFolder()) + relativePath;
}

void SiteExporter::makeFolderOf(const QString& relativePath) {
    const QString folder = sitePath(relativePath).section(QLatin1Char('/'), 0, -2);
    if (!FMadeFolders.contains(folder)) {
        QDir().mkpath(folder);
        FMadeFolders.insert(folder);
    }
}

void SiteExporter::writeBytes(const QString& relativePath, const QByteArray& bytes) {
    makeFolderOf(relativePath);
    writeSiteFile(sitePath(relativePath), bytes);
}
