/*
 * Checks the website export from the outside. It reads the fixture site's files through
 * fixtureSite, readSiteFile and sitePages, and it runs the command line through runCli with fresh
 * output folders. Most checks look for exact substrings of the generated markup, so these strings
 * are the format the generator must keep. Later tests run the export again: over stale files of
 * other lengths, with a page's path taken by a folder or a dangling link, and with different
 * format and style options.
 */
#include "cli/cli_runner.h"
#include "site_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Relative path of a topic page, e.g. ("de-de", 11) gives "de-de/topic-11.html".
QString topicPage(const char* language, int id) {
    return QStringLiteral("%1/topic-%2.html").arg(QLatin1String(language)).arg(id);
}

TEST(SiteExport, writesAFolderPerLanguageWithAssetsAndImagesBeside) {
    // The top level holds only the root index, the shared assets and the images. Each language
    // folder adds five fixed files and one page per topic.
    QStringList expected = {"index.html", "assets/site.css", "assets/site.js", "assets/search.js",
                            "images/img1.png"};
    for (const char* language : {"en-us", "de-de", "ja-jp"}) {
        for (const char* page : {"index.html", "print.html", "search.html", "search-index.js", "toc.js"})
            expected << QStringLiteral("%1/%2").arg(QLatin1String(language), QLatin1String(page));
        for (const int id : {gettingStartedId, tomatoesId, wateringId, herbsId})
            expected << topicPage(language, id);
    }
    for (const QString& file : expected)
        EXPECT_TRUE(QFileInfo::exists(fixtureSite() + "/" + file)) << file.toStdString();
    // One root index plus, in each of three languages, the index, print and search pages and four
    // topic pages: 1 + 3 * 7 = 22. The scripts, stylesheet and image in the list above are not
    // among them.
    EXPECT_EQ(sitePages().size(), 1 + 3 * (3 + 4));
    // Topic pages sit one folder below the images, hence the "../".
    EXPECT_TRUE(readSiteFile(topicPage("en-us", tomatoesId)).contains("<img src=\"../images/img1.png\""));
}

TEST(SiteExport, everyPageHasTheHeadAReaderAndABrowserNeed) {
    for (const QString& page : sitePages()) {
        const QString html = readSiteFile(page);
        // The root index.html has no folder and is held to en-us, the source language.
        const QString language = page.contains('/') ? page.section('/', 0, 0) : "en-us";
        SCOPED_TRACE(page.toStdString());
        EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\n<html lang=\""));
        // Case-insensitive because the folder is lower case while the attribute is written as in
        // "de-DE".
        EXPECT_TRUE(html.contains(QRegularExpression("<html lang=\"" + language + "\"",
                                                     QRegularExpression::CaseInsensitiveOption)));
        EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
        EXPECT_TRUE(
            html.contains("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"));
        EXPECT_TRUE(
            html.contains("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                          "script-src 'self';"));
        // Rejects a bare <script>, any script tag without a src attribute, and any on... event
        // attribute, all of which the policy's script-src 'self' would refuse.
        EXPECT_FALSE(html.contains(QRegularExpression("<script>|<script(?![^>]*\\bsrc=)|\\son[a-z]+=")));
        // A src, or the href of a link element, that starts with http:, https: or a
        // protocol-relative // counts as an outside resource. Plain <a> links to the web are
        // allowed.
        EXPECT_FALSE(html.contains(QRegularExpression("(src=|<link[^>]*href=)\"(https?:)?//")))
            << "no outside resource";
        // A placeholder left unreplaced would show up as this literal text.
        EXPECT_FALSE(html.contains("{PRODUCT}"));
    }
}

