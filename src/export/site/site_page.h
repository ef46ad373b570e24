#pragma once
// The frame every page of a website shares: head (charset, viewport, security policy, title,
// style sheet, scripts), a header with the menu button, the search box and the language switcher,
// the sidebar with the table of contents, breadcrumbs, previous and next links, and the footer.
// All texts given here are plain text; the builder escapes them.

#include "export/site/site_outline.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct SiteLanguage {
    int id = 0;
    QString code;   // as a lang attribute: "de-DE"
    QString folder; // the language's folder: "de-de"
    QString name;   // in the language itself: "Deutsch"
    bool rightToLeft = false;
};

// The words of the frame, in English unless the language has its own.
struct SiteLabels {
    QString skipToContent, contents, search, searchPlaceholder, languages, previous, next, home, printAll,
        untranslated, outdated, noScript, resultsFound, noResults, typeToSearch, indexMissing;
    static SiteLabels forLanguage(const QString& code);
    // The same words escaped for HTML.
    SiteLabels escaped() const;
};

// One language of one run: what every page of that language shares.
struct SiteContext {
    const SiteOutline* outline = nullptr;
    const std::vector<SiteLanguage>* languages = nullptr;
    int language = 0;                                 // index into languages
    const std::vector<QString>* titles = nullptr;     // plain title of every outline node
    const std::vector<QString>* titlesHtml = nullptr; // the same, escaped
    const std::vector<QString>* files = nullptr;      // the page of every outline node
    QString projectTitle;
    QString projectTitleHtml; // escaped once for the many pages that show it
    QString description;
    QString copyright;
    QString url;         // empty unless an http, https or mailto address
    QString colorScheme; // "light", "dark" or "light dark"
    bool languageSwitcher = true;
    SiteLabels labels;
    SiteLabels labelsHtml; // escaped once for the many pages that show them
    // A topic page's head and header (SitePage::headAround, headerAround) and every page's footer,
    // made once for the many pages that share them.
    QStringList topicHead;
    QStringList topicHeader;
    QString footer;
};

// The head's security policy: nothing but the site's own script files run, no inline script or
// event handler; images and media may also come from where the author's topics point.
extern const char* const siteContentSecurityPolicy;

class SitePage {
public:
    enum class Kind { Topic, LanguageHome, Search, Print };

    explicit SitePage(const SiteContext& context) : FContext(context) {}

    // The page up to the start of its main content. file is the page's name in the language
    // folder (the language switcher leads to the same name in every other language); current is
    // the outline node of a topic page, else -1.
    QString begin(Kind kind, const QString& file, int current) const;
    // The rest of the page after the main content (pager of a topic, footer).
    QString end(Kind kind, int current) const;

    // The table of contents of the language as a plain script (toc.js) that sets
    // self.lexiweaveToc = {"full": bool, "entries": [[file, parent, title], ...]} in reading order,
    // parent being an entry's index or -1. site.js builds every page's sidebar from it: one file the
    // browser keeps, instead of the same list in every page.
    QByteArray tocScript() const;

    // The whole table of contents as nested lists (the home page of a language).
    QString contentsTree() const;
    const QString& topicFile(int node) const;
    const QString& title(int node) const;
    const QString& titleHtml(int node) const;

    // The footer of every page of the language.
    QString footer() const;

    // The site's top page: chooses the reader's language or lists them all.
    static QString languageChoice(const SiteContext& source);

    // The start of a page of a kind up to its header, cut where the page's title goes: joined by
    // the title (escaped), it is the document's head and the start of its body.
    QStringList headAround(Kind kind) const;
    // The page header of a kind, cut where the page's name goes (its language switcher leads to the
    // same page in every language): joined by the page's name (escaped), it is the header.
    QStringList headerAround(Kind kind) const;

private:
    QString sidebar(int current) const;
    QString breadcrumbs(int current) const;
    QString pager(int current) const;
    const SiteLanguage& language() const;

    const SiteContext& FContext;
};

QString escapeHtml(const QString& text);
