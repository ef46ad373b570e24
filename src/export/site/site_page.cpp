/*
 * Builds the HTML of every page of the site from one shared SiteContext: the languages, the
 * titles, escaped titles and file of each outline node, the outline itself, escaped labels and
 * optionally a cached head, header and footer. begin and end wrap a page's body; headAround and
 * headerAround return pieces that a page title or file name is joined between, so one set of
 * pieces can serve every topic page of a language. tocScript writes the outline as a script that
 * site.js turns into the sidebar, contentsTree, breadcrumbs and pager link nodes by their outline
 * index, and languageChoice builds the top page that sits beside the language folders.
 */
#include "export/site/site_page.h"

#include "export/site/search_index.h"
#include "settings/product_identity.h"

namespace {

// Up to this many topics the sidebar holds the whole table of contents, every group collapsible;
// beyond it each page lists the root items and opens only the groups on the way to its topic, so
// that the sidebar of a large manual stays short to read and quick to build.
constexpr size_t fullSidebarLimit = 250;

// Returns ` name="value"` with its leading space; the value goes in as given, so callers escape it
// first where it can hold markup, as footer does for the url.
QString attribute(const char* name, const QString& value) {
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
}

} // namespace

// With script-src 'self' no inline script runs, which is why the contents and the search index are
// loaded as separate .js files rather than written into the pages.
const char* const siteContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: https: http:; media-src 'self' https: http:; form-action 'self'; base-uri 'none'";

// QString::toHtmlEscaped turns <, >, & and " into entities, enough for both element text and
// double-quoted attributes.
QString escapeHtml(const QString& text) {
    return text.toHtmlEscaped();
}

SiteLabels SiteLabels::forLanguage(const QString& code) {
    // Only the primary subtag counts and case is ignored: "de-CH" and "DE" both give "de"; any
    // code not matched below falls back to the English labels.
    const QString primary = code.section(QLatin1Char('-'), 0, 0).toLower();
    // The result texts keep {count} and {query} literally; nothing here fills them in.
    if (primary == QLatin1String("de"))
        return {"Zum Inhalt springen",
                "Inhalt",
                "Suche",
                "Suchen",
                "Sprachen",
                "Zurück",
                "Weiter",
                "Startseite",
                "Alle Themen drucken",
                "Dieses Thema ist noch nicht übersetzt.",
                "Die Vorlage dieses Themas wurde seit der Übersetzung geändert.",
                "Die Suche braucht JavaScript.",
                "{count} Themen zu „{query}“ gefunden",
                "Keine Themen zu „{query}“ gefunden",
                "Geben Sie ein Wort ein.",
                "Der Suchindex fehlt."};
    if (primary == QLatin1String("fr"))
        return {"Aller au contenu",
                "Sommaire",
                "Recherche",
                "Rechercher",
                "Langues",
                "Précédent",
                "Suivant",
                "Accueil",
                "Imprimer tous les sujets",
                "Ce sujet n’est pas encore traduit.",
                "Le texte d’origine de ce sujet a changé depuis sa traduction.",
                "La recherche nécessite JavaScript.",
                "{count} sujets trouvés pour « {query} »",
                "Aucun sujet trouvé pour « {query} »",
                "Saisissez un mot.",
                "L’index de recherche manque."};
    if (primary == QLatin1String("ja"))
        return {"本文へ移動",
                "目次",
                "検索",
                "検索",
                "言語",
                "前へ",
                "次へ",
                "ホーム",
                "すべてのトピックを印刷",
                "このトピックはまだ翻訳されていません。",
                "このトピックの原文は翻訳後に変更されています。",
                "検索には JavaScript が必要です。",
                "「{query}」の検索結果: {count} 件",
                "「{query}」に一致するトピックはありません",
                "検索する語を入力してください。",
                "検索インデックスがありません。"};
    return {"Skip to content",
            "Contents",
            "Search",
            "Search",
            "Languages",
            "Previous",
            "Next",
            "Home",
            "Print all topics",
            "This topic is not translated yet.",
            "The source of this topic has changed since it was translated.",
            "Search needs JavaScript.",
            "{count} topics found for “{query}”",
            "No topics found for “{query}”",
            "Type a word to search.",
            "The search index is missing."};
}

