/*
 * Checks that writeProjectSource and readProjectSource undo each other. The odd fixture is written
 * and read back into equal rows, and writing it again gives the same bytes. CRLF input with a BOM
 * reads the same. A small project gives an exact expected text, and blocks without ids get fresh
 * ids after the content sequence.
 */
#include "source/source_reader.h"
#include "source/source_writer.h"
#include "source_fixture.h"

#include <gtest/gtest.h>

namespace {

// Passed as both the image folder and the source folder, so image paths under it are written
// relative, e.g. "images/a.png".
const QString sourceFolder = QStringLiteral("/work/guide");

// On failure, this records the line and message but still returns empty rows, so later comparisons
// fail instead of crashing.
ProjectRows readBack(const QByteArray& source) {
    const SourceReadResult result = readProjectSource(source, sourceFolder);
    EXPECT_TRUE(result.rows) << "line " << result.errorLine << ": " << result.error.toStdString();
    return result.rows.value_or(ProjectRows{});
}

TEST(SourceRoundTrip, oddContentComesBackWithTheSameRowsAndBytes) {
    const ProjectRows rows = oddProjectRows(sourceFolder);
    const QByteArray source = writeProjectSource(rows, sourceFolder, sourceFolder);
    const ProjectRows back = readBack(source);
    EXPECT_EQ(back.content, rows.content);
    EXPECT_EQ(back.translations, rows.translations);
    EXPECT_EQ(back.languages, rows.languages);
    EXPECT_EQ(back.options, rows.options);
    EXPECT_EQ(back.images, rows.images);
    EXPECT_EQ(back.sequences, rows.sequences);
    EXPECT_EQ(back.bases, rows.bases);
    // A second write from the read-back rows must give identical bytes, so nothing the reader
    // drops or reorders can pass unnoticed.
    EXPECT_EQ(writeProjectSource(back, sourceFolder, sourceFolder), source);
}

TEST(SourceRoundTrip, survivesCrLfLineEndsAndABom) {
    const ProjectRows rows = oddProjectRows(sourceFolder);
    const QByteArray source = writeProjectSource(rows, sourceFolder, sourceFolder);
    // The writer uses LF only; CRs inside texts have to appear in escaped form.
    EXPECT_FALSE(source.contains('\r'));
    // The copy is needed because replace changes its object and source is const; every LF becomes
    // CRLF and a UTF-8 BOM is put in front.
    EXPECT_EQ(readBack("\xEF\xBB\xBF" + QByteArray(source).replace("\n", "\r\n")), rows);
}

TEST(SourceRoundTrip, writesOneReadableBlockPerItemInTreeOrder) {
    ProjectRows rows;
    rows.content = {{1, 1, QStringLiteral("Start"), QStringLiteral("Hello"), 0, 0, 0, 0, 0, 0, {}},
                    {2, 1, QStringLiteral("Inner"), QStringLiteral("More"), 0, 1, 0, 0, 0, 0, {}},
                    {3, 1, QStringLiteral("PROJECT_TITLE"), QStringLiteral("Guide"), 1, -1, 0, 0, 0, 0, {}}};
    rows.translations = {{1, 260, 1, 0, QStringLiteral("Anfang"), QStringLiteral("Hallo"), {}},
                         {2, 260, 2, 0, QStringLiteral("Innen"), QStringLiteral("Mehr"), {}},
                         {3, 260, 3, 1, QStringLiteral("PROJECT_TITLE"), QStringLiteral("Anleitung"), {}}};
    rows.languages = {{1, 260, 0}};
    // Translation 1 was made from the source as it is, 2 from an older one, 3 has no record.
    rows.bases = {{260, 1, TranslationBasisRepository::digestOf("Start", "Hello"), "Start", "Hello"},
                  {260, 2, TranslationBasisRepository::digestOf("Inner", "Less"), "Inner", "Less"}};
    rows.options = {{1, 0, QStringLiteral("defLanguage"), 220, {}}};
    rows.images = {{1, sourceFolder + QStringLiteral("/images/a.png"), QStringLiteral("A picture"),
                    QStringLiteral("a.png")}};
    rows.sequences = {{QStringLiteral("content"), 3},
                      {QStringLiteral("images"), 1},
                      {QStringLiteral("languages"), 1},
                      {QStringLiteral("options"), 1},
                      {QStringLiteral("translates"), 3}};
    // The expected text puts languages, options and images first, then items in tree order, each
    // followed by its translations. A child topic gets ">". Translation 1 matches the current
    // source, so it has no basis block. Translation 2 has an older source, written as "@@ basis".
    // Translation 3 has no record and is marked basis=none. No sequence blocks appear; each
    // sequence here equals its table's highest id.
    EXPECT_EQ(writeProjectSource(rows, sourceFolder, sourceFolder),
              QByteArray("@@ format 2\n"
                         "@@ language #1 260\n"
                         "@@ option #1 defLanguage type=0 int=220\n"
                         "@@ image #1 images/a.png A picture\n"
                         "\n"
                         "@@ topic #1 Start\n"
                         "Hello\n"
                         "\n"
                         "@@ translation 260 #1 Anfang\n"
                         "Hallo\n"
                         "\n"
                         "@@ topic > #2 Inner\n"
                         "More\n"
                         "\n"
                         "@@ translation 260 #2 Innen\n"
                         "Mehr\n"
                         "\n"
                         "@@ basis Inner\n"
                         "Less\n"
                         "\n"
                         "@@ variable #3 PROJECT_TITLE\n"
                         "Guide\n"
                         "\n"
                         "@@ translation 260 #3 basis=none PROJECT_TITLE\n"
                         "Anleitung\n"
                         "\n"));
    EXPECT_EQ(readBack(writeProjectSource(rows, sourceFolder, sourceFolder)), rows);
}

// With "sequence content 30", the two topics without ids become 31 and 32. "> New child" is owned
// by #4 at position 1, and "New root" follows #4 at the root as position 2. The translation
// without an id becomes 1, owned by 31, and a block with no body gets an empty value.
TEST(SourceRoundTrip, blocksWithoutIdGetTheNextFreeIdsAndTheirPlace) {
    const ProjectRows rows = readBack("@@ format 2\n"
                                      "@@ sequence content 30\n"
                                      "@@ topic #4 Known\n"
                                      "a\n"
                                      "@@ topic > New child\n"
                                      "b\n"
                                      "@@ translation 260 Neu\n"
                                      "c\n"
                                      "@@ topic New root\n");
    ASSERT_EQ(rows.content.size(), 3u);
    EXPECT_EQ(rows.content[1].id, 31);
    EXPECT_EQ(rows.content[1].idOwner, 4);
    EXPECT_EQ(rows.content[1].sortPosition, 1);
    EXPECT_EQ(rows.content[2].id, 32);
    EXPECT_EQ(rows.content[2].idOwner, 0);
    EXPECT_EQ(rows.content[2].sortPosition, 2);
    EXPECT_EQ(rows.content[2].value, QString());
    ASSERT_EQ(rows.translations.size(), 1u);
    EXPECT_EQ(rows.translations[0].idOwner, 31);
    EXPECT_EQ(rows.translations[0].id, 1);
}

} // namespace
