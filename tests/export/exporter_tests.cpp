/*
 * End-to-end tests of THTMLDocsExport on a project the fixture creates: each test edits the
 * project database with raw SQL, runs an export into the temporary out folder, then checks the
 * written pages, style sheet, images, messages and counts whole or by fragment. runExport reloads
 * the content tree from the database before every run, so SQL edits and a second export in the
 * same test are both seen. Pages are read as UTF-8 after a byte-order mark, and the fixture's
 * SOURCE_DATE_EPOCH of 0 is why the footer date is 1970-01-01.
 */
#include "exporter_fixture.h"

TEST_F(ExporterTest, twoLanguages_writeOnePageEachWithTheBarAndTheirOwnTexts) {
    // Adds language 260 with translations for items 1 and 3 and for owner 5 of type 1; the German
    // heading reads "Anleitung", so that row stands in for the project title on the German page.
    sql("INSERT INTO languages (idLanguage) VALUES (260)");
    sql("INSERT INTO translates (idLanguage, idOwner, idType, title, value) VALUES (260, 1, 0, 'Gruppe 1', "
        "'Über *uns*')");
    sql("INSERT INTO translates (idLanguage, idOwner, idType, title, value) VALUES (260, 3, 0, 'Dokument 1', "
        "'Text')");
    sql("INSERT INTO translates (idLanguage, idOwner, idType, title, value) VALUES (260, 5, 1, '', "
        "'Anleitung')");
    ASSERT_TRUE(runExport());

    // Pages are listed in the order written, default language first, and the first page is the one
    // offered for preview.
    EXPECT_EQ(pages, (QStringList{out + "/index-en-us.html", out + "/index-de-de.html"}));
    EXPECT_EQ(preview, out + "/index-en-us.html");
    // Every bar lists all languages and marks the page's own one active; the German page carries
    // it both under the body tag and again before the footer.
    const QString bar = "<div id=\"lng-navi\">\r\n <a href=\"index-en-us.html\">English</a> \r\n"
                        " <a href=\"index-de-de.html\" class=\"active\">German</a> \r\n</div>\r\n";
    // Items without a German translation come out with empty titles and texts instead of the
    // English ones, as for group 2 and topic 4, and "{PROJECT_DESCR}" stays as a literal
    // placeholder on the German page.
    const QString german =
        head + "<body>" + bar + "<hr class=\"top_splitter\"><h1 class=\"prj_title\">Anleitung</h1>" +
        "<p class=\"prj_descr\">{PROJECT_DESCR}</p><div id=\"content\"><ul><h3 id=\"content1\">Gruppe "
        "1</h3>\r\n<ul>\r\n"
        "<li id=\"content3\"><a href=\"#doc3\">Dokument 1</a></li>\r\n</ul>\r\n<h3 "
        "id=\"content2\"></h3>\r\n<ul>\r\n"
        "<li id=\"content4\"><a href=\"#doc4\"></a></li>\r\n</ul>\r\n</ul></div><hr class=\"main_splitter\">"
        "<div id=\"docs\"><h2 id=\"doc1\" clsss=\"level_header\">Gruppe 1</h2>\r\n<div "
        "class=\"level_header_value\">" +
        md("Über *uns*") + "</div>\r\n" +
        "<div id=\"item3\" class=\"doc_item\"><h3 id=\"doc3\" class=\"doc_title\">Dokument 1</h3><div "
        "class=\"doc_value\">" +
        md("Text") + "</div><div class=\"tools\"><a href=\"#content\"> &#127968; </a></div></div><br>\r\n" +
        "<h2 id=\"doc2\" clsss=\"level_header\"></h2>\r\n" +
        "<div id=\"item4\" class=\"doc_item\"><h3 id=\"doc4\" class=\"doc_title\"></h3><div "
        "class=\"doc_value\">" +
        md("") + "</div><div class=\"tools\"><a href=\"#content\"> &#127968; </a></div></div><br>\r\n" +
        "</div><hr class=\"bottom_splitter\">" + bar + footer;
    EXPECT_EQ(page("de-de"), german);

    const QString english = page("en-us");
    EXPECT_TRUE(english.contains(" <a href=\"index-en-us.html\" class=\"active\">English</a> \r\n"
                                 " <a href=\"index-de-de.html\">German</a> \r\n"));
    EXPECT_TRUE(english.contains("<h1 class=\"prj_title\">Guide</h1><p class=\"prj_descr\">How to</p>"));
    // The English page keeps the source texts the project was created with, "Group-1" and "Group 1
    // information".
    EXPECT_TRUE(english.contains(
        "<h2 id=\"doc1\" clsss=\"level_header\">Group-1</h2>\r\n<div class=\"level_header_value\">" +
        md("Group 1 information") + "</div>"));
    EXPECT_FALSE(english.contains("PROJECT_TITLE")) << "the variables folder is never written";

    // style.css is checked at both ends: style 1's shared lines first and its striped-row rule
    // last, all ending in CRLF.
    EXPECT_TRUE(
        QString::fromLatin1(readBytes(out + "/style.css"))
            .startsWith("#content li{margin-bottom:10px}\r\n#content li a{text-decoration:none}\r\n"));
    EXPECT_TRUE(readBytes(out + "/style.css").endsWith("tbody tr:nth-child(even) {background: #eee}\r\n"));
}