// Walks every label through a list of member pointers; a label added to SiteLabels but not to this
// list stays empty in the escaped copy.
SiteLabels SiteLabels::escaped() const {
    SiteLabels html;
    for (QString SiteLabels::*label :
         {&SiteLabels::skipToContent, &SiteLabels::contents, &SiteLabels::search,
          &SiteLabels::searchPlaceholder, &SiteLabels::languages, &SiteLabels::previous, &SiteLabels::next,
          &SiteLabels::home, &SiteLabels::printAll, &SiteLabels::untranslated, &SiteLabels::outdated,
          &SiteLabels::noScript, &SiteLabels::resultsFound, &SiteLabels::noResults, &SiteLabels::typeToSearch,
          &SiteLabels::indexMissing})
        html.*label = escapeHtml(this->*label);
    return html;
}

// These lookups index the shared vectors without bounds checks: FContext.language must index
// languages, and a node must be an outline index, the same one titles, titlesHtml and files are
// filled by.
const SiteLanguage& SitePage::language() const {
    return (*FContext.languages)[static_cast<size_t>(FContext.language)];
}

const QString& SitePage::topicFile(int node) const {
    return (*FContext.files)[static_cast<size_t>(node)];
}

const QString& SitePage::title(int node) const {
    return (*FContext.titles)[static_cast<size_t>(node)];
}

const QString& SitePage::titleHtml(int node) const {
    return (*FContext.titlesHtml)[static_cast<size_t>(node)];
}

// Example: a topic "Setup" in project "Guide" gets "Setup - Guide", the search page "Search -
// Guide", the language home and print page just "Guide"; all parts are already escaped.
QString SitePage::begin(Kind kind, const QString& file, int current) const {
    // Of the texts escaped once for every page.
    const QString pageTitleHtml =
        kind == Kind::LanguageHome ? FContext.projectTitleHtml
        : kind == Kind::Search
            ? FContext.labelsHtml.search + QStringLiteral(" - ") + FContext.projectTitleHtml
        : kind == Kind::Print ? FContext.projectTitleHtml
                              : titleHtml(current) + QStringLiteral(" - ") + FContext.projectTitleHtml;
    // Topic pages share their language's head but for their title, and its header but for their
    // own name.
    const bool topic = kind == Kind::Topic && !FContext.topicHead.isEmpty();
    QString html;
    html.reserve(4096);
    // join puts the title between the two pieces of the head, and the file name between each pair
    // of header pieces: with two languages in the switcher the header has three pieces, so the
    // file name goes in twice, once per language link.
    html += (topic ? FContext.topicHead : headAround(kind)).join(pageTitleHtml);
    html += (topic ? FContext.topicHeader : headerAround(kind)).join(escapeHtml(file));
    html += QStringLiteral("<div class=\"page\">\n");
    // The print page has neither sidebar nor toc.js, since it holds every topic itself.
    if (kind != Kind::Print)
        html += sidebar(current);
    html += QStringLiteral("<main id=\"main\">\n");
    // Only topic pages have a current node to walk up from.
    if (kind == Kind::Topic)
        html += breadcrumbs(current);
    return html;
}

QString SitePage::end(Kind kind, int current) const {
    QString html;
    // The language home passes current -1, so its pager has only a next link, to the first topic.
    if (kind == Kind::Topic || kind == Kind::LanguageHome)
        html += pager(current);
    // A cached footer is used when the context has one; otherwise it is built for this page.
    html += QStringLiteral("</main>\n</div>\n") + (FContext.footer.isEmpty() ? footer() : FContext.footer) +
            QStringLiteral("</body>\n</html>\n");
    return html;
}

