// Translator mode as a translator uses it from the keyboard: Tab stays within a language, undo
// survives visiting other topics, and an outdated translation is marked, explained and can be
// marked current.

#include "app/content_tree_model.h"
#include "content/node_images.h"
#include "content/tree_item_data.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>

namespace {

class TranslatorModeTest : public MainWindowTest {
protected:
    // Opens the sample, chooses language 260 for translation (the one the statistics label calls
    // German) and switches to translator mode. The window reference stays valid for the rest of
    // the test.
    TFormMain& germanTranslatorMode() {
        openSample();
        TFormMain& w = window();
        w.setIdLanguageTranslate(260);
        trigger("actModeTranslator");
        return w;
    }

    // Focus comes first so the key clicks reach this edit; moving the caret to the end appends the
    // text after what is there.
    void typeAtEnd(QPlainTextEdit* memo, const QString& text) {
        focus(memo);
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, text);
    }

    // Presses Ctrl+Z until the document has nothing left to undo. The cap of 20 presses stops the
    // loop if the history never empties.
    void undoAll(QPlainTextEdit* memo) {
        for (int i = 0; i < 20 && memo->document()->isUndoAvailable(); ++i)
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    }
};

TEST_F(TranslatorModeTest, tabLeadsFromEachTitleToItsOwnText_neverIntoTheOtherLanguage) {
    TFormMain& w = germanTranslatorMode();
    // The German title and text are typed into the translation edits only; Tab moves from the
    // translation title to the translation text.
    select(QStringLiteral("Document-1"));
    focus(w.edTitleTranslate);
    QTest::keyClicks(w.edTitleTranslate, QStringLiteral("Dokument-1"));
    QTest::keyClick(w.edTitleTranslate, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.edValueTranslate);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Deutscher Text"));
    // Leaving Document-1 stores its edits. The stored value read back from the project file is
    // still the English text, so nothing typed in German reached the source.
    select(QStringLiteral("Document-2"));
    EXPECT_EQ(readValue(w.session().fileHelper().DocumentFilename(), 3),
              QStringLiteral("Information for doc-1"));
    // Coming back, each language's text is shown in its own edit.
    select(QStringLiteral("Document-1"));
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Information for doc-1"));
    EXPECT_EQ(w.edValueTranslate->toPlainText(), QStringLiteral("Deutscher Text"));

    focus(w.edTitle);
    QTest::keyClick(w.edTitle, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.edValue);
    // Out of the source text (where Tab is a character, so Ctrl+Tab leaves it) the next stop is
    // the translation title.
    QTest::keyClick(w.edValue, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.edTitleTranslate);
    // Shift+Tab goes back to the source text, which the Ctrl+Tab did not change.
    QTest::keyClick(w.edTitleTranslate, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.edValue);
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Information for doc-1"));
}