TEST(SiteExport, topicPagesCarryTitleSidebarBreadcrumbsPagerSwitcherAndFooter) {
    const QString html = readSiteFile(topicPage("de-de", tomatoesId));
    EXPECT_TRUE(html.contains("<title>Tomaten - Garden &lt;Guide&gt;</title>"));
    // The sidebar is filled from the language's toc.js (what it shows: site_browser_tests); without
    // script it leads to the contents page.
    EXPECT_TRUE(html.contains("<script src=\"toc.js\" defer></script>\n<script src=\"../assets/site.js\""));
    // The sidebar ships empty apart from its noscript link; data-current names the page that
    // site.js marks once it has built the list.
    EXPECT_TRUE(
        html.contains("<nav id=\"sidebar\" class=\"sidebar\" aria-label=\"Inhalt\" "
                      "data-current=\"topic-11.html\">\n<noscript><p><a href=\"index.html\">Inhalt</a>"
                      "</p></noscript>\n</nav>"));
    // Tomaten, shown under Erste Schritte in the sidebar, carries 0, the position of that entry;
    // the top-level entry carries -1.
    EXPECT_TRUE(
        readSiteFile("de-de/toc.js")
            .startsWith("self.lexiweaveToc = {\"full\": true, \"entries\": [\n"
                        "[\"topic-10.html\",-1,\"Erste Schritte\"],\n[\"topic-11.html\",0,\"Tomaten\"],\n"));
    // Titles stay raw in toc.js, unlike the escaped heading; the browser tests show them reaching
    // the sidebar as text.
    EXPECT_TRUE(readSiteFile("en-us/toc.js").contains("[\"topic-13.html\",-1,\"Herbs <b>and</b> spices\"]"));
    // In the breadcrumbs the current page is a plain item marked aria-current, not a link.
    EXPECT_TRUE(
        html.contains("<li><a href=\"topic-10.html\">Erste Schritte</a></li>\n<li aria-current=\"page\">"
                      "Tomaten</li>"));
    EXPECT_TRUE(html.contains("rel=\"prev\" href=\"topic-10.html\""));
    EXPECT_TRUE(html.contains("rel=\"next\" href=\"topic-12.html\""));
    EXPECT_TRUE(
        html.contains("<a href=\"../ja-jp/topic-11.html\" hreflang=\"ja-JP\" lang=\"ja-JP\">日本語</a>"));
    EXPECT_TRUE(html.contains("<span class=\"copyright\">(c) Green Thumb Press</span>"));
    EXPECT_TRUE(html.contains("<a href=\"https://garden.example.org/\">"));
    EXPECT_TRUE(html.contains("<form class=\"search-form\" action=\"search.html\" method=\"get\""));

    const QString first = readSiteFile(topicPage("en-us", gettingStartedId));
    // The first topic's previous link is the language's home page, and the last topic has no next
    // link.
    EXPECT_TRUE(first.contains("rel=\"prev\" href=\"index.html\""));
    EXPECT_FALSE(readSiteFile(topicPage("en-us", herbsId)).contains("rel=\"next\""));
}

TEST(SiteExport, titlesAndVariablesAreTextAndVariablesFallBackToTheSource) {
    const QString english = readSiteFile(topicPage("en-us", herbsId));
    // Titles are written as text: the markup in this title is escaped and never appears as tags.
    EXPECT_TRUE(english.contains("<h1>Herbs &lt;b&gt;and&lt;/b&gt; spices</h1>"));
    EXPECT_FALSE(english.contains("<b>and</b>"));
    // The variable's value is escaped too, so "&" becomes "&amp;".
    EXPECT_TRUE(readSiteFile(topicPage("en-us", gettingStartedId)).contains("Welcome to Sprout &amp; Co."));
    // German has no value of its own: the source's is used, never the placeholder.
    EXPECT_TRUE(
        readSiteFile(topicPage("de-de", gettingStartedId)).contains("Willkommen bei Sprout &amp; Co."));
    EXPECT_TRUE(readSiteFile(topicPage("ja-jp", gettingStartedId)).contains("スプラウトへようこそ"));
}

TEST(SiteExport, anUntranslatedTopicShowsTheSourceTextInItsLanguageWithANotice) {
    const QString untranslated = readSiteFile(topicPage("de-de", wateringId));
    // The notice is in German, while the article declares en-US because its text is the
    // untranslated source.
    EXPECT_TRUE(
        untranslated.contains("<p class=\"notice\" role=\"note\">Dieses Thema ist noch nicht übersetzt.</p>\n"
                              "<article class=\"topic\" lang=\"en-US\">\n<h1>Watering</h1>"));
    EXPECT_TRUE(untranslated.contains("Water the beds early in the morning"));
    // The print page marks the same topic's section with the source language as well.
    EXPECT_TRUE(readSiteFile("de-de/print.html")
                    .contains("<section class=\"print-topic\" id=\"doc12\" lang=\"en-US\">"));
    for (const char* language : {"en-us", "ja-jp"})
        EXPECT_FALSE(readSiteFile(topicPage(language, wateringId)).contains("class=\"notice\"")) << language;
}