TEST_F(ExporterTest, markdownProfile_followsTheProjectOption) {
    // Topic 3 gets a table with a right-aligned column and straight quotes; with the project's
    // default option this renders as an aligned table with curly quotes.
    sql("UPDATE content SET value = '| a | b |\n|---|--:|\n| 1 | \"2\" |' WHERE id = 3");
    ASSERT_TRUE(runExport());
    EXPECT_TRUE(page("en-us").contains("<table>\r\n<thead>\r\n<tr>\r\n<th>a</th>\r\n<th style=\"text-align: "
                                       "right\">b</th>"));
    EXPECT_TRUE(page("en-us").contains("<td style=\"text-align: right\">&ldquo;2&rdquo;</td>"));

    // Turning extended markdown off takes effect on the next run without reopening; the text then
    // matches the plain dialect md() uses, with no table.
    session.projectOptions().setExtendedMarkdown(false);
    ASSERT_TRUE(runExport());
    EXPECT_TRUE(page("en-us").contains(md("| a | b |\n|---|--:|\n| 1 | \"2\" |")));
    EXPECT_FALSE(page("en-us").contains("<table>"));
}

TEST_F(ExporterTest, oneLanguage_hasNoBarButKeepsTheSplittersChosenAtCreation) {
    ASSERT_TRUE(runExport());
    const QString english = page("en-us");
    // One language means no bar, yet the top and bottom splitters remain because the bar was still
    // requested when the run began.
    EXPECT_TRUE(english.startsWith(head + "<body><hr class=\"top_splitter\"><h1"));
    EXPECT_TRUE(english.contains("</div><hr class=\"bottom_splitter\"><div id=\"copyright\">"));
    EXPECT_FALSE(english.contains("lng-navi"));
    EXPECT_FALSE(data.AddLanguagesLinks()) << "the run switches the bar off for a single language";

    // With the bar off from the start, only the main splitter is written.
    data.setAddLanguagesLinks(false);
    ASSERT_TRUE(runExport());
    EXPECT_FALSE(page("en-us").contains("top_splitter"));
    EXPECT_FALSE(page("en-us").contains("bottom_splitter"));
    EXPECT_TRUE(page("en-us").contains("<hr class=\"main_splitter\">"));
}

TEST_F(ExporterTest, cssInsideThePage_writesNoStyleSheetFile) {
    // With the CSS inside the page, style 4's lines go into a style block in the header, ending
    // with its last rule, and no style.css is made.
    data.setIncludeCssInHtml(true);
    data.setExportStyle(4);
    ASSERT_TRUE(runExport());
    EXPECT_FALSE(QFileInfo::exists(out + "/style.css"));
    const QString english = page("en-us");
    EXPECT_TRUE(english.contains("\r\n<style>#content li{margin-bottom:10px}\r\n"));
    EXPECT_TRUE(
        english.contains("tbody tr:nth-child(even) {background: #333333}\r\n</style>\r\n</header>\r\n"));
}