TEST_F(TranslatorModeTest, undoWorksAfterVisitingAnotherTopic_inBothLanguages) {
    TFormMain& w = germanTranslatorMode();
    select(QStringLiteral("Document-1"));
    // Both languages of Document-1 are edited, then Document-2 is edited, so two topics have
    // histories when Document-1 is selected again.
    typeAtEnd(w.edValue, QStringLiteral(" and more"));
    typeAtEnd(w.edValueTranslate, QStringLiteral("Mehr"));
    select(QStringLiteral("Document-2"));
    typeAtEnd(w.edValue, QStringLiteral(" elsewhere"));
    select(QStringLiteral("Document-1"));
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Information for doc-1 and more"));
    // The undo history must still be there after the visit to Document-2; it is not cleared when
    // the edit is filled again.
    ASSERT_TRUE(w.edValue->document()->isUndoAvailable());
    focus(w.edValue);
    undoAll(w.edValue);
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Information for doc-1"));
    focus(w.edValueTranslate);
    undoAll(w.edValueTranslate);
    // The sample has no German text for Document-1, so undoing everything typed leaves it empty.
    EXPECT_EQ(w.edValueTranslate->toPlainText(), QString());
    // Titles too: once the edit has nothing left to undo, back to before the previous visit.
    focus(w.edTitle);
    w.edTitle->end(false);
    QTest::keyClicks(w.edTitle, QStringLiteral(" (old)"));
    select(QStringLiteral("Document-2"));
    // The renamed item is now found by its new caption.
    select(QStringLiteral("Document-1 (old)"));
    focus(w.edTitle);
    w.edTitle->end(false);
    QTest::keyClicks(w.edTitle, QStringLiteral("!"));
    // The first undo removes only the "!" typed on this visit.
    QTest::keyClick(w.edTitle, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-1 (old)"));
    // The second undo goes back past the earlier visit to the title as it was before the rename.
    QTest::keyClick(w.edTitle, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-1"));
    // A third undo finds nothing more, and the text stays as it is.
    QTest::keyClick(w.edTitle, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-1"));
    focus(w.edValue);
    // Moving focus away stores the title, so the tree caption follows the undone text.
    EXPECT_EQ(item(QStringLiteral("Document-1"))->caption(), QStringLiteral("Document-1"));
    // The other topic's history stays its own.
    select(QStringLiteral("Document-2"));
    // Document-2 shows its own edit, and undoing all of it removes only " elsewhere".
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Information for doc-2 elsewhere"));
    focus(w.edValue);
    undoAll(w.edValue);
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Information for doc-2"));
}

TEST_F(TranslatorModeTest, changedSourceMarksTheTranslationOutdated_showsTheChange_andCanBeMarkedCurrent) {
    TFormMain& w = germanTranslatorMode();
    select(QStringLiteral("Document-1"));
    focus(w.edTitleTranslate);
    // A translated title and text make Document-1 current in German, which the tree icon shows.
    QTest::keyClicks(w.edTitleTranslate, QStringLiteral("Dokument-1"));
    QTest::keyClick(w.edTitleTranslate, Qt::Key_Tab);
    QTest::keyClicks(w.edValueTranslate, QStringLiteral("Information zu Dokument 1"));
    focus(w.edTitle);
    TreeItem* document = item(QStringLiteral("Document-1"));
    EXPECT_EQ(document->imageIndex(), imageItemSourceTranslated);
    // While the translation is current, there are no source changes to show and nothing to mark
    // current.
    EXPECT_FALSE(w.edSourceChanges->isVisible());
    EXPECT_FALSE(w.action(QStringLiteral("actMarkTranslationCurrent"))->isEnabled());

    // Adding to the source text after the translation was written makes that translation outdated.
    typeAtEnd(w.edValue, QStringLiteral(" and doc-3"));
    focus(w.edTitle);
    EXPECT_EQ(document->imageIndex(), imageItemOutdated);
    EXPECT_TRUE(w.treeModel()
                    ->data(w.treeModel()->indexOf(document), Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Translation outdated")));
    // The sample has 4 topics. Here 0 are current, 1 is outdated (Document-1) and the other 3 have
    // no German yet.
    EXPECT_TRUE(w.lblStats->text().endsWith(QStringLiteral("German: 0 of 4 current, 1 outdated, 3 to do")))
        << w.lblStats->text().toStdString();
    ASSERT_TRUE(w.edSourceChanges->isVisible());
    EXPECT_TRUE(w.edSourceChanges->toHtml().contains(QStringLiteral("doc-3")));
    // The change view sits above the translation text, so the translation edit starts below its
    // bottom edge.
    EXPECT_GT(w.edValueTranslate->y(), w.edSourceChanges->y() + w.edSourceChanges->height() - 1);

    // Leaving and coming back keeps showing what changed.
    select(QStringLiteral("Document-2"));
    EXPECT_FALSE(w.edSourceChanges->isVisible());
    select(QStringLiteral("Document-1"));
    EXPECT_TRUE(w.edSourceChanges->isVisible());

    // Marking the translation current clears the outdated state and hides the change view, so the
    // translation text moves back up level with the source text.
    trigger("actMarkTranslationCurrent");
    EXPECT_EQ(document->imageIndex(), imageItemSourceTranslated);
    EXPECT_FALSE(w.edSourceChanges->isVisible());
    EXPECT_EQ(w.edValueTranslate->geometry().top(), w.edValue->geometry().top());
    EXPECT_TRUE(w.lblStats->text().endsWith(QStringLiteral("German: 1 of 4 current, 0 outdated, 3 to do")));
    // The asterisk in the caption shows that marking the translation current counts as an unsaved
    // change.
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc* - Lexiweave 1.0"));
}

} // namespace