TEST(SiteExport, anOutdatedTranslationShowsItsTextWithANoticeThatTheSourceChanged) {
    const QString outdated = readSiteFile(topicPage("de-de", herbsId));
    // An outdated translation's article has no lang of its own: its text is the German
    // translation, and only the notice tells that the source changed.
    EXPECT_TRUE(
        outdated.contains("<p class=\"notice\" role=\"note\">Die Vorlage dieses Themas wurde seit der "
                          "Übersetzung geändert.</p>\n<article class=\"topic\">\n"));
    EXPECT_TRUE(outdated.contains("Basilikum mag keine kalten Nächte."));
    EXPECT_TRUE(
        readSiteFile(topicPage("ja-jp", herbsId)).contains("このトピックの原文は翻訳後に変更されています。"));
    EXPECT_TRUE(readSiteFile(topicPage("en-us", herbsId)).contains("Sage likes it dry too."));
    for (const int current : {gettingStartedId, tomatoesId})
        EXPECT_FALSE(readSiteFile(topicPage("de-de", current)).contains("class=\"notice\"")) << current;
}

TEST(SiteExport, docLinksLeadToTheTopicPageAndStayWithinThePrintPage) {
    // On topic pages a link to another topic goes to that topic's page. On the print page it goes
    // to the anchor #doc12, the id of that topic's section.
    EXPECT_TRUE(
        readSiteFile(topicPage("de-de", gettingStartedId)).contains("<a href=\"topic-12.html\">Gießen</a>"));
    const QString print = readSiteFile("en-us/print.html");
    EXPECT_TRUE(print.contains("<a href=\"#doc12\">watering</a>"));
    EXPECT_TRUE(print.contains("id=\"doc12\""));
    // The print page keeps the contents order: the group comes before its child topic.
    EXPECT_TRUE(print.indexOf("Getting started") < print.indexOf("Tomatoes"));
}

TEST(SiteExport, theSearchIndexIsAPlainScriptOfFoldedTermsAndCharacterPairs) {
    // The index is a plain script that sets a global, so pages can load it with a script tag.
    // Japanese text is indexed in character pairs such as "支柱", and German terms are folded to
    // lower case without diacritics.
    const QString index = readSiteFile("ja-jp/search-index.js");
    EXPECT_TRUE(index.startsWith("self.lexiweaveSearchIndex = {"));
    EXPECT_TRUE(index.contains("[\"topic-11.html\",\"トマト\","));
    EXPECT_TRUE(index.contains("\"支柱\",["));
    EXPECT_TRUE(readSiteFile("de-de/search-index.js").contains("\"krauter\",["));
}

TEST(SiteExport, aSecondExportWritesTheSameBytesAndAPageThatCannotBeWrittenStopsTheRun) {
    // Pages and index entries are made on several threads: which finished first must not show. The
    // folder holds files of an earlier export, some longer and some shorter than the new ones.
    const QString project = QFileInfo(fixtureSite()).dir().filePath("garden.lwdoc");
    QTemporaryDir folder;
    // Every HTML page plus two search indexes, all made on worker threads.
    const QStringList files = sitePages() << "en-us/search-index.js"
                                          << "ja-jp/search-index.js";
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = folder.filePath("again/" + files[i]);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // Even positions get stale files 5000 bytes longer than the real ones, odd positions get 3
        // bytes. Bytes left over from a longer file, or a page cut short, would fail the
        // comparison below.
        stale.write(QByteArray(i % 2 == 0 ? readSiteFile(files[i]).toUtf8().size() + 5000 : 3, 'x'));
    }
    ASSERT_EQ(runCli({"export", project, "--format", "site", "--out", folder.filePath("again")}).exitCode, 0);
    for (const QString& file : files) {
        QFile again(folder.filePath("again/" + file));
        ASSERT_TRUE(again.open(QIODevice::ReadOnly)) << file.toStdString();
        // The fixture site comes from the same project, so each file must match it byte for byte
        // whatever order the threads finished in.
        EXPECT_EQ(QString::fromUtf8(again.readAll()), readSiteFile(file)) << file.toStdString();
    }

    // A topic page, the print page and the index of a language the run has gone past, and the
    // last language's index.
    for (const QString& file :
         {topicPage("de-de", herbsId), QStringLiteral("en-us/print.html"),
          QStringLiteral("en-us/search-index.js"), QStringLiteral("ja-jp/search-index.js")}) {
        // Each case gets its own output folder named after the file, e.g. "en-us/print.html" gives
        // "blocked-en-us-print.html".
        const QString out = folder.filePath("blocked-" + QString(file).replace('/', '-'));
        // A folder at the page's own path makes that page impossible to write; the run must fail
        // and name the full path.
        ASSERT_TRUE(QDir().mkpath(out + "/" + file));
        const CliResult blocked = runCli({"export", project, "--format", "site", "--out", out});
        EXPECT_NE(blocked.exitCode, 0) << file.toStdString();
        EXPECT_TRUE(blocked.err.contains((out + "/" + file).toUtf8())) << blocked.err.toStdString();
    }

    // A page's name taken by a link to nowhere: the run stops with its name and makes nothing
    // where the link points.
    const QString linked = folder.filePath("linked");
    const QString page = topicPage("en-us", herbsId);
    ASSERT_TRUE(QDir().mkpath(linked + "/en-us"));
    // The page's path becomes a symbolic link to a file that does not exist.
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere.html"), linked + "/" + page));
    const CliResult dangling = runCli({"export", project, "--format", "site", "--out", linked});
    EXPECT_NE(dangling.exitCode, 0);
    EXPECT_TRUE(dangling.err.contains((linked + "/" + page).toUtf8())) << dangling.err.toStdString();
    // The run must not follow the link and create its target.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("elsewhere.html")));
}

