// Tab walks the main window in reading order: the tree, then each language's title and text (the
// texts keep Tab as a character, so Ctrl+Tab leaves them), the editor's "..." button, the preview
// when it is shown, and round to the tree again.

#include "app/content_tree_view.h"
#include "app/views/preview_panel.h"
#include "main_window_fixture.h"
#include "widget_names.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The names of the widgets the focus meets from the tree until it comes back to it.
QStringList tabWalk(TFormMain& w) {
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    w.treeView()->setFocus(Qt::TabFocusReason);
    QStringList walk{nameOf(w.focusWidget())};
    for (int step = 0; step < 12; ++step) {
        QWidget* at = w.focusWidget();
        const bool text = qobject_cast<QPlainTextEdit*>(at) != nullptr;
        QTest::keyClick(at, Qt::Key_Tab, text ? Qt::ControlModifier : Qt::NoModifier);
        if (w.focusWidget() == w.treeView())
            return walk;
        walk << nameOf(w.focusWidget());
    }
    walk << QStringLiteral("(no way back to the tree)");
    return walk;
}

TEST_F(MainWindowTest, tabOrder_followsTheReadingOrderWithAndWithoutTranslationAndPreview) {
    openSample();
    TFormMain& w = window();
    w.resize(1200, 700); // wide enough for the whole toolbar
    EXPECT_EQ(tabWalk(w), (QStringList{"contentTree", "edTitle", "edValue", "btnEditorMore", "wbPreview"}));

    trigger("actModeTranslator"); // no translation language yet: its button stands in the text's place
    ASSERT_TRUE(w.btnChooseLanguage->isVisible());
    EXPECT_EQ(tabWalk(w), (QStringList{"contentTree", "edTitle", "edValue", "btnChooseLanguage",
                                       "btnEditorMore", "wbPreview"}));

    w.setIdLanguageTranslate(260);
    EXPECT_EQ(tabWalk(w), (QStringList{"contentTree", "edTitle", "edValue", "edTitleTranslate",
                                       "edValueTranslate", "btnEditorMore", "wbPreview"}));

    trigger("actEditorPreviewHTML");
    ASSERT_FALSE(w.previewPanel()->isVisible());
    EXPECT_EQ(tabWalk(w), (QStringList{"contentTree", "edTitle", "edValue", "edTitleTranslate",
                                       "edValueTranslate", "btnEditorMore"}));
}

} // namespace
