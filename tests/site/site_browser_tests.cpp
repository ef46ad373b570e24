// Opens the exported site in Debian's Chromium, headless, from file:// as a reader who unpacked
// it would. Pages are read back with --dump-dom once their scripts have run; what only a script
// can see (scroll width, where a click lands) is asked by a harness page the test writes beside
// the site, which loads site pages into a frame.

#include "site_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString chromium = QStringLiteral("/usr/bin/chromium");

// One line per entry, for readable failure messages.
std::string lines(const QStringList& entries) {
    return entries.join('\n').toStdString();
}

struct BrowserRun {
    QString dom;
    QStringList console; // messages of the page's console, errors and policy violations included
};

BrowserRun openInChromium(const QString& url, const QStringList& extraFlags = {}) {
    static QTemporaryDir profile;
    QProcess browser;
    browser.start(chromium, QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                        "--disable-background-networking", "--disable-component-update",
                                        "--disable-sync", "--user-data-dir=" + profile.path(),
                                        "--enable-logging=stderr", "--v=0", "--virtual-time-budget=5000"} +
                                extraFlags + QStringList{"--dump-dom", url});
    EXPECT_TRUE(browser.waitForFinished(90000)) << url.toStdString();
    BrowserRun run{QString::fromUtf8(browser.readAllStandardOutput()), {}};
    for (const QString& line : QString::fromUtf8(browser.readAllStandardError()).split('\n'))
        if (line.contains(":CONSOLE"))
            run.console << line;
    return run;
}

QString fileUrl(const QString& relativePath, const QString& query = {}) {
    QUrl url = QUrl::fromLocalFile(fixtureSite() + "/" + relativePath);
    if (!query.isEmpty())
        url.setQuery("q=" + QString::fromUtf8(QUrl::toPercentEncoding(query)));
    return url.toString(QUrl::FullyEncoded);
}

// The list of results of search.html?q=query in a language, as "file|marked snippet" lines.
QStringList searchResults(const QString& language, const QString& query) {
    const BrowserRun run = openInChromium(fileUrl(language + "/search.html", query));
    EXPECT_TRUE(run.console.isEmpty()) << run.console.join('\n').toStdString();
    const qsizetype start = run.dom.indexOf("<ol id=\"results\">");
    const qsizetype end = run.dom.indexOf("</ol>", start);
    EXPECT_GE(start, 0);
    QStringList found;
    static const QRegularExpression item(
        "<li><a href=\"([^\"]+)\">.*?</a><p class=\"snippet\">(.*?)</p></li>");
    auto matches = item.globalMatch(run.dom.mid(start, end - start));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        found << match.captured(1) + "|" + match.captured(2);
    }
    return found;
}

// Runs script (the body of a function given the frame, a log function and a done function) in a
// page that frames the site; returns what it logged.
QStringList runHarness(const QString& script, const QString& firstPage) {
    const QString folder = fixtureSite();
    QFile page(folder + "/harness-test.html");
    EXPECT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>harness</title>"
                "<script src=\"harness-test.js\"></script></head><body><iframe id=\"frame\" width=\"360\" "
                "height=\"800\" src=\"" +
                firstPage + "\"></iframe><pre id=\"log\"></pre></body></html>")
                   .toUtf8());
    page.close();
    QFile code(folder + "/harness-test.js");
    EXPECT_TRUE(code.open(QIODevice::WriteOnly));
    code.write(
        ("window.addEventListener('load', function () {\n"
         "  var frame = document.getElementById('frame');\n"
         "  var out = document.getElementById('log');\n"
         "  var log = function (text) { out.textContent += text + '\\n'; };\n"
         "  var where = function () { var d = frame.contentDocument;\n"
         "    return d.location.pathname.split('/').slice(-2).join('/') + ' ' + d.documentElement.lang +\n"
         "      ' ' + d.querySelector('h1').textContent; };\n" +
         script + "\n});\n")
            .toUtf8());
    code.close();
    // Only the harness reaches into the frame; the site itself needs no such permission.
    const BrowserRun run =
        openInChromium(QUrl::fromLocalFile(page.fileName()).toString(), {"--allow-file-access-from-files"});
    QFile::remove(page.fileName());
    QFile::remove(code.fileName());
    const qsizetype start = run.dom.indexOf("<pre id=\"log\">");
    const qsizetype end = run.dom.indexOf("</pre>", start);
    return run.dom.mid(start + 14, end - start - 14).split('\n', Qt::SkipEmptyParts);
}

class SiteInBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(chromium))
            GTEST_SKIP() << "Chromium is not installed (Debian package chromium): browser tests skipped";
    }
};