TEST_F(ExporterTest, unsortedItemsAndBlankLevels_areWrittenAsSections) {
    // Document-2's parent goes missing: it lands in "[Unsorted]" (id 0), exported as a section.
    sql("DELETE FROM content WHERE id = 2");
    // A value of only spaces and a tab counts as blank text for group 1.
    sql("UPDATE content SET value = ' \t ' WHERE id = 1");
    ASSERT_TRUE(runExport());
    const QString english = page("en-us");
    EXPECT_TRUE(english.contains("<h2 id=\"doc1\" clsss=\"level_header\">Group-1</h2>\r\n<div id=\"item3\""))
        << "a blank level text gets no level_header_value block";
    // The unsorted section uses id 0 both in the contents list and in the body heading.
    EXPECT_TRUE(english.contains("<h3 id=\"content0\"></h3>\r\n<ul>\r\n<li id=\"content4\">"));
    EXPECT_TRUE(english.contains("<h2 id=\"doc0\" clsss=\"level_header\"></h2>\r\n<div id=\"item4\""));
}

TEST_F(ExporterTest, variables_emptyValueLeavesThePlaceholderAndTopicsUseThemToo) {
    // PROJECT_DESCR is emptied, PROJECT_URL set, and a new variable row "product" (owner -1, type
    // 1) added; topic 3 then uses "{PRODUCT}" in its title and "{product}" in its text.
    sql("UPDATE content SET value = '' WHERE title = 'PROJECT_DESCR'");
    sql("UPDATE content SET value = 'https://example.org' WHERE title = 'PROJECT_URL'");
    sql("INSERT INTO content (title, value, idOwner, idType, sortPosition) VALUES ('product', 'Widget', -1, "
        "1, 5)");
    sql("UPDATE content SET title = 'About {PRODUCT}', value = 'Use {product} and {PROJECT_TITLE}.' WHERE id "
        "= 3");
    ASSERT_TRUE(runExport());
    const QString english = page("en-us");
    // An empty variable value leaves its placeholder in the page.
    EXPECT_TRUE(english.contains("<p class=\"prj_descr\">{PROJECT_DESCR}</p>"));
    EXPECT_TRUE(english.contains("<a href=\"#doc3\">About {PRODUCT}</a>"))
        << "placeholders match their exact case";
    // trimmed compares only the paragraph, without the whitespace md() puts around it.
    EXPECT_TRUE(english.contains(md("Use Widget and Guide.").trimmed()));
    EXPECT_TRUE(english.contains(
        "<div id=\"copyright\"><a href=\"https://example.org\" target=\"_blank\">Me</a></div>"));
}

TEST_F(ExporterTest, variableNameAcrossLines_isFilledAsInTheWholePage) {
    // The page is written line by line; a placeholder that spans lines must still be found.
    sql("UPDATE content SET title = '{A' WHERE id = 1");
    sql("UPDATE content SET title = 'B}' WHERE id = 3");
    sql("INSERT INTO content (title, value, idOwner, idType, sortPosition) VALUES ('A</h3>' || char(13, 10) "
        "|| "
        "'<ul>' || char(13, 10) || '<li id=\"content3\"><a href=\"#doc3\">B', 'joined', -1, 1, 5)");
    ASSERT_TRUE(runExport());
    const QString english = page("en-us");
    EXPECT_TRUE(english.contains("<h3 id=\"content1\">joined</a></li>\r\n</ul>"));
    EXPECT_TRUE(english.contains("<h2 id=\"doc1\" clsss=\"level_header\">{A</h2>"));
}

TEST_F(ExporterTest, unknownDefaultLanguage_fillsTheFirstPageFromTheSourceTexts) {
    // The default language id becomes 1, which the test treats as unknown; the first page is then
    // filled from the source texts ("Group-1"), not from the "Dansk" translation.
    sql("UPDATE options SET intValue = 1 WHERE idKey = 'defLanguage'");
    sql("INSERT INTO translates (idLanguage, idOwner, idType, title, value) VALUES (200, 1, 0, 'Dansk', "
        "'x')");
    sql("INSERT INTO languages (idLanguage) VALUES (999)"); // no such language: skipped
    sql("INSERT INTO languages (idLanguage) VALUES (260)");
    // Only one message is recorded, for the second 260 page, so the unknown language 999 is
    // skipped without a message.
    sql("INSERT INTO languages (idLanguage) VALUES (260)"); // added twice: one page
    ASSERT_TRUE(runExport());
    EXPECT_EQ(pages, (QStringList{out + "/index-da-dk.html", out + "/index-de-de.html"}));
    const QString first = page("da-dk");
    EXPECT_TRUE(first.contains("<h3 id=\"content1\">Group-1</h3>"));
    EXPECT_FALSE(first.contains("Dansk"));
    EXPECT_EQ(messages.texts,
              QStringList{"Skipped a second page for the same language: " + out + "/index-de-de.html"});
    EXPECT_EQ(page("de-de").count("index-de-de.html\" class=\"active\""), 4)
        << "two entries in each of two bars";
}

