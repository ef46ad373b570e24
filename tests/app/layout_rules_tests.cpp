/*
 * Checks the layout arithmetic for the centre editor columns and the welcome buttons, with no
 * widgets involved.
 */
#include "app/layout_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutRules, translatorMode_twoColumnsOf295_translationAt305) {
    const EditorColumns columns = editorColumns(610, 10, true);
    EXPECT_EQ(columns.width, 295);
    EXPECT_EQ(columns.translationX, 305);
}

TEST(LayoutRules, sourceOnly_oneColumnOf595) {
    const EditorColumns columns = editorColumns(610, 10, false);
    EXPECT_EQ(columns.width, 595);
    EXPECT_EQ(columns.translationX, 0);
}

TEST(LayoutRules, welcomeButtons_halfThePanelAtMost400AndCentred) {
    struct Case {
        double panel;
        int width;
        int x;
    };
    // The button is half the panel, capped at 400, and centred: 1000 gives 400 at (1000-400)/2 =
    // 300, 801 caps to 400 and (801-400)/2 = 200.5 ends at 200, and 0 gives 0 at 0.
    for (const Case& c : {Case{1000, 400, 300}, Case{500, 250, 125}, Case{801, 400, 200}, Case{0, 0, 0}}) {
        const WelcomeButton button = welcomeButton(c.panel);
        EXPECT_EQ(button.width, c.width) << c.panel;
        EXPECT_EQ(button.x, c.x) << c.panel;
    }
}

} // namespace