TEST_F(SiteInBrowser, searchFromFileFindsATopicByAWordOfItsTextInEveryLanguage) {
    struct Case {
        const char* language;
        const char* query;
        const char* page;
        const char* marked;
    };
    const Case cases[] = {
        {"en-us", "stake", "topic-11.html", "<mark>stake</mark>"},
        {"en-us", "SOAK", "topic-12.html", "<mark>soak</mark>er hose"}, // prefix, any case
        {"de-de", "NACHTE", "topic-13.html", "<mark>Nächte</mark>"},    // diacritics folded
        {"de-de", "soaker", "topic-12.html", "<mark>soaker</mark>"},    // untranslated: source text
        {"ja-jp", "支柱", "topic-11.html", "<mark>支柱</mark>"},        // character pairs
        {"ja-jp", "ローズマリー", "topic-13.html",
         "<mark>ローズマリー</mark>"}, // katakana with the long mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.query);
        const QStringList results = searchResults(c.language, QString::fromUtf8(c.query));
        ASSERT_FALSE(results.isEmpty());
        EXPECT_TRUE(results.first().startsWith(QString::fromUtf8(c.page) + "|"))
            << results.join('\n').toStdString();
        EXPECT_TRUE(results.first().contains(QString::fromUtf8(c.marked))) << results.first().toStdString();
    }
    EXPECT_TRUE(searchResults("en-us", "zucchini").isEmpty());
}

TEST_F(SiteInBrowser, titleMatchesComeFirst) {
    // "watering" is the title of one topic and a word in the text of another, which comes first.
    const QStringList results = searchResults("en-us", "watering");
    ASSERT_EQ(results.size(), 2);
    EXPECT_TRUE(results[0].startsWith("topic-12.html|"));
    EXPECT_TRUE(results[1].startsWith("topic-10.html|"));
}

// The sidebar of a page as the browser shows it once site.js has built it from toc.js.
QString sidebarOf(const QString& relativePath) {
    const BrowserRun run = openInChromium(fileUrl(relativePath));
    EXPECT_TRUE(run.console.isEmpty()) << run.console.join('\n').toStdString();
    const qsizetype start = run.dom.indexOf("<nav id=\"sidebar\"");
    return start < 0 ? QString() : run.dom.mid(start, run.dom.indexOf("</nav>", start) - start);
}

