/*
 * Fills the base exporter's render events to stream one HTML page per language. The constructor
 * builds the templates once, and clearRenderedData resets the per-language state. The head,
 * language bar and contents lines are collected first. doRenderDocsStart then opens the page,
 * writes the head and the template up to {DOCS}, and topics follow as they render.
 * doRenderGlobalEnd writes the rest, and saveCurrentLanguage commits and records the page.
 */
#include "export/html_docs_export.h"

#include "content/tree_item_data.h"
#include "export/export_styles.h"
#include "export/safe_page_text.h"
#include "settings/app_paths.h"
#include "settings/message_sink.h"
#include "settings/text_utils.h"

#include <algorithm>

namespace {

const QString docsPlaceholder = QStringLiteral("{DOCS}");

} // namespace

THTMLDocsExport::THTMLDocsExport(const ContentTree& srcTree, TExportData& exportData, TEngineDatabase& DB)
    : TBaseExporter(srcTree, exportData, DB) {
    const bool splitters = exportData.AddLanguagesLinks();
    templateContentItem =
        QStringLiteral("<li id=\"content{DOC_ID}\"><a href=\"#doc{DOC_ID}\">{DOC_TITLE}</a></li>");
    templateDocItem = QStringLiteral("<div id=\"item{DOC_ID}\" class=\"doc_item\"><h3 id=\"doc{DOC_ID}\" "
                                     "class=\"doc_title\">{DOC_TITLE}</h3>"
                                     "<div class=\"doc_value\">{DOC_VALUE}</div><div class=\"tools\"><a "
                                     "href=\"#content\"> &#127968; </a></div>"
                                     "</div><br>");
    // {LNG_NAVI} appears twice, so the language bar goes above and below the page. {DOCS} divides
    // the template into the part written before the topics and the part written after them.
    templateHTML =
        QStringLiteral("<body>") + QStringLiteral("{LNG_NAVI}") +
        ifThenStr(splitters, QStringLiteral("<hr class=\"top_splitter\">"), QString()) +
        QStringLiteral("<h1 class=\"prj_title\">{PROJECT_TITLE}</h1>"
                       "<p class=\"prj_descr\">{PROJECT_DESCR}</p>"
                       "<div id=\"content\"><ul>{CONTENT}</ul></div>"
                       "<hr class=\"main_splitter\">"
                       "<div id=\"docs\">{DOCS}</div>") +
        ifThenStr(splitters, QStringLiteral("<hr class=\"bottom_splitter\">"), QString()) +
        QStringLiteral("{LNG_NAVI}<div id=\"copyright\">{PROJECT_BOTTOM_LINK}</div>{LXW_INFO}</body>");
    setExportFolder(exportData.FolderExport());
    setIdStyle(exportData.ExportStyle());
    needCreateImagesFolder = true;
}

// Runs per language, so each page starts with empty contents, bar and head lines and no open
// stream; doRenderDocsStart decides FWholeBody again.
void THTMLDocsExport::clearRenderedData() {
    dataContent.clear();
    dataLngNavi.clear();
    dataHead.clear();
    FStream.reset();
    FBody.clear();
    FWholeBody = false;
}

void THTMLDocsExport::doRenderLngNaviStart() {
    if (exportConfig.AddLanguagesLinks())
        dataLngNavi << QStringLiteral("<div id=\"lng-navi\">");
}

void THTMLDocsExport::doRenderLngNaviItem(int languageIndex) {
    if (!exportConfig.AddLanguagesLinks())
        return;
    // The index is a position in listLanguages, not a language id. The entry whose id equals the
    // language being exported gets the active class: with en and de, exporting de marks the link
    // to index-de.html.
    const TLanguageItem& language = listLanguages[static_cast<size_t>(languageIndex)];
    dataLngNavi << QStringLiteral(" <a href=\"index-%1.html\"%2>%3</a> ")
                       .arg(language.idXXX().toLower(),
                            ifThenStr(language.idLanguage() == idLanguage,
                                      QStringLiteral(" class=\"active\""), QString()),
                            language.Title());
}

void THTMLDocsExport::doRenderLngNaviEnd() {
    if (exportConfig.AddLanguagesLinks())
        dataLngNavi << QStringLiteral("</div>");
}