TEST(SiteExport, everyPagePassesTidyWithoutErrors) {
    if (!QFileInfo::exists("/usr/bin/tidy"))
        GTEST_SKIP() << "tidy is not installed (Debian package tidy)";
    for (const QString& page : sitePages()) {
        QProcess tidy;
        // -errors prints only errors and warnings, without the cleaned document; -quiet drops the
        // summary.
        tidy.start("/usr/bin/tidy", {"-errors", "-quiet", fixtureSite() + "/" + page});
        ASSERT_TRUE(tidy.waitForFinished(60000));
        const QString report = QString::fromUtf8(tidy.readAllStandardError());
        // 0 clean, 1 warnings only, 2 errors.
        EXPECT_LT(tidy.exitCode(), 2) << page.toStdString() << "\n" << report.toStdString();
        EXPECT_FALSE(report.contains("Error:")) << page.toStdString() << "\n" << report.toStdString();
    }
}

TEST(SiteExport, theFormatIsChosenOnTheCommandLineAndSinglePageStaysTheDefault) {
    QTemporaryDir folder;
    const QString project = folder.filePath("p.lwdoc");
    ASSERT_EQ(runCli({"new", project, "--title", "P", "--description", "D", "--language", "220"}).exitCode,
              0);
    const CliResult single = runCli({"export", project, "--out", folder.filePath("single")});
    EXPECT_EQ(single.exitCode, 0);
    // The default single-page format writes index-en-us.html and no index.html.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("single/index-en-us.html")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("single/index.html")));

    const CliResult site = runCli({"export", project, "--format", "site", "--out", folder.filePath("site")});
    EXPECT_EQ(site.exitCode, 0) << site.err.toStdString();
    // Standard output lists the root index and then each language's home page, one path per line.
    EXPECT_EQ(site.out,
              (folder.filePath("site/index.html") + "\n" + folder.filePath("site/en-us/index.html") + "\n")
                  .toUtf8());

    // Each of these exits with 2: the format pdf, --include-css with the site format, and
    // --follow-reader-theme on the default format.
    EXPECT_EQ(runCli({"export", project, "--format", "pdf"}).exitCode, 2);
    EXPECT_EQ(runCli({"export", project, "--format", "site", "--include-css"}).exitCode, 2);
    EXPECT_EQ(runCli({"export", project, "--follow-reader-theme"}).exitCode, 2);
}

TEST(SiteExport, theReaderPreferenceIsOnlyFollowedWhenTheAuthorAllowsIt) {
    QTemporaryDir folder;
    const QString project = folder.filePath("p.lwdoc");
    ASSERT_EQ(runCli({"new", project, "--title", "P", "--description", "D", "--language", "220"}).exitCode,
              0);
    ASSERT_EQ(
        runCli({"export", project, "--format", "site", "--style", "gray", "--out", folder.filePath("a")})
            .exitCode,
        0);
    ASSERT_EQ(runCli({"export", project, "--format", "site", "--style", "dark", "--follow-reader-theme",
                      "--out", folder.filePath("b")})
                  .exitCode,
              0);
    QFile fixed(folder.filePath("a/assets/site.css"));
    QFile following(folder.filePath("b/assets/site.css"));
    ASSERT_TRUE(fixed.open(QIODevice::ReadOnly) && following.open(QIODevice::ReadOnly));
    const QByteArray fixedCss = fixed.readAll();
    const QByteArray followingCss = following.readAll();
    // A style without --follow-reader-theme writes only its own colours, with no media query.
    EXPECT_TRUE(fixedCss.contains("--bg: #f0f0f0;"));
    EXPECT_FALSE(fixedCss.contains("prefers-color-scheme"));
    // With --follow-reader-theme the dark style's colours stay the default, and a light set is
    // added for readers whose system prefers light.
    EXPECT_TRUE(followingCss.contains("--bg: #18191d;"));
    EXPECT_TRUE(followingCss.contains("@media (prefers-color-scheme: light) {\n:root {\n  --bg: #ffffff;"));
}

} // namespace