// Returns exactly two pieces, split where the page title goes, so join with one title yields a
// full head.
QStringList SitePage::headAround(Kind kind) const {
    const SiteLanguage& lang = language();
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html") + attribute("lang", lang.code) +
        attribute("dir", lang.rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")) +
        QStringLiteral(">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<meta http-equiv=\"Content-Security-Policy\" content=\"") +
        QLatin1String(siteContentSecurityPolicy) + QStringLiteral("\">\n<meta name=\"color-scheme\"") +
        attribute("content", FContext.colorScheme) + QStringLiteral(">\n<meta name=\"generator\"") +
        attribute("content", productName()) + QStringLiteral(">\n<title>");
    QStringList pieces{html};
    // Pages live in a language folder, so shared assets are reached through "../", while toc.js
    // and search-index.js are the language's own.
    html = QStringLiteral("</title>\n<link rel=\"stylesheet\" href=\"../assets/site.css\">\n");
    // Both scripts are deferred, so they run in document order: the index is loaded before
    // search.js uses it.
    if (kind == Kind::Search)
        html += QStringLiteral("<script src=\"search-index.js\" defer></script>\n"
                               "<script src=\"../assets/search.js\" defer></script>\n");
    if (kind != Kind::Print)
        html += QStringLiteral("<script src=\"toc.js\" defer></script>\n");
    html += QStringLiteral("<script src=\"../assets/site.js\" defer></script>\n</head>\n<body>\n"
                           "<a class=\"skip-link\" href=\"#main\">") +
            FContext.labelsHtml.skipToContent + QStringLiteral("</a>\n");
    pieces << html;
    return pieces;
}

// Returns one piece without a language switcher, otherwise one piece more than there are
// languages; joining the page's file name between them makes each language link point at the same
// page.
QStringList SitePage::headerAround(Kind kind) const {
    QStringList pieces;
    QString html = QStringLiteral("<header class=\"site-header\">\n");
    if (kind != Kind::Print)
        html += QStringLiteral("<a class=\"menu-button\" href=\"#sidebar\" aria-controls=\"sidebar\" "
                               "aria-expanded=\"false\">") +
                FContext.labelsHtml.contents + QStringLiteral("</a>\n");
    html += QStringLiteral("<a class=\"site-title\" href=\"index.html\">") + FContext.projectTitleHtml +
            QStringLiteral("</a>\n<form class=\"search-form\" action=\"search.html\" method=\"get\" "
                           "role=\"search\">\n<input type=\"search\" name=\"q\"") +
            attribute("placeholder", FContext.labelsHtml.searchPlaceholder) +
            attribute("aria-label", FContext.labelsHtml.search) +
            QStringLiteral(" autocomplete=\"off\" class=\"search-box\">\n</form>\n");
    const std::vector<SiteLanguage>& languages = *FContext.languages;
    // A single language needs no switcher, even when the context asks for one.
    if (FContext.languageSwitcher && languages.size() > 1) {
        html += QStringLiteral("<details class=\"language-menu\">\n<summary") +
                attribute("aria-label", FContext.labelsHtml.languages) + QLatin1Char('>') +
                escapeHtml(language().name) + QStringLiteral("</summary>\n<ul>\n");
        for (size_t i = 0; i < languages.size(); ++i) {
            const SiteLanguage& other = languages[i];
            // The same page in the other language: the page's name goes between the pieces.
            html += QStringLiteral("<li><a href=\"") +
                    escapeHtml(QStringLiteral("../") + other.folder + QLatin1Char('/'));
            pieces << html;
            html = QLatin1Char('"') + attribute("hreflang", other.code) + attribute("lang", other.code) +
                   (static_cast<int>(i) == FContext.language ? QStringLiteral(" aria-current=\"true\"")
                                                             : QString()) +
                   QLatin1Char('>') + escapeHtml(other.name) + QStringLiteral("</a></li>\n");
        }
        html += QStringLiteral("</ul>\n</details>\n");
    }
    html += QStringLiteral("</header>\n");
    pieces << html;
    return pieces;
}

// data-current names the current topic's file for site.js; pages without a topic (current < 0)
// leave it out.
QString SitePage::sidebar(int current) const {
    // Filled by site.js from toc.js; without script the reader gets the contents page instead.
    return QStringLiteral("<nav id=\"sidebar\" class=\"sidebar\"") +
           attribute("aria-label", FContext.labelsHtml.contents) +
           (current >= 0 ? attribute("data-current", topicFile(current)) : QString()) +
           QStringLiteral(">\n<noscript><p><a href=\"index.html\">") + FContext.labelsHtml.contents +
           QStringLiteral("</a></p></noscript>\n</nav>\n");
}

// Each entry is [file, parent index, title], parent being an outline index or -1 for a root, so
// the tree can be rebuilt from a flat list. Example: a root topic 3 with child topic 7 gives
// ["topic-3.html",-1,…] and ["topic-7.html",0,…]. "full" is true for at most fullSidebarLimit
// nodes.
QByteArray SitePage::tocScript() const {
    const std::vector<SiteOutline::Node>& nodes = FContext.outline->nodes();
    QByteArray out = "self.lexiweaveToc = {\"full\": ";
    out += nodes.size() <= fullSidebarLimit ? "true" : "false";
    out += ", \"entries\": [\n";
    for (size_t node = 0; node < nodes.size(); ++node) {
        out += '[';
        appendJsonString(out, topicFile(static_cast<int>(node)));
        out += ',' + QByteArray::number(nodes[node].parent) + ',';
        appendJsonString(out, title(static_cast<int>(node)));
        // The last entry has no trailing comma, which JSON does not allow.
        out += node + 1 < nodes.size() ? "],\n" : "]\n";
    }
    out += "]};\n";
    return out;
}

// A generic lambda cannot name itself, so it receives itself as self to recurse into each node's
// children; an empty outline yields an empty string rather than an empty list.
QString SitePage::contentsTree() const {
    QString html;
    const auto appendLevel = [&](const auto& self, const std::vector<int>& nodes) -> void {
        html += QStringLiteral("<ul>\n");
        for (const int node : nodes) {
            html += QStringLiteral("<li><a") + attribute("href", topicFile(node)) + QLatin1Char('>') +
                    titleHtml(node) + QStringLiteral("</a>");
            const std::vector<int>& children = FContext.outline->nodes()[static_cast<size_t>(node)].children;
            if (!children.empty()) {
                html += QLatin1Char('\n');
                self(self, children);
            }
            html += QStringLiteral("</li>\n");
        }
        html += QStringLiteral("</ul>\n");
    };
    if (!FContext.outline->roots().empty())
        appendLevel(appendLevel, FContext.outline->roots());
    return html;
}

// Walks parent links up to a root, inserting each at the front so the path reads from the root
// down; the current topic comes last, unlinked. Example: a node at depth 2 gives project, root,
// parent, then itself.
QString SitePage::breadcrumbs(int current) const {
    std::vector<int> path;
    for (int at = FContext.outline->nodes()[static_cast<size_t>(current)].parent; at >= 0;
         at = FContext.outline->nodes()[static_cast<size_t>(at)].parent)
        path.insert(path.begin(), at);
    QString html = QStringLiteral("<nav class=\"breadcrumbs\" aria-label=\"Breadcrumbs\">\n<ol>\n<li><a "
                                  "href=\"index.html\">") +
                   FContext.projectTitleHtml + QStringLiteral("</a></li>\n");
    for (const int node : path)
        html += QStringLiteral("<li><a") + attribute("href", topicFile(node)) + QLatin1Char('>') +
                titleHtml(node) + QStringLiteral("</a></li>\n");
    html += QStringLiteral("<li aria-current=\"page\">") + titleHtml(current) +
            QStringLiteral("</li>\n</ol>\n</nav>\n");
    return html;
}

// Previous and next follow reading order, not the tree: node 0's previous is the language home,
// and the last node has no next link.
QString SitePage::pager(int current) const {
    const int count = static_cast<int>(FContext.outline->nodes().size());
    const int previous = current - 1; // -1 before the first topic: the language's home page
    const int next = current + 1;
    QString html = QStringLiteral("<nav class=\"pager\"") +
                   attribute("aria-label", FContext.labelsHtml.previous + QStringLiteral(" / ") +
                                               FContext.labelsHtml.next) +
                   QStringLiteral(">\n");
    if (current >= 0)
        html += QStringLiteral("<a class=\"pager-previous\" rel=\"prev\"") +
                attribute("href", previous >= 0 ? topicFile(previous) : QStringLiteral("index.html")) +
                QStringLiteral("><span class=\"pager-label\">") + FContext.labelsHtml.previous +
                QStringLiteral("</span> <span class=\"pager-title\">") +
                (previous >= 0 ? titleHtml(previous) : FContext.projectTitleHtml) +
                QStringLiteral("</span></a>\n");
    if (next < count)
        html += QStringLiteral("<a class=\"pager-next\" rel=\"next\"") + attribute("href", topicFile(next)) +
                QStringLiteral("><span class=\"pager-label\">") + FContext.labelsHtml.next +
                QStringLiteral("</span> <span class=\"pager-title\">") + titleHtml(next) +
                QStringLiteral("</span></a>\n");
    html += QStringLiteral("</nav>\n");
    return html;
}

QString SitePage::footer() const {
    QString html = QStringLiteral("<footer class=\"site-footer\">\n");
    if (!FContext.copyright.isEmpty() || !FContext.url.isEmpty()) {
        html += QStringLiteral("<p>");
        if (!FContext.copyright.isEmpty())
            html += QStringLiteral("<span class=\"copyright\">") + escapeHtml(FContext.copyright) +
                    QStringLiteral("</span>");
        if (!FContext.copyright.isEmpty() && !FContext.url.isEmpty())
            html += QStringLiteral(" · ");
        if (!FContext.url.isEmpty())
            html += QStringLiteral("<a") + attribute("href", escapeHtml(FContext.url)) + QLatin1Char('>') +
                    escapeHtml(FContext.url) + QStringLiteral("</a>");
        html += QStringLiteral("</p>\n");
    }
    html += QStringLiteral("<p><a href=\"print.html\">") + FContext.labelsHtml.printAll +
            QStringLiteral("</a></p>\n</footer>\n");
    return html;
}

// Static: the top page sits at the site root, so its links carry no "../" and it has no header,
// sidebar or pager. It takes the first language's code for lang and needs at least one language,
// since front() is read unchecked.
QString SitePage::languageChoice(const SiteContext& source) {
    const std::vector<SiteLanguage>& languages = *source.languages;
    const SiteLanguage& first = languages.front();
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html") + attribute("lang", first.code) +
        QStringLiteral(">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<meta http-equiv=\"Content-Security-Policy\" content=\"") +
        QLatin1String(siteContentSecurityPolicy) + QStringLiteral("\">\n<meta name=\"color-scheme\"") +
        attribute("content", source.colorScheme) + QStringLiteral(">\n<meta name=\"generator\"") +
        attribute("content", productName()) + QStringLiteral(">\n<title>") + escapeHtml(source.projectTitle) +
        QStringLiteral("</title>\n<link rel=\"stylesheet\" href=\"assets/site.css\">\n"
                       "<script src=\"assets/site.js\" defer></script>\n</head>\n"
                       "<body class=\"language-choice\">\n<main id=\"main\">\n<h1>") +
        escapeHtml(source.projectTitle) + QStringLiteral("</h1>\n");
    if (!source.description.isEmpty())
        html += QStringLiteral("<p class=\"description\">") + escapeHtml(source.description) +
                QStringLiteral("</p>\n");
    html += QStringLiteral("<ul class=\"language-list\">\n");
    // Each link leads to a language folder's home page, named in that language so readers can find
    // their own.
    for (const SiteLanguage& language : languages)
        html += QStringLiteral("<li><a") +
                attribute("href", language.folder + QStringLiteral("/index.html")) +
                attribute("hreflang", language.code) + attribute("lang", language.code) + QLatin1Char('>') +
                escapeHtml(language.name) + QStringLiteral("</a></li>\n");
    html += QStringLiteral("</ul>\n</main>\n</body>\n</html>\n");
    return html;
}