void THTMLDocsExport::doRenderGlobalStart() {
    dataHead << QStringLiteral("<html>") << QStringLiteral("<header>")
             << QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    // With inline CSS the style lines become one head line joined by CR LF; otherwise the page
    // links a style.css beside it.
    if (exportConfig.IncludeCssInHtml()) {
        QStringList css;
        doRenderStyle(css);
        dataHead << QStringLiteral("<style>") + joinLines(css) + QStringLiteral("</style>");
    } else {
        dataHead << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>");
    }
    dataHead << QStringLiteral("</header>");
}

void THTMLDocsExport::doRenderDocsStart() {
    const QString path = languagePagePath();
    // Leaving FStream empty turns every later writeBody into a no-op, so a repeated language's
    // topic pass writes nothing and saveCurrentLanguage reports it.
    if (writtenPages().contains(path))
        return; // a second page for the language is not written; see saveCurrentLanguage
    FStream.emplace(path, QByteArrayView("\xEF\xBB\xBF"));
    for (const QString& line : dataHead) {
        FStream->write(line);
        FStream->endLine();
    }
    // The body is written part by part, each part with the placeholders filled as the whole body
    // would be: the language bar, then every variable in order. That is the same text as long as no
    // placeholder reaches from one part into the next. Parts end with ">" (template) or a line
    // break (contents, topics, language bar), so only a variable whose name holds one of these
    // could; then the body is gathered and filled whole. (The contents hold no "{DOCS}": titles
    // are written with the structure placeholders escaped.)
    FWholeBody = std::any_of(templateVariables.entries().begin(), templateVariables.entries().end(),
                             [](const TemplateVariables::Entry& entry) {
                                 // A variable named "A>B" sets FWholeBody; "PROJECT_TITLE" does
                                 // not.
                                 return entry.name.contains(u'>') || entry.name.contains(u'\n') ||
                                        entry.name.contains(u'\r');
                             });
    // Everything before {DOCS} goes out now: the language bar, the heading and the contents. The
    // part after {DOCS} waits for doRenderGlobalEnd.
    writeTemplatePart(QStringView(templateHTML).left(templateHTML.indexOf(docsPlaceholder)));
}

void THTMLDocsExport::doRenderGlobalEnd() {
    const qsizetype docs = templateHTML.indexOf(docsPlaceholder);
    // The part after {DOCS} is passed on before the stream check, because writeBody itself ignores
    // a missing stream.
    writeTemplatePart(QStringView(templateHTML).mid(docs + docsPlaceholder.size()));
    if (!FStream)
        return;
    // In whole-body mode nothing has reached the file since the head, so the gathered body is
    // substituted in one pass here.
    if (FWholeBody) {
        writeSubstituted(FBody);
        FBody.clear();
    }
    FStream->endLine();
    FStream->write(u"</html>");
    FStream->endLine();
}

void THTMLDocsExport::doRenderContentLevelStart(int iddb) {
    dataContent << QStringLiteral("<h3 id=\"content%1\">%2</h3>")
                       .arg(QString::number(iddb), safePageText(readDoc(iddb)->title()))
                << QStringLiteral("<ul>");
}

void THTMLDocsExport::doRenderContentLevelItem(int iddb) {
    dataContent << parseTemplateItem(*readDoc(iddb), templateContentItem);
}

void THTMLDocsExport::doRenderContentLevelEnd() {
    dataContent << QStringLiteral("</ul>");
}

void THTMLDocsExport::doRenderDocsLevelStart(int iddb) {
    const std::unique_ptr<TTreeItemData> item = readDoc(iddb);
    writeBodyLine(QStringLiteral("<h2 id=\"doc%1\" clsss=\"level_header\">%2</h2>")
                      .arg(QString::number(iddb), safePageText(item->title())));
    // A level's own text is rendered only when something remains after trimLowChars, so a heading
    // with a blank text gets no value div.
    if (!trimLowChars(item->Value()).isEmpty())
        writeBodyLine(QStringLiteral("<div class=\"level_header_value\">") + renderDocValue(item->Value()) +
                      QStringLiteral("</div>"));
}

void THTMLDocsExport::doRenderDocsLevelItem(int iddb) {
    writeBodyLine(parseTemplateItem(*readDoc(iddb), templateDocItem));
}

