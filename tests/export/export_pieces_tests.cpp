/*
 * Unit tests for the pieces an export is built from, run without opening a project: the style
 * sheet renderer and style titles, a default-constructed TExportData, the default export folder,
 * the template variable list and the PageText buffer. TemplateVariables::substitute writes into a
 * PageText, so its tests also depend on how PageText::replaceAll finds matches and inserts lines.
 */
#include "export/export_data.h"
#include "export/export_styles.h"
#include "export/page_text.h"
#include "export/template_variables.h"
#include "settings/app_paths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ExportStyles, eachStyleAppendsItsLinesAfterTheBase) {
    struct Case {
        int id;
        int lines;
        const char* firstStyleLine;
    };
    // Each case gives a style id, the number of lines rendered and the seventh line; the first six
    // lines are shared by every style and each style's own lines start at index 6. Ids 0 and 5 get
    // the same count and first style line as id 4.
    const Case cases[] = {
        {1, 24,
         "body {background-color: #ffffff; color: #263238;font-family: roboto,arial,sans-serif;padding: "
         "10px; "
         "font-smooth: always;}"},
        {2, 24,
         "body {background-color: #f0f0f0; color: #263238;font-family: roboto,arial,sans-serif;padding: "
         "10px;}"},
        {3, 26,
         "body {background-color: #224e81; color: #dbecff;font-family: roboto,arial,sans-serif;padding: "
         "10px;}"},
        {4, 26,
         "body {background-color: #18191d; color: #cccccc;font-family: roboto,arial,sans-serif;padding: "
         "10px;}"},
        {0, 26,
         "body {background-color: #18191d; color: #cccccc;font-family: roboto,arial,sans-serif;padding: "
         "10px;}"},
        {5, 26,
         "body {background-color: #18191d; color: #cccccc;font-family: roboto,arial,sans-serif;padding: "
         "10px;}"},
    };
    for (const Case& c : cases) {
        QStringList css;
        renderStyle(css, c.id);
        ASSERT_EQ(css.size(), c.lines) << c.id;
        EXPECT_EQ(css[0], "#content li{margin-bottom:10px}");
        EXPECT_EQ(css[5], "table thead tr th, tbody tr td {padding: 5px;}");
        EXPECT_EQ(css[6], c.firstStyleLine) << c.id;
    }
    QStringList dark;
    renderStyle(dark, 4);
    EXPECT_EQ(dark.last(), "tbody tr:nth-child(even) {background: #333333}");
    // Index 6 + 9 is the tenth line of style 4's own block, after the six shared lines.
    EXPECT_EQ(dark[6 + 9], "#content a {color: #bfc1c6;}");
}

TEST(ExportData, styleTitles_andDefaults) {
    EXPECT_EQ(styleTitle(1), "Light");
    EXPECT_EQ(styleTitle(2), "Gray");
    EXPECT_EQ(styleTitle(3), "Blue");
    EXPECT_EQ(styleTitle(4), "Dark");
    EXPECT_EQ(styleTitle(0), "Unknown");
    EXPECT_EQ(styleTitle(5), "Unknown");
    const TExportData fresh;
    // A fresh TExportData has style 0, which styleTitle calls "Unknown", and the languages bar
    // off; the dialog's defaults read from a project are light with the bar on, so reading choices
    // does more than return a fresh object.
    EXPECT_EQ(fresh.ExportStyle(), 0);
    EXPECT_FALSE(fresh.AddLanguagesLinks());
    EXPECT_TRUE(fresh.FolderExport().isEmpty());
}

TEST(ExportData, defaultFolder_isInTheDocumentsFolderNamedAfterTheProject) {
    QTemporaryDir app;
    // overrideAppFolder moves the documents folder into a temporary one so the expected path is
    // known; the final call with an empty path clears the override for later tests.
    overrideAppFolder(app.path());
    const QString documents = getDocumentsFolder(false);
    EXPECT_EQ(defaultExportFolder("/home/u/manual.lwdoc"), documents + "export/manual/");
    // Only the last suffix is dropped: "a.b.lwdoc" gives the folder "a.b", followed by a slash.
    EXPECT_EQ(defaultExportFolder("/home/u/a.b.lwdoc"), documents + "export/a.b/");
    overrideAppFolder({});
}

TEST(TemplateVariables, namesIgnoreCaseKeepFirstPlaceAndEmptyValuesRemove) {
    TemplateVariables variables;
    variables.set("A", "1");
    variables.set("b", "2");
    variables.set("a", "3"); // replaces A in place, with the new letter case
    variables.set("", "x");  // never added
    variables.set("C", "4");
    variables.set("c", ""); // removes C
    // Traced: A=1 and b=2 are added, a=3 takes A's first slot with the lower-case name, the empty
    // name is ignored, C=4 is added and then removed by its empty value, leaving a then b.
    ASSERT_EQ(variables.entries().size(), 2u);
    EXPECT_EQ(variables.entries()[0].name, "a");
    EXPECT_EQ(variables.entries()[0].value, "3");
    EXPECT_EQ(variables.entries()[1].name, "b");
    // Lookup ignores case like set; an unknown name reads as an empty string.
    EXPECT_EQ(variables.value("B"), "2");
    EXPECT_EQ(variables.value("missing"), "");
}

TEST(TemplateVariables, substitute_isExactInListOrderAndLeavesUnknownPlaceholders) {
    TemplateVariables variables;
    variables.set("FIRST", "{SECOND} and {first}");
    variables.set("SECOND", "two\r\nlines");
    PageText page;
    page.assign("[{FIRST}] {SECOND} {first} {THIRD}");
    // Each variable is applied once, in list order: FIRST puts "{SECOND}" into the page and
    // SECOND, coming later, fills it; "{first}" stays because matching is exact in case, and
    // unknown "{THIRD}" is left as is.
    variables.substitute(page);
    EXPECT_EQ(page.text(), "[two\r\nlines and {first}] two\r\nlines {first} {THIRD}");
}

TEST(PageText, replacesWithTextsAndLinesAndKeepsGoingAfterASwap) {
    PageText page;
    page.assign("<{A}>{B}{A}");
    page.replaceAll(u"{A}", QStringList{"x", "{B}"});
    // A list replacement writes each entry followed by CRLF; the "{B}" it inserts is not filled by
    // this call, but the search still goes on past it to the second "{A}".
    EXPECT_EQ(page.text(), "<x\r\n{B}\r\n>{B}x\r\n{B}\r\n");
    page.replaceAll(u"{B}", u"b");
    EXPECT_EQ(page.text(), "<x\r\nb\r\n>bx\r\nb\r\n");
    page.replaceAll(u"{none}", u"z");
    // A pattern that is absent, or empty, leaves the text unchanged.
    page.replaceAll(u"", u"z");
    EXPECT_EQ(page.text(), "<x\r\nb\r\n>bx\r\nb\r\n");
    const QString kept = page.text(); // a copy shares the buffer; the next replacement must not change it
    page.assign("{A}");
    // An empty list replaces the match with nothing, not with a bare line end.
    page.replaceAll(u"{A}", QStringList{});
    EXPECT_EQ(page.text(), "");
    EXPECT_EQ(kept, "<x\r\nb\r\n>bx\r\nb\r\n");
}
