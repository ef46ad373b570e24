// The keyboard paths of the main window: access keys, F10, formatting keys, the Edit menu and the
// tree's keys, all driven by key clicks.

#include "app/access_keys.h"
#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "content/tree_item_data.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The access key of a caption, lower case; a null character when it has none.
QChar accessKeyOf(const QString& caption) {
    // Only the first ampersand is looked at, and an ampersand at the end of the caption yields the
    // null character; for example "S&ort" gives 'o' and "&New" gives 'n'.
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

} // namespace

// Traces the choice: "Save" takes its initial s; "Select All" finds s taken and uses the initial
// of All; "Sort" has no free initial and falls to its first free letter, o; "S" has no free letter
// and stays unmarked; "Tom & Jerry" takes t and its literal ampersand is doubled; "Ta&ble" keeps
// its own key b; "T" stays unmarked.
TEST(AccessKeys, initialsFirstThenAnyLetterAndNamedKeysAreKept) {
    QSet<QChar> taken;
    const QStringList captions{"Save", "Select All", "Sort", "S", "Tom & Jerry", "Ta&ble", "T"};
    QStringList result;
    for (const QString& caption : captions)
        result << withAccessKey(caption, taken);
    EXPECT_EQ(result, (QStringList{"&Save", "Select &All", "S&ort", "S", "&Tom && Jerry", "Ta&ble", "T"}));
    // The five keys are s, a, o, t and b, so a key already written in a caption is also recorded
    // as taken.
    EXPECT_EQ(taken.size(), 5);
}

// Titles must be unique across the whole bar, while entries only need to be unique within their
// own menu; separators and entries without a key are skipped.
TEST_F(MainWindowTest, menus_haveAnAccessKeyOnEveryTitleAndNoTwoEntriesShareOne) {
    TFormMain& w = window();
    QSet<QChar> titles;
    for (QAction* title : w.menuBar()->actions()) {
        const QChar key = accessKeyOf(title->text());
        ASSERT_FALSE(key.isNull()) << title->text().toStdString();
        EXPECT_FALSE(titles.contains(key)) << title->text().toStdString();
        titles.insert(key);
        QSet<QChar> entries;
        for (QAction* entry : title->menu()->actions()) {
            const QChar entryKey = accessKeyOf(entry->text());
            if (entry->isSeparator() || entryKey.isNull())
                continue;
            EXPECT_FALSE(entries.contains(entryKey)) << entry->text().toStdString();
            entries.insert(entryKey);
        }
    }
    EXPECT_EQ(w.action(QStringLiteral("actNew"))->text(), QStringLiteral("&New"));
}

// F10 pressed in the focused tree must open the first menu rather than reach the tree, whose first
// row text is compared before and after.
TEST_F(MainWindowTest, f10_opensTheFirstMenuAndLeavesTheTreeLabelsAlone) {
    openSample();
    TFormMain& w = window();
    const QString before = w.treeModel()->index(0, 0).data().toString();
    focus(w.treeView());
    QTest::keyClick(w.treeView(), Qt::Key_F10);
    EXPECT_EQ(w.menuBar()->activeAction(), w.menuBar()->actions().first());
    // The popup is closed before the last check so an open menu does not keep the keyboard.
    w.menuBar()->activeAction()->menu()->close();
    EXPECT_EQ(w.treeModel()->index(0, 0).data().toString(), before);
}

TEST_F(MainWindowTest, ctrlBAndCtrlI_wrapTheSelectionOfTheTopic) {
    openSample();
    TFormMain& w = window();
    focus(w.edValue);
    w.edValue->setPlainText(QStringLiteral("one two"));
    QTextCursor cursor = w.edValue->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    w.edValue->setTextCursor(cursor);
    QTest::keyClick(w.edValue, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("**one** two"));
    cursor = w.edValue->textCursor();
    // Bold added four asterisks, so "**one** " is 8 characters and "two" now spans positions 8 to
    // 11.
    cursor.setPosition(8);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    w.edValue->setTextCursor(cursor);
    QTest::keyClick(w.edValue, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("**one** *two*"));
}

TEST_F(MainWindowTest, editMenu_undoCopyPasteAndSelectAllActOnTheFocusedEditor) {
    openSample();
    TFormMain& w = window();
    focus(w.edTitle);
    w.edTitle->setText(QStringLiteral("Title"));
    // Select All must act on the title editor that has the focus, not on the tree or the memo.
    trigger("actSelectAll");
    EXPECT_EQ(w.edTitle->selectedText(), QStringLiteral("Title"));
    trigger("actCopy");
    focus(w.edValue);
    w.edValue->clear();
    // Without a clipboard (some headless platforms) Paste has nothing to insert.
    if (QApplication::clipboard()->text() == QStringLiteral("Title")) {
        trigger("actPaste");
        EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Title"));
    }
    // setPlainText clears the memo's undo history, so the undo below can only remove the typed "!"
    // and the redo brings it back.
    w.edValue->setPlainText(QStringLiteral("Title"));
    w.edValue->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.edValue, QStringLiteral("!"));
    trigger("actUndo");
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Title"));
    trigger("actRedo");
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Title!"));
}

TEST_F(MainWindowTest, treeKeys_deleteAsksAndF2AndInsertStartRenaming) {
    openSample();
    TFormMain& w = window();
    select(QStringLiteral("Group-2"));
    focus(w.treeView());
    // Each Delete press takes one scripted answer: No keeps Group-2, the next Yes removes it.
    dialogs.answers.push_back(DialogAnswer::No);
    QTest::keyClick(w.treeView(), Qt::Key_Delete);
    EXPECT_EQ(rootCaptions(w), QString("Group-1|Group-2|[Project variables]").split(QLatin1Char('|')));
    dialogs.answers.push_back(DialogAnswer::Yes);
    QTest::keyClick(w.treeView(), Qt::Key_Delete);
    EXPECT_EQ(rootCaptions(w), QString("Group-1|[Project variables]").split(QLatin1Char('|')));

    select(QStringLiteral("Group-1"));
    focus(w.treeView());
    // F2 moves the focus to the title editor with the whole caption selected, ready to be typed
    // over.
    QTest::keyClick(w.treeView(), Qt::Key_F2);
    EXPECT_TRUE(w.edTitle->hasFocus());
    EXPECT_EQ(w.edTitle->selectedText(), QStringLiteral("Group-1"));

    focus(w.treeView());
    // Shift+Insert in the tree inserts a new item and opens it for renaming the same way, so the
    // typed text replaces the generated caption and Return writes it to the item.
    QTest::keyClick(w.treeView(), Qt::Key_Insert, Qt::ShiftModifier);
    TreeItem* inserted = w.session().tree().selected();
    ASSERT_NE(inserted, nullptr);
    EXPECT_TRUE(inserted->caption().startsWith(QStringLiteral("Untitled-")));
    EXPECT_TRUE(w.edTitle->hasFocus());
    EXPECT_EQ(w.edTitle->selectedText(), inserted->caption());
    QTest::keyClicks(w.edTitle, QStringLiteral("Setup"));
    QTest::keyClick(w.edTitle, Qt::Key_Return);
    EXPECT_EQ(inserted->caption(), QStringLiteral("Setup"));
}
