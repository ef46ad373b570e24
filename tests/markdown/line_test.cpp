// Line analysis: classification, HTML block extent, ids, fence meta and tag reading.
#include "markdown/arena.h"
#include "markdown/block.h"
#include "markdown/configuration.h"
#include "markdown/html_block_analysis.h"
#include "markdown/utils.h"

#include <gtest/gtest.h>

namespace {

using namespace markdown;

// A chain of lines built like the reader builds it; the first line is the one under test.
struct Chain {
    const QStringList texts; // the lines view them
    // Declared after texts so it is destroyed before the strings its lines view, and before block
    // so newBlock() runs on a constructed arena.
    TArena arena;
    TBlock* block = arena.newBlock();
    explicit Chain(const QStringList& lines) : texts(lines) {
        for (const QString& text : texts) {
            TLine* line = arena.newLine(text);
            line->Init();
            block->addLine(line);
        }
    }
    // Follows next() from the first line; index must be below the number of lines.
    TLine* line(int index) const {
        TLine* l = block->lines();
        while (index-- > 0)
            l = l->next();
        return l;
    }
};

struct TypeCase {
    QStringList lines;
    TLineType type;
    // Forces the extended profile, which fences need.
    bool fences = false;
};

class LineTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(LineTypeTest, classifiesFirstLine) {
    const TypeCase& c = GetParam();
    TConfiguration config(true);
    config.setForceExtendedProfile(c.fences);
    Chain chain(c.lines);
    EXPECT_EQ(chain.line(0)->getLineType(config), c.type) << c.lines.join(u'|').toStdString();
}

// The cases pin the rules one by one: an underline indented by two spaces or holding other letters
// is no underline, "1)" and "1." alone start no list, backticks are a fence only with the extended
// profile, "<span>", "<div><p></div>" and an unclosed inner "<div>" start no HTML block, a comment
// must close on some line, and a ">" inside a quoted attribute does not end the tag.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTypeTest,
    ::testing::Values(TypeCase{{"    code"}, ltCODE}, TypeCase{{"   # x"}, ltHEADLINE},
                      TypeCase{{"#hashtag"}, ltHEADLINE}, TypeCase{{"> q"}, ltBQUOTE},
                      TypeCase{{"- - -"}, ltHR}, TypeCase{{"***"}, ltHR}, TypeCase{{"*x*"}, ltOTHER},
                      TypeCase{{"- item"}, ltULIST}, TypeCase{{"-item"}, ltOTHER},
                      TypeCase{{"+ item"}, ltULIST}, TypeCase{{"12. x"}, ltOLIST}, TypeCase{{"1.5"}, ltOTHER},
                      TypeCase{{"1) x"}, ltOTHER}, TypeCase{{"1."}, ltOTHER},
                      TypeCase{{"Title", "-"}, ltHEADLINE2}, TypeCase{{"Title", "  ---"}, ltOTHER},
                      TypeCase{{"Title", "==="}, ltHEADLINE1}, TypeCase{{"Title", "= ="}, ltHEADLINE1},
                      TypeCase{{"Title", "=x"}, ltOTHER}, TypeCase{{"```"}, ltOTHER},
                      TypeCase{{"```"}, ltFENCED_CODE, true}, TypeCase{{"~ ~ ~ java"}, ltFENCED_CODE, true},
                      TypeCase{{"<div>", "a", "b", "</div>"}, ltXML}, TypeCase{{"<div><p></div>"}, ltOTHER},
                      TypeCase{{"<span>"}, ltOTHER}, TypeCase{{"<hr>"}, ltXML}, TypeCase{{"<div/>"}, ltXML},
                      TypeCase{{"<div>", "<div>", "</div>"}, ltOTHER}, TypeCase{{"</div>", "</div>"}, ltXML},
                      TypeCase{{"<!-- note -->"}, ltXML}, TypeCase{{"<!-- note"}, ltOTHER},
                      TypeCase{{"<!--", "x", "y -->"}, ltXML},
                      TypeCase{{"<div title=\"it's > this\">", "</div>"}, ltXML}));

TEST(LineTest, htmlBlock_endsOnClosingLine) {
    Chain chain({"<div>", "a", "<p>b</p>", "</div> tail", "after"});
    TConfiguration config(true);
    ASSERT_EQ(chain.line(0)->getLineType(config), ltXML);
    // The block ends on the line of the closing tag even with text after it, and "after" is left
    // out.
    EXPECT_EQ(chain.line(0)->xmlEndLine(), chain.line(3));
}

TEST(LineTest, htmlBlock_nestedMismatchIsNoBlock) {
    Chain chain({"<div>", "<table>", "</div>", "</table>"});
    TConfiguration config(true);
    // The tags close out of order, so neither the first nor the second line starts a block.
    EXPECT_EQ(chain.line(0)->getLineType(config), ltOTHER);
    EXPECT_EQ(chain.line(1)->getLineType(config), ltOTHER);
}

TEST(LineTest, commentEnd_isLineOfArrow) {
    Chain chain({"<!-- a", "b", "c --> d"});
    TConfiguration config(true);
    ASSERT_EQ(chain.line(0)->getLineType(config), ltXML);
    // A comment's block ends on the line holding "-->", text after it included.
    EXPECT_EQ(chain.line(0)->xmlEndLine(), chain.line(2));
}

