/*
 * Tests small text helpers. They cover separators at path ends and reading between two markers.
 * They also cover trimming control characters and spaces, rounding halves to the even number, and
 * replacing text left to right. Last comes writing text as UTF-8 with every line break turned into
 * CR LF, checked with one character placed at every offset of a run.
 */
#include "settings/app_paths.h"
#include "settings/text_utils.h"

#include <gtest/gtest.h>

TEST(TextUtils, includeTrailingBackslash_addsOneSeparatorOnlyWhenMissing) {
    // An empty path stays empty rather than becoming the root.
    EXPECT_EQ(includeTrailingBackslash(""), "");
    EXPECT_EQ(includeTrailingBackslash("/a"), "/a/");
    EXPECT_EQ(includeTrailingBackslash("/a/"), "/a/");
}

TEST(TextUtils, getTextBetween_readsUpToTheFirstEndMarkerBehindTheStart) {
    struct Case {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"![x]({img-id:12})", "12"},
        {"![x]({img-id:})", ""},
        {"![x]({img-id:12", ""},         // no end marker behind the start
        {"}) before ({img-id:5})", "5"}, // an end marker before the start does not count
        {"![x](12)", ""},                // no start marker
    };
    for (const Case& c : cases)
        EXPECT_EQ(getTextBetween(c.source, "({img-id:", "})"), c.expected) << c.source;
}

TEST(TextUtils, ifThenStr_picksByCondition) {
    EXPECT_EQ(ifThenStr(true, "a", "b"), "a");
    EXPECT_EQ(ifThenStr(false, "a", "b"), "b");
}

TEST(TextUtils, trimLowChars_removesControlsAndSpacesButKeepsUnicodeSpaces) {
    // Everything up to and including the space is trimmed from both ends, while the inner space
    // stays.
    EXPECT_EQ(trimLowChars(QString("\t\r\n  a b \x01\x1f")), "a b");
    // Non-breaking and em spaces lie above that range and are kept.
    EXPECT_EQ(trimLowChars(QString::fromUtf16(u"\u00a0x\u2003")), QString::fromUtf16(u"\u00a0x\u2003"));
    EXPECT_EQ(trimLowChars("   "), "");
    EXPECT_EQ(trimLowChars(""), "");
}

TEST(TextUtils, roundHalfEven_roundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(200.5), 200);
    EXPECT_EQ(roundHalfEven(201.5), 202);
    // -0.5 rounds to 0, its even neighbour.
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(200.51), 201);
}

TEST(TextUtils, replaceAll_replacesLeftToRightWithoutSearchingInsertedText) {
    struct Case {
        QString text, before, after, expected;
    };
    const Case cases[] = {
        {"{A}{A} {a}", "{A}", "x{A}", "x{A}x{A} {a}"},
        {"aaa", "aa", "b", "ba"},
        {"none", "{A}", "x", "none"},
        {"text", "", "x", "text"},
        {"{A}", "{A}", "", ""},
        {QString("ab").repeated(20), "b", "[b]", QString("a[b]").repeated(20)}, // more than a handful
    };
    for (const Case& c : cases) {
        QString text = c.text;
        replaceAll(text, c.before, c.after);
        EXPECT_EQ(text, c.expected) << c.text.toStdString();
    }
}

TEST(TextUtils, appendUtf8CrLf_longTexts_encodeWhateverFallsAtAnyPlaceOfARun) {
    // Plain runs go in blocks: a break, a non-ASCII unit or a surrogate pair at every offset of a
    // block, and texts that end right after it, must come out as unit by unit.
    const auto expected = [](QString text) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8();
    };
    const QString specials[] = {"\n",
                                "\r",
                                "\r\n",
                                QString::fromUtf16(u"\u00fc"),
                                QString::fromUtf16(u"\u20ac"),
                                QString::fromUtf16(u"\U0001F3E0"),
                                QString(QChar(0x7F))};
    for (const QString& special : specials)
        for (int offset = 0; offset < 20; ++offset) {
            // Up to 19 plain letters come before the special unit. The second variant carries on
            // with 18 more characters after it.
            const QString head = QString(offset, QLatin1Char('a')) + special;
            for (const QString& text : {head, head + QStringLiteral("0123456789abcdefgh")}) {
                QByteArray bytes;
                appendUtf8CrLf(bytes, text, false);
                const QByteArray lines = expected(text);
                // Without the line flag, a text that does not already end in a break gets one CR
                // LF.
                EXPECT_EQ(bytes, lines.endsWith("\r\n") ? lines : lines + "\r\n")
                    << offset << ' ' << text.toStdString();
            }
        }
}

TEST(TextUtils, appendUtf8CrLf_writesEveryBreakAsCrLfAndEndsWithOne) {
    struct Case {
        QString text;
        QByteArray expected;
    };
    const Case cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\r\n", "a\r\n"},
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"a\n\rb", "a\r\n\r\nb\r\n"},
        {"\n\n", "\r\n\r\n"},
        {QString::fromUtf16(u"\u00fc\u20ac\U0001F3E0"), "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x8F\xA0\r\n"},
        {QString(QChar(0xD800)), "\xEF\xBF\xBD\r\n"},
    };
    for (const Case& c : cases) {
        // Bytes already in the buffer stay in front of what is appended.
        QByteArray bytes("BOM");
        appendUtf8CrLf(bytes, c.text, false);
        EXPECT_EQ(bytes, "BOM" + c.expected) << c.text.toStdString();
        QByteArray line;
        appendUtf8CrLf(line, c.text, true);
        // With the line flag, the text always ends with one more CR LF: an empty text gives a
        // single CR LF, and "a\r\n" gives "a\r\n\r\n".
        EXPECT_EQ(line, c.text.endsWith('\n') || c.text.endsWith('\r') ? c.expected + "\r\n"
                        : c.expected.isEmpty()                         ? "\r\n"
                                                                       : c.expected)
            << c.text.toStdString();
    }
}
