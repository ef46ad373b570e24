#include "settings/app_paths.h"
#include "settings/text_utils.h"

#include <gtest/gtest.h>

TEST(TextUtils, includeTrailingBackslash_addsOneSeparatorOnlyWhenMissing) {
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
    EXPECT_EQ(trimLowChars(QString("\t\r\n  a b \x01\x1f")), "a b");
    EXPECT_EQ(trimLowChars(QString::fromUtf16(u"\u00a0x\u2003")), QString::fromUtf16(u"\u00a0x\u2003"));
    EXPECT_EQ(trimLowChars("   "), "");
    EXPECT_EQ(trimLowChars(""), "");
}

TEST(TextUtils, roundHalfEven_roundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(200.5), 200);
    EXPECT_EQ(roundHalfEven(201.5), 202);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(200.51), 201);
}
