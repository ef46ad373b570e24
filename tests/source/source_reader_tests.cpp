/*
 * Tests readProjectSource on text it must refuse and on a short "@@ project" source. The
 * parameterised suite checks that each malformed source gives no rows, the reported line and a
 * fragment of the message. The other test checks the exact rows the short form yields.
 */
#include "source/source_reader.h"

#include <gtest/gtest.h>

namespace {

// line is 1-based; 0 marks a fault that belongs to no single line.
struct MalformedCase {
    const char* source;
    int line;
    const char* message;
};

class MalformedSource : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSource, namesTheLineAndTheFault) {
    const SourceReadResult result = readProjectSource(QByteArray(GetParam().source), QStringLiteral("/src"));
    // A failed read leaves the optional rows empty.
    EXPECT_FALSE(result.rows);
    EXPECT_EQ(result.errorLine, GetParam().line) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().message))) << result.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSource,
    testing::Values(
        MalformedCase{"@@ format 3\n", 1, "unknown format"},
        MalformedCase{"@@ format 2\nstray\n@@ topic #1 A\n", 2, "text before the first block"},
        MalformedCase{"@@ format 2\n@@ topic #1 A\n\n@@ chapter #2 B\n", 4, "unknown block: chapter"},
        MalformedCase{"@@ format 2\n@@ topic #1 A\n@@ topic #1 B\n", 3, "#1 is used twice (first on line 2)"},
        MalformedCase{"@@ format 2\n@@ topic >> #1 A\n", 2, "needs a topic at level 2"},
        MalformedCase{"@@ format 2\n@@ topic #x A\n", 2, "the id is not a number"},
        MalformedCase{"@@ format 2\n@@ topic #0 A\n", 2, "1 or more"},
        MalformedCase{"@@ format 2\n@@ topic #1 color=red A\n", 2, "unknown setting: color"},
        MalformedCase{"@@ format 2\n@@ topic #1 position=first A\n", 2, "position is not a number"},
        MalformedCase{"@@ format 2\n@@ topic #1 \"open title\n", 2, "not closed"},
        MalformedCase{"@@ format 2\n@@ topic #1 A\nfine\n@@\\bad \\q\n", 4, "unknown escape"},
        MalformedCase{"@@ format 2\n@@ translation 260 #1 T\n", 2, "needs a topic or variable before it"},
        MalformedCase{"@@ format 2\n@@ language #1 260\ntext\n", 3, "has no text"},
        MalformedCase{"@@ format 2\n@@ option #1 key type=0 extra\n", 2, "unexpected text"},
        MalformedCase{"@@ format 2\n@@ sequence chapters 3\n", 2, "unknown table"},
        MalformedCase{"@@ format 2\n@@ topic #1 A\n@@ basis Old A\n", 3, "follows the translation"},
        MalformedCase{"@@ format 2\n@@ topic #1 A\n@@ translation 260 #1 T\n@@ basis Old\n"
                      "@@ basis language=260 owner=1 Older\n",
                      5, "a second basis for language 260 of #1"},
        MalformedCase{"@@ format 2\n@@ topic #1 A\n@@ translation 260 #1 basis=old T\n", 3, "only \"none\""},
        MalformedCase{"@@ format 2\n@@ topic #1 A\n\xff\xfe\n", 3, "not valid UTF-8"},
        MalformedCase{"@@ project\ntitle: T\n@@ subtopic A\n", 3, "needs a topic before it"},
        MalformedCase{"@@ project\ntitle: T\nlanguage: 7\n", 1, "unknown language: 7"},
        MalformedCase{"@@ project\ndescription: no title\n", 0, "no project block with a title"}));

// Project fields become variable rows and a defLanguage option. A later variable block with the
// same name replaces that variable's value, and blocks without ids are numbered after them.
TEST(ShortSource, givesTheRowsOfANewProjectWithTheItemsAfterThem) {
    const SourceReadResult result = readProjectSource("@@ project\n"
                                                      "title: Guide\n"
                                                      "url: https://example.org/\n"
                                                      "language: 220\n"
                                                      "languages: 260 240\n"
                                                      "@@ image pics/a.png | A picture\n"
                                                      "@@ topic Start\n"
                                                      "\n"
                                                      "Hello\n"
                                                      "\n"
                                                      "@@ translation 260 Anfang\n"
                                                      "Hallo\n"
                                                      "@@ subtopic Details\n"
                                                      "@@ variable PROJECT_TITLE\n"
                                                      "Better guide\n"
                                                      "@@ translation 260 ignored\n"
                                                      "Bessere Anleitung\n"
                                                      "@@ variable PRODUCT\n"
                                                      "Widget\n",
                                                      QStringLiteral("/src"));
    // Stops here so an empty optional is never dereferenced.
    ASSERT_TRUE(result.rows) << result.error.toStdString();
    const ProjectRows& rows = *result.rows;
    ASSERT_EQ(rows.content.size(), 7u);
    // The id comes from the project's title line, but the later "@@ variable PROJECT_TITLE" block
    // supplies the value "Better guide".
    EXPECT_EQ(rows.content[0], (ContentRow{5, 1, "PROJECT_TITLE", "Better guide", 1, -1, 0, 0, 0, 0, {}}));
    EXPECT_EQ(rows.content[3],
              (ContentRow{8, 4, "PROJECT_URL", "https://example.org/", 1, -1, 0, 0, 0, 0, {}}));
    // The blank lines around "Hello" are dropped from the value.
    EXPECT_EQ(rows.content[4], (ContentRow{9, 1, "Start", "Hello", 0, 0, 0, 0, 0, 0, {}}));
    // The subtopic is owned by the topic before it (id 9) and has an empty value.
    EXPECT_EQ(rows.content[5], (ContentRow{10, 1, "Details", "", 0, 9, 0, 0, 0, 0, {}}));
    EXPECT_EQ(rows.content[6], (ContentRow{11, 5, "PRODUCT", "Widget", 1, -1, 0, 0, 0, 0, {}}));
    ASSERT_EQ(rows.translations.size(), 2u);
    // A variable's translation keeps the variable's name as its title, not the header's "ignored",
    // and its fourth field is 1.
    EXPECT_EQ(rows.translations[1],
              (TranslationRecord{2, 260, 5, 1, "PROJECT_TITLE", "Bessere Anleitung", {}}));
    // "languages:" makes one row per listed language, ids 1 and 2 in order, while "language: 220"
    // only sets the option.
    EXPECT_EQ(rows.languages, (std::vector<LanguageRow>{{1, 260, 0}, {2, 240, 0}}));
    EXPECT_EQ(rows.options, (std::vector<OptionRow>{{1, 0, "defLanguage", 220, {}}}));
    // The relative path is resolved against "/src", and the file name becomes the last field.
    EXPECT_EQ(rows.images, (std::vector<ImageRow>{{1, "/src/pics/a.png", "A picture", "a.png"}}));
    // The content sequence equals the highest id given, 11.
    EXPECT_EQ(rows.sequences.front(), (TableSequence{"content", 11}));
}

} // namespace
