// The preview beside the editors: F5 shows and hides it and the choice outlives the window, and
// its links to "#docN" select topic N, and it follows the caret of the topic editor in use, in
// that editor's own text.

#include "app/content_tree_view.h"
#include "app/views/preview_panel.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

namespace {

// The first open shows the preview. F5 in the topic editor hides it and unchecks the matching
// action.
TEST_F(MainWindowTest, f5HidesAndShowsThePreview_andTheChoiceOutlivesTheWindow) {
    openSample();
    PreviewPanel* preview = window().previewPanel();
    ASSERT_TRUE(preview->isVisible()); // shown the first time
    focus(window().edValue);
    QTest::keyClick(window().edValue, Qt::Key_F5);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_FALSE(window().action(QStringLiteral("actEditorPreviewHTML"))->isChecked());

    // The window is destroyed and opened again. The preview stays hidden, and its empty page shows
    // that nothing was rendered meanwhile.
    FWindow.reset();
    openSample();
    preview = window().previewPanel();
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(preview->view()->pageHtml().isEmpty()); // nothing is rendered while hidden
    focus(window().edValue);
    QTest::keyClick(window().edValue, Qt::Key_F5);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->title(), QStringLiteral("Group-1 (#doc1)"));
    EXPECT_TRUE(preview->view()->pageHtml().contains(QStringLiteral("Group 1 information")));
}

// "doc4" selects Document-2, so N is the topic's id rather than its place in the tree. Names that
// are not "doc" followed by a positive number return false and leave the selection as it is.
TEST_F(MainWindowTest, previewLinks_docNSelectsTheTopic_otherNamesStayWithThePage) {
    openSample();
    TFormMain& w = window();
    auto* view = static_cast<MemoryHtmlView*>(w.previewPanel()->view());
    EXPECT_TRUE(view->clickPageLink(QStringLiteral("doc4")));
    EXPECT_EQ(w.treeView()->currentIndex().data().toString(), QStringLiteral("Document-2"));
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-2"));
    EXPECT_EQ(w.previewPanel()->title(), QStringLiteral("Document-2 (#doc4)"));

    for (const char* name : {"top", "doc", "doc0", "docs4", "doc4x"})
        EXPECT_FALSE(view->clickPageLink(QString::fromLatin1(name))) << name;
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-2"));

    // "doc99" is still taken as a topic link (true), but with no such topic the selection stays
    // and the status bar says so.
    EXPECT_TRUE(view->clickPageLink(QStringLiteral("doc99")));
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-2"));
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("No topic #doc99 in this project"));
}

TEST_F(MainWindowTest, previewFollowsTheCaretOfTheEditorInUse_inItsOwnText) {
    projectFile = makeProject();
    execute(projectFile, QStringLiteral("UPDATE content SET value = 'one\n\ntwo\n\nthree' WHERE id = 1"));
    openSample();
    TFormMain& w = window();
    PreviewPanel* preview = w.previewPanel();
    auto* view = static_cast<MemoryHtmlView*>(preview->view());
    focus(w.edValue);
    w.edValue->moveCursor(QTextCursor::End);
    ASSERT_FALSE(view->revealedLines().isEmpty());
    EXPECT_EQ(view->revealedLines().last(), 5);
    EXPECT_TRUE(view->pageHtml().contains(QStringLiteral("<p data-source-line=\"5\">three</p>")));

    w.setIdLanguageTranslate(260);
    trigger("actModeTranslator");
    focus(w.edValueTranslate);
    QTest::keyClicks(w.edValueTranslate, QStringLiteral("eins"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.edValueTranslate, Qt::Key_Return);
    QTest::keyClicks(w.edValueTranslate, QStringLiteral("zwei"));
    // Waits up to 2 seconds for the page to include the typed word before checking its line.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->pageHtml().contains(QStringLiteral("zwei")); }, 2000));
    EXPECT_TRUE(view->pageHtml().contains(QStringLiteral("<p data-source-line=\"4\">zwei</p>")));
    EXPECT_EQ(view->revealedLines().last(), 4);
    w.edValueTranslate->moveCursor(QTextCursor::Start);
    EXPECT_EQ(view->revealedLines().last(), 1);

    // Back in the source, the preview shows the source again, at the caret's part.
    focus(w.edValue);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->pageHtml().contains(QStringLiteral("three")); }, 2000));
    EXPECT_EQ(view->revealedLines().last(), 5);
}

} // namespace