// Works on a copy of the entries, so re-adding each variable with its escaped value does not
// disturb the loop.
void THTMLDocsExport::prepareDynamicTemplateVars() {
    const std::vector<TemplateVariables::Entry> entries = templateVariables.entries();
    for (const TemplateVariables::Entry& entry : entries)
        addTemplateVar(entry.name, safePageText(entry.value));
    // The project's address becomes a link target; any other kind of address is left out.
    const QString url = templateVariables.value(QStringLiteral("PROJECT_URL"));
    if (!url.isEmpty() && safeLinkAddress(url).isEmpty())
        addTemplateVar(QStringLiteral("PROJECT_URL"), QString());
    TBaseExporter::prepareDynamicTemplateVars();
}

void THTMLDocsExport::doRenderStyle(QStringList& css) {
    renderStyle(css, idStyle());
}

QString THTMLDocsExport::languagePagePath() {
    // The file name comes from the language's code in lower case: code EN gives index-en.html in
    // the export folder. Two entries with the same code share one path.
    const TLanguageItem language(languagesLibrary.findLanguage(idLanguage));
    return includeTrailingBackslash(exportFolder()) + QStringLiteral("index-") + language.idXXX().toLower() +
           QStringLiteral(".html");
}

void THTMLDocsExport::saveCurrentLanguage() {
    if (!FStream) {
        // The same page twice (a language added twice, or the default language added again):
        // keep the page written first.
        if (messages())
            messages()->showMessage(QStringLiteral("Skipped a second page for the same language: ") +
                                    languagePagePath());
        return;
    }
    // The page is recorded only after the commit, so writtenPages() lists finished pages and
    // doRenderDocsStart can detect a repeated path.
    FStream->commit();
    FStream.reset();
    recordWrittenPage(languagePagePath());
}

// Repeatedly finds whichever placeholder comes first, writes the text before it and then the
// gathered lines in its place. For example, "a{LNG_NAVI}b{CONTENT}c" writes a, the bar lines, b,
// the contents lines, then c.
void THTMLDocsExport::writeTemplatePart(QStringView part) {
    static const QString content = QStringLiteral("{CONTENT}");
    static const QString navigation = QStringLiteral("{LNG_NAVI}");
    qsizetype from = 0;
    for (;;) {
        const qsizetype atContent = part.indexOf(content, from);
        const qsizetype atNavigation = part.indexOf(navigation, from);
        if (atContent < 0 && atNavigation < 0)
            break;
        const bool isContent = atNavigation < 0 || (atContent >= 0 && atContent < atNavigation);
        const qsizetype at = isContent ? atContent : atNavigation;
        writeBody(part.mid(from, at - from));
        writeBodyLines(isContent ? dataContent : dataLngNavi);
        from = at + (isContent ? content.size() : navigation.size());
    }
    writeBody(part.mid(from));
}

void THTMLDocsExport::writeBodyLines(const QStringList& lines) {
    for (const QString& line : lines)
        writeBodyLine(line);
}

// Every line ends in CR LF, as joinLines does, which is why body parts end in a line break.
void THTMLDocsExport::writeBodyLine(QStringView line) {
    writeBody(line);
    writeBody(u"\r\n");
}

void THTMLDocsExport::writeBody(QStringView text) {
    if (!FStream)
        return;
    if (FWholeBody)
        FBody.append(text);
    else
        writeSubstituted(text);
}

void THTMLDocsExport::writeSubstituted(QStringView text) {
    // A text without a brace holds no placeholder: most topics go out as they stand.
    if (!text.contains(u'{')) {
        FStream->write(text);
        return;
    }
    // FPart keeps its buffer between calls. A {LNG_NAVI} written inside a topic's text is filled
    // too, before the variables; a variable value holding {LNG_NAVI} is not, since it arrives
    // after that step.
    FPart.assign(text);
    FPart.replaceAll(u"{LNG_NAVI}", dataLngNavi);
    templateVariables.substitute(FPart);
    FStream->write(FPart.text());
}

// Fills only the item placeholders; project variables are filled later, when the result passes
// through writeBody.
QString THTMLDocsExport::parseTemplateItem(const TTreeItemData& item, const QString& templateText) {
    FItem.assign(templateText);
    FItem.replaceAll(u"{DOC_ID}", QString::number(item.id()));
    FItem.replaceAll(u"{DOC_TITLE}", safePageText(item.title()));
    // The topic text is rendered only when the template asks for it. Contents entries have no
    // {DOC_VALUE}, so they never run renderDocValue or copy images.
    if (FItem.text().contains(QStringLiteral("{DOC_VALUE}")))
        FItem.replaceAll(u"{DOC_VALUE}", renderDocValue(item.Value()));
    return FItem.text();
}
