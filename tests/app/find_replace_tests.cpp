// Find and replace in the topic being edited, driven by the window's keys.

#include "app/find_replace_dialog.h"
#include "main_window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// Ctrl+F opens the window without the replace field. Without match case, F3 goes to 6, 11 ("Beta")
// and 22, then wraps back to 6 and says so. Shift+F3 from 6 wraps backwards to 22.
TEST_F(MainWindowTest, findKeys_selectEachMatchInTurnAndWrapAround) {
    openSample();
    TFormMain& w = window();
    focus(w.edValue);
    w.edValue->setPlainText(QStringLiteral("alpha beta\nBeta gamma beta"));
    w.edValue->moveCursor(QTextCursor::Start);
    QTest::keyClick(w.edValue, Qt::Key_F, Qt::ControlModifier);
    FindReplaceDialog& find = w.findWindow();
    ASSERT_TRUE(find.isVisible());
    EXPECT_FALSE(find.replaceText->isVisible());
    find.findText->setText(QStringLiteral("beta"));

    QStringList positions;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(w.edValue, Qt::Key_F3);
        positions << QString::number(w.edValue->textCursor().selectionStart());
    }
    EXPECT_EQ(positions, (QStringList{"6", "11", "22", "6"}));
    EXPECT_EQ(find.status->text(), QStringLiteral("Wrapped around"));
    QTest::keyClick(w.edValue, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(w.edValue->textCursor().selectionStart(), 22);

    // A failed search reports the text and leaves the last selection at 22.
    find.matchCase->setChecked(true);
    find.findText->setText(QStringLiteral("Gamma"));
    EXPECT_FALSE(find.findNext());
    EXPECT_EQ(find.status->text(), QStringLiteral("Not found: Gamma"));
    EXPECT_EQ(w.edValue->textCursor().selectionStart(), 22);
}

// replace() swaps the selected "cat" and selects the next match, "Cat". replaceAll returns its
// count and is one undo step, and the session's value follows the editor.
TEST_F(MainWindowTest, replace_oneAtATimeOrAllInOneUndoStepAndTheTopicKeepsIt) {
    openSample();
    TFormMain& w = window();
    focus(w.edValue);
    w.edValue->setPlainText(QStringLiteral("cat and Cat and cat"));
    w.edValue->moveCursor(QTextCursor::Start);
    QTest::keyClick(w.edValue, Qt::Key_H, Qt::ControlModifier);
    FindReplaceDialog& find = w.findWindow();
    EXPECT_TRUE(find.replaceText->isVisible());
    find.findText->setText(QStringLiteral("cat"));
    find.replaceText->setText(QStringLiteral("dog"));
    find.findNext();
    find.replace();
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("dog and Cat and cat"));
    EXPECT_EQ(w.edValue->textCursor().selectedText(), QStringLiteral("Cat"));

    EXPECT_EQ(find.replaceAll(), 2);
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("dog and dog and dog"));
    EXPECT_EQ(find.status->text(), QStringLiteral("2 replaced"));
    EXPECT_EQ(w.session().values().SourceValue(), QStringLiteral("dog and dog and dog"));
    w.edValue->undo();
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("dog and Cat and cat"));
}

// Search runs in the editor that has the focus, so the focus goes back to the translation before
// the next search is triggered.
TEST_F(MainWindowTest, find_searchesTheTranslationWhenItHasTheFocus) {
    openSample();
    TFormMain& w = window();
    w.setIdLanguageTranslate(260);
    trigger("actModeTranslator");
    focus(w.edValueTranslate);
    w.edValueTranslate->setPlainText(QStringLiteral("eins zwei"));
    w.edValueTranslate->moveCursor(QTextCursor::Start);
    trigger("actFind");
    w.findWindow().findText->setText(QStringLiteral("zwei"));
    focus(w.edValueTranslate);
    trigger("actFindNext");
    EXPECT_EQ(w.edValueTranslate->textCursor().selectedText(), QStringLiteral("zwei"));
}
