/*
 * Tests the source_text helpers for body lines, titles and headers. A line that starts with the
 * block marker gains one more "@". A line with trailing whitespace, CR or control characters is
 * written whole in the "@@\" escaped form. Titles are quoted only when reading them back unquoted
 * would change them. HeaderScanner splits a header into words, name=value attributes and a closing
 * title.
 */
#include "source/source_text.h"

#include <gtest/gtest.h>

namespace {

using namespace source_text;

struct BodyLineCase {
    const char* line;
    const char* written;
};

class BodyLine : public testing::TestWithParam<BodyLineCase> {};

TEST_P(BodyLine, isWrittenSoAndReadBack) {
    const QString line = QString::fromUtf8(GetParam().line);
    EXPECT_EQ(encodeBodyLine(line), QString::fromUtf8(GetParam().written));
    QString error;
    // The encoded line must decode back to the original, with no error.
    EXPECT_EQ(decodeBodyLine(encodeBodyLine(line), error), line) << error.toStdString();
}

// Example: "hard break  " ends in two spaces, so it becomes "@@\" plus the text with \s\s. "@@
// block\r" takes the escaped form rather than the extra "@". A backslash is doubled only in the
// escaped form and left as is in a plain line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyLine,
    testing::Values(BodyLineCase{"Plain text with \\ and \"quotes\"", "Plain text with \\ and \"quotes\""},
                    BodyLineCase{"", ""}, BodyLineCase{"\tindented by a tab", "\tindented by a tab"},
                    BodyLineCase{"@@ looks like a block", "@@@ looks like a block"},
                    BodyLineCase{"@@@ already marked", "@@@@ already marked"}, BodyLineCase{"@@", "@@@"},
                    BodyLineCase{"@@\\x", "@@@\\x"}, BodyLineCase{"hard break  ", "@@\\hard break\\s\\s"},
                    BodyLineCase{"a \\ b\t", "@@\\a \\\\ b\\t"}, BodyLineCase{"   ", "@@\\\\s\\s\\s"},
                    BodyLineCase{"crlf\r", "@@\\crlf\\r"}, BodyLineCase{"bell\x07 mid", "@@\\bell\\x07 mid"},
                    BodyLineCase{"@@ block\r", "@@\\@@ block\\r"}, BodyLineCase{"Ünïcödé ✓", "Ünïcödé ✓"}));

// The error names the unknown escape. A lone trailing backslash fails, and so does "\x" followed
// by a single hex digit.
TEST(BodyLine, unknownEscapeIsAnError) {
    QString error;
    EXPECT_FALSE(decodeBodyLine(QStringLiteral("@@\\bad \\q"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("\\q"))) << error.toStdString();
    EXPECT_FALSE(decodeBodyLine(QStringLiteral("@@\\ends in \\"), error));
    EXPECT_FALSE(decodeBodyLine(QStringLiteral("@@\\\\x4"), error));
}

// " padded ", embedded quotes, newline, tab and a leading "size=3" would change or read as an
// attribute, so they are quoted. "a = b" is left bare. Each title is read back with two trailing
// spaces added, which the scanner must drop.
TEST(Title, isQuotedOnlyWhenReadingWouldChangeIt) {
    const struct {
        const char* title;
        const char* written;
    } cases[] = {{"Getting started", "Getting started"}, {"#1 Tips > tricks", "#1 Tips > tricks"},
                 {" padded ", "\" padded \""},           {"\"quoted\"", "\"\\\"quoted\\\"\""},
                 {"line\nbreak", "\"line\\nbreak\""},    {"tab\tinside", "\"tab\\tinside\""},
                 {"size=3 things", "\"size=3 things\""}, {"a = b", "a = b"}};
    for (const auto& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        EXPECT_EQ(encodeTitle(title), QString::fromUtf8(c.written)) << c.title;
        HeaderScanner scanner(encodeTitle(title) + QStringLiteral("  "));
        EXPECT_EQ(scanner.title(), title) << c.title;
    }
}

// attribute returns the value and sets the name, and gives an empty result once the next token is
// not name=value. title then takes the rest, keeping inner quotes and trimming the trailing space.
TEST(HeaderScanner, readsWordsAttributesAndTitle) {
    HeaderScanner scanner(QStringLiteral("#12 \"a b.png\" keywords=\"x y\" open=1 The \"rest\" "));
    EXPECT_EQ(scanner.word(), QStringLiteral("#12"));
    EXPECT_EQ(scanner.word(), QStringLiteral("a b.png"));
    QString name;
    EXPECT_EQ(scanner.attribute(name), QStringLiteral("x y"));
    EXPECT_EQ(name, QStringLiteral("keywords"));
    EXPECT_EQ(scanner.attribute(name), QStringLiteral("1"));
    EXPECT_FALSE(scanner.attribute(name));
    EXPECT_EQ(scanner.title(), QStringLiteral("The \"rest\""));
    EXPECT_TRUE(scanner.atEnd());

    // An unclosed quote makes word fail and set an error. A quoted title with more text after it
    // is refused.
    HeaderScanner open(QStringLiteral("\"not closed"));
    EXPECT_FALSE(open.word());
    EXPECT_FALSE(open.error().isEmpty());
    HeaderScanner trailing(QStringLiteral("\"title\" more"));
    EXPECT_FALSE(trailing.title());
}

} // namespace