TEST(LineTest, init_countsLeadingAndTrailingSpaces) {
    const QString text = QStringLiteral("  ab   ");
    TLine line(text);
    line.Init();
    EXPECT_FALSE(line.isEmpty());
    // "  ab   " has two leading and three trailing spaces.
    EXPECT_EQ(line.leading(), 2);
    EXPECT_EQ(line.trailing(), 3);
    const QString spaces = QStringLiteral("    ");
    TLine blank(spaces);
    blank.Init();
    EXPECT_TRUE(blank.isEmpty());
    // A line of spaces only counts as empty and keeps no value.
    EXPECT_TRUE(blank.value().isEmpty());
}

TEST(LineTest, stripID_takesIdAndTrimsText) {
    const QString text = QStringLiteral("  Setup  {# setup }  ");
    TLine line(text);
    line.Init();
    TArena arena;
    // The id comes back without "#" and spaces; the value keeps its leading spaces but loses the
    // mark and the spaces around it, and trailing() drops to 0.
    EXPECT_EQ(line.stripID(arena), QStringLiteral("setup"));
    EXPECT_EQ(line.value(), QStringLiteral("  Setup"));
    EXPECT_EQ(line.trailing(), 0);
}

TEST(LineTest, stripID_withoutMarkGivesNothing) {
    // No "#" after the brace, an escaped brace and an unclosed mark each give no id.
    for (const char* text : {"Setup", "Setup {setup}", "Setup \\{#x}", "Setup {#x"}) {
        const QString value = QString::fromLatin1(text);
        TLine line(value);
        line.Init();
        TArena arena;
        EXPECT_TRUE(line.stripID(arena).isEmpty()) << text;
    }
}

TEST(LineTest, readUntil_dropsEscapeBackslashesAndFailsWithoutStop) {
    const QString text = QStringLiteral("a\\]b\\qc] d");
    TLineCursor line(text);
    // In "a\]b\qc] d" the backslash before "]" is dropped and the one before "q" kept; reading
    // stops on the unescaped "]" at index 7 and leaves the cursor there.
    EXPECT_EQ(line.readUntil(CharSet(u"]")), QStringLiteral("a]b\\qc"));
    EXPECT_EQ(line.position(), 7);
    line.setPosition(0);
    // With no stop character found a null string comes back and the position stays where it was.
    EXPECT_EQ(line.readUntil(CharSet(u"}")), QString());
    EXPECT_EQ(line.position(), 0);
    // Here "]" is no stop, yet its backslash is still dropped, and the space ends the read.
    EXPECT_EQ(line.readUntil(CharSet(u"\n ")), QStringLiteral("a]b\\qc]"));
}

TEST(UtilsTest, getMetaFromFence_takesTrimmedTextAfterFenceCharacters) {
    EXPECT_EQ(TUtils::getMetaFromFence(QStringLiteral("``` java ")), QStringLiteral("java"));
    EXPECT_EQ(TUtils::getMetaFromFence(QStringLiteral("~~~")), QString());
}

// end is the index of the last character read, such as 4 for the ">" of "<br/>", and -1 for an
// unclosed tag, which writes nothing. A self-closing "/>" gets one more space before it. In safe
// mode the "<" of script and iframe tags, opening or closing and in any case, and of tags inside a
// comment becomes "&lt;".
TEST(UtilsTest, readXML_rewritesSelfClosingAndNeutralisesUnsafe) {
    struct Case {
        const char* in;
        bool safe;
        const char* out;
        qsizetype end;
    } cases[] = {
        {"<br/>", true, "<br />", 4},
        {"<br />", true, "<br  />", 5},
        {"<script src='a>b'>", true, "&lt;script src='a>b'>", 17},
        {"</IFRAME>", true, "&lt;/IFRAME>", 8},
        {"<script>", false, "<script>", 7},
        {"<!-- x -->", false, "<!", 1},
        {"<!-- <x> -->", true, "<!-- &lt;x> -->", 11},
        {"<!-- x", true, "", -1},
        {"<a href=\"x", true, "", -1},
        {"<", true, "", -1},
    };
    for (const Case& c : cases) {
        QString out;
        EXPECT_EQ(TUtils::readXML(out, QString::fromLatin1(c.in), 0, c.safe), c.end) << c.in;
        EXPECT_EQ(out, QString::fromLatin1(c.out)) << c.in;
    }
}

TEST(UtilsTest, readXMLUntil_stopsOnlyOutsideQuotes) {
    const QString tag = QStringLiteral("<div title=\"it's > x\" a='\\'>'>rest");
    QString out;
    // The double-quoted value holds an apostrophe and a ">", the single-quoted one an escaped
    // quote and a ">", so the first ">" outside quotes is the one before "rest".
    const qsizetype stop = TUtils::readXMLUntil(out, tag, 1, CharSet(u">"));
    EXPECT_EQ(stop, tag.indexOf(u"rest") - 1);
    EXPECT_EQ(out, tag.mid(1, stop - 1));
    QString unclosed;
    // A quote left open means no stop is found, and -1 comes back.
    EXPECT_EQ(TUtils::readXMLUntil(unclosed, QStringLiteral("a 'b>"), 0, CharSet(u">")), -1);
}

TEST(UtilsTest, appendHexEntity_upperCaseAtLeastTwoDigits) {
    QString out;
    // Hex digits come out in upper case: '"' gives &#x22; and 0x1AB gives three digits.
    TUtils::appendHexEntity(out, u'"');
    TUtils::appendHexEntity(out, 0x3C);
    TUtils::appendHexEntity(out, 0x1AB);
    EXPECT_EQ(out, QStringLiteral("&#x22;&#x3C;&#x1AB;"));
}

} // namespace