TEST_F(SiteInBrowser, theSidebarMarksTheCurrentTopicAndOpensTheGroupsOnTheWayToIt) {
    // A large manual's sidebar lists only the groups on the way to the current topic in full:
    // the same pages with their toc.js switched to that form, in a folder beside the languages.
    const QString compact = fixtureSite() + "/compact-test/";
    ASSERT_TRUE(QDir().mkpath(compact));
    for (const char* page : {"topic-12.html", "topic-13.html"})
        ASSERT_TRUE(QFile::copy(fixtureSite() + "/de-de/" + page, compact + page));
    QFile toc(compact + "toc.js");
    ASSERT_TRUE(toc.open(QIODevice::WriteOnly));
    toc.write(readSiteFile("de-de/toc.js").replace("\"full\": true", "\"full\": false").toUtf8());
    toc.close();

    const QString groupOpen = "<li class=\"group\"><details open=\"\"><summary><a href=\"topic-10.html\">"
                              "Erste Schritte</a></summary><ul>";
    const QString groupClosed =
        "<li class=\"group\"><details><summary><a href=\"topic-10.html\">Erste Schritte</a></summary><ul>";
    const QString groupAsLink =
        "<li class=\"group closed\"><a href=\"topic-10.html\">Erste Schritte</a></li>";
    struct Case {
        const char* page;
        QString expected;
        QString absent;
    };
    const Case cases[] = {
        {"de-de/topic-11.html", groupOpen + "<li><a href=\"topic-11.html\" aria-current=\"page\">Tomaten</a>",
         "aria-current=\"page\">Erste"},
        {"de-de/topic-10.html",
         QString(groupOpen).replace("\">Erste", "\" aria-current=\"page\">Erste") +
             "<li><a href=\"topic-11.html\">Tomaten</a>",
         "topic-11.html\" aria-current"},
        {"de-de/topic-13.html", groupClosed, groupAsLink},
        {"de-de/index.html", groupClosed, "aria-current"},
        {"compact-test/topic-13.html", groupAsLink, "<details"},
        {"compact-test/topic-12.html", groupOpen, "group closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QString sidebar = sidebarOf(QString::fromUtf8(c.page));
        EXPECT_TRUE(sidebar.contains(c.expected)) << sidebar.toStdString();
        EXPECT_FALSE(sidebar.contains(c.absent)) << sidebar.toStdString();
    }
    EXPECT_TRUE(
        sidebarOf("en-us/topic-13.html")
            .contains("<li><a href=\"topic-13.html\" aria-current=\"page\">Herbs &lt;b&gt;and&lt;/b&gt; "
                      "spices</a></li>"));
}

TEST_F(SiteInBrowser, previousNextAndTheLanguageSwitcherLandOnTheRightTopic) {
    const QStringList log = runHarness(
        "var steps = ['a[rel=\"next\"]', 'a[hreflang=\"ja-JP\"]', 'a[rel=\"prev\"]', "
        "'a[hreflang=\"en-US\"]',\n"
        "  '.sidebar a[href=\"topic-13.html\"]'];\n"
        "frame.addEventListener('load', function () { log(where()); next(); });\n"
        "function next() { if (steps.length) frame.contentDocument.querySelector(steps.shift()).click(); }\n"
        "next();",
        "de-de/topic-11.html");
    EXPECT_EQ(lines(log), lines({"de-de/topic-12.html de-DE Watering", "ja-jp/topic-12.html ja-JP 水やり",
                                 "ja-jp/topic-11.html ja-JP トマト", "en-us/topic-11.html en-US Tomatoes",
                                 // the log is dumped as HTML text
                                 "en-us/topic-13.html en-US Herbs &lt;b&gt;and&lt;/b&gt; spices"}));
}

TEST_F(SiteInBrowser, keyboardReachesTheSearchBoxAndMovesThroughResults) {
    const QStringList log = runHarness(
        "var d = frame.contentDocument;\n"
        "var key = function (target, name) { target.dispatchEvent(new KeyboardEvent('keydown', "
        "{key: name, bubbles: true})); };\n"
        "key(d.body, '/'); log(d.activeElement.id);\n"
        "key(d.activeElement, 'ArrowDown'); log(d.activeElement.getAttribute('href'));\n"
        "key(d.activeElement, 'ArrowDown'); log(d.activeElement.getAttribute('href'));\n"
        "key(d.activeElement, 'ArrowUp'); key(d.activeElement, 'ArrowUp'); log(d.activeElement.id);",
        "en-us/search.html?q=water");
    EXPECT_EQ(lines(log), lines({"search-input", "topic-12.html", "topic-10.html", "search-input"}));
}

TEST_F(SiteInBrowser, noPageScrollsSidewaysAt360Pixels) {
    QString pages;
    for (const char* page : {"en-us/topic-11.html", "ja-jp/topic-13.html", "de-de/index.html",
                             "en-us/search.html?q=the", "en-us/print.html"})
        pages += QStringLiteral("'%1',").arg(QLatin1String(page));
    const QStringList log = runHarness(
        "var pages = [" + pages +
            "];\n"
            "frame.addEventListener('load', function () {\n"
            "  var root = frame.contentDocument.documentElement;\n"
            "  log(frame.contentDocument.location.pathname.split('/').slice(-2).join('/') + ' ' +\n"
            "    (root.scrollWidth <= root.clientWidth ? 'fits' : 'scrolls ' + root.scrollWidth));\n"
            "  if (pages.length) frame.src = pages.shift();\n"
            "});\n"
            "frame.src = pages.shift();",
        "about:blank");
    EXPECT_EQ(lines(log),
              lines({"en-us/topic-11.html fits", "ja-jp/topic-13.html fits", "de-de/index.html fits",
                     "en-us/search.html fits", "en-us/print.html fits"}));
}

TEST_F(SiteInBrowser, pagesLogNoConsoleErrorsAndThePolicyBlocksInlineScript) {
    for (const char* page :
         {"index.html", "en-us/index.html", "de-de/topic-12.html", "ja-jp/print.html", "ja-jp/search.html"}) {
        const BrowserRun run = openInChromium(fileUrl(QString::fromUtf8(page)));
        EXPECT_TRUE(run.console.isEmpty()) << page << "\n" << run.console.join('\n').toStdString();
    }
    // The same page with an inline script and an event handler added: both are refused, and the
    // refusal is what the console shows, so a silent console above means something.
    const QString original = readSiteFile("en-us/topic-11.html");
    QString tampered = original;
    tampered.replace("</main>", "<script>document.title = 'ran';</script>"
                                "<img src=\"missing.png\" onerror=\"document.title = 'ran'\"></main>");
    QFile copy(fixtureSite() + "/en-us/tampered-test.html");
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(tampered.toUtf8());
    copy.close();
    const BrowserRun run = openInChromium(fileUrl("en-us/tampered-test.html"));
    QFile::remove(copy.fileName());
    EXPECT_FALSE(run.dom.contains("<title>ran</title>"));
    EXPECT_TRUE(run.console.join('\n').contains("Executing inline script violates"))
        << run.console.join('\n').toStdString();
    EXPECT_TRUE(run.console.join('\n').contains("Executing inline event handler violates"));
}

TEST_F(SiteInBrowser, theTopPageSendsTheReaderToTheLanguageTheBrowserPrefers) {
    const BrowserRun japanese = openInChromium(fileUrl("index.html"), {"--accept-lang=ja"});
    EXPECT_TRUE(japanese.dom.contains("<html lang=\"ja-JP\"")) << japanese.dom.left(300).toStdString();
    const BrowserRun french = openInChromium(fileUrl("index.html"), {"--accept-lang=fr"});
    EXPECT_TRUE(french.dom.contains("<html lang=\"en-US\"")); // no French: the source language
    EXPECT_TRUE(french.dom.contains("<h1>Garden &lt;Guide&gt;</h1>"));
}

} // namespace