TEST_F(ExporterTest, folderWithoutFinalSeparator_keepsEveryFileInside) {
    // The image file is named with an upper-case .PNG and is copied as images/img1.png.
    sql("INSERT INTO images (filename, title, altText) VALUES ('" + folder.filePath("pic.PNG") +
        "', 'pic', 'alt')");
    QFile image(folder.filePath("pic.PNG"));
    image.open(QIODevice::WriteOnly);
    image.write("\x89PNG\r\n\x1A\nimg");
    image.close();
    sql("UPDATE content SET value = '![p]({img-id:1})' WHERE id = 3");
    // The export folder has no trailing separator; every file must still go inside nested/site,
    // which does not exist yet, and no file may be named by gluing the folder and file names
    // together.
    data.setFolderExport(out + "/nested/site");
    ASSERT_TRUE(runExport());
    EXPECT_TRUE(QFileInfo::exists(out + "/nested/site/index-en-us.html"));
    EXPECT_TRUE(QFileInfo::exists(out + "/nested/site/style.css"));
    EXPECT_EQ(readBytes(out + "/nested/site/images/img1.png"), "\x89PNG\r\n\x1A\nimg");
    EXPECT_FALSE(QFileInfo::exists(out + "/nested/siteindex-en-us.html"));
    EXPECT_TRUE(readPage(out + "/nested/site/index-en-us.html").contains("src=\"images/img1.png\""));
}

TEST_F(ExporterTest, progressCallback_canStopTheRunBetweenTopics) {
    sql("INSERT INTO languages (idLanguage) VALUES (260)");
    // The tree is loaded and the exporter built by hand here, as in runExport, so a progress
    // callback can be set.
    TEngineTree(tree).readFromDB(session.database().content());
    THTMLDocsExport exporter(tree, data, session.database());
    QList<ExportProgress> seen;
    exporter.setProgressCallback([&](const ExportProgress& progress) {
        seen << progress;
        // Returning false stops the run; the callback continues only while the first language is
        // being written.
        return progress.languageIndex == 0;
    });
    EXPECT_FALSE(exporter.generateHTML());
    EXPECT_EQ(exporter.writtenPages(), QStringList{out + "/index-en-us.html"});
    // Four reports cover the 4 items of the English page, the fourth showing 4 of 4 done; the
    // fifth is the first German report, whose false answer makes generateHTML return false with
    // only the English page written.
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[3].topicsDone, 4);
    EXPECT_EQ(seen[3].topicsTotal, 4);
    EXPECT_EQ(seen[4].languageTitle, "German");
}

TEST_F(ExporterTest, counts_aPagePerLanguageAndTheImagesPutInPlaceOnceEach) {
    sql("INSERT INTO languages (idLanguage) VALUES (260)");
    QFile image(folder.filePath("pic.png"));
    image.open(QIODevice::WriteOnly);
    image.write("\x89PNG\r\n\x1A\nimg");
    image.close();
    sql("INSERT INTO images (filename, title, altText) VALUES ('" + image.fileName() + "', 'pic', '')");
    sql("INSERT INTO images (filename, title, altText) VALUES ('" + folder.filePath("gone.png") +
        "', 'gone', '')");
    // The same image twice and a missing one, in both languages.
    sql("UPDATE content SET value = '![a]({img-id:1}) ![b]({img-id:1}) ![c]({img-id:2})' WHERE id = 3");
    TEngineTree(tree).readFromDB(session.database().content());
    THTMLDocsExport exporter(tree, data, session.database());
    exporter.setMessageSink(&messages);
    ASSERT_TRUE(exporter.generateHTML());
    EXPECT_EQ(exporter.pageCount(), 2);
    // Image 1 is copied once for both pages; the missing image 2 is not counted and gets one
    // message across both languages.
    EXPECT_EQ(exporter.imageCount(), 1);
    EXPECT_EQ(messages.texts.size(), 1) << "the missing image is reported once";
}
