// Find in project: the matching rules it shares with the find window, and the window driven by
// its keys: a search across topics that sees pending edits, Enter opening a match, no matches.

#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/find_in_project_dialog.h"
#include "app/text_matches.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

QString describe(const std::vector<TextMatch>& matches) {
    QStringList parts;
    for (const TextMatch& match : matches)
        parts << QStringLiteral("%1@%2+%3:%4")
                     .arg(match.line)
                     .arg(match.position)
                     .arg(match.length)
                     .arg(match.lineText);
    return parts.join(QLatin1Char('|'));
}

// One string per result row, with its four columns joined by "/": topic, language, line number or
// "title", and the line's text.
QStringList rowTexts(const QTreeWidget& results) {
    QStringList rows;
    for (int i = 0; i < results.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = results.topLevelItem(i);
        rows << QStringList{row->text(0), row->text(1), row->text(2), row->text(3)}.join(QLatin1Char('/'));
    }
    return rows;
}

} // namespace

// In "Cat cat\nconcat CAT.", case-insensitive search finds 4 matches. Match case keeps 4 and 11,
// and whole words drops the one inside "concat" at 11. With both on, only "CAT" at 15 is left. An
// empty search text finds nothing.
TEST(TextMatchesTest, followTheFindWindowsRules) {
    const QString text = QStringLiteral("Cat cat\nconcat CAT.");
    struct Case {
        bool matchCase;
        bool wholeWords;
        QString what;
        QString expected;
    };
    const Case cases[] = {
        {false, false, QStringLiteral("cat"),
         QStringLiteral("1@0+3:Cat cat|1@4+3:Cat cat|2@11+3:concat CAT.|2@15+3:concat CAT.")},
        {true, false, QStringLiteral("cat"), QStringLiteral("1@4+3:Cat cat|2@11+3:concat CAT.")},
        {false, true, QStringLiteral("cat"),
         QStringLiteral("1@0+3:Cat cat|1@4+3:Cat cat|2@15+3:concat CAT.")},
        {true, true, QStringLiteral("CAT"), QStringLiteral("2@15+3:concat CAT.")},
        {false, false, QStringLiteral("dog"), QString()},
        {false, false, QString(), QString()},
    };
    // A work document passed to each textMatches call.
    QTextDocument scratch;
    for (const Case& c : cases)
        EXPECT_EQ(describe(textMatches(scratch, text, c.what, textFindFlags(c.matchCase, c.wholeWords))),
                  c.expected)
            << c.what.toStdString() << c.matchCase << c.wholeWords;
}

// Document-2's new text is only in the editor when the search runs, and Document-1's was set
// before the switch. Both must be searched.
TEST_F(MainWindowTest, findInProject_listsMatchesOfEveryTopicWithPendingEdits_andEnterOpensOne) {
    openSample();
    TFormMain& w = window();
    select(QStringLiteral("Document-1"));
    w.edValue->setPlainText(QStringLiteral("first line\nthe Needle here"));
    select(QStringLiteral("Document-2"));
    // Still in the editor only: the search must see it.
    w.edValue->setPlainText(QStringLiteral("needle\nno\nNeedles"));
    focus(w.edValue);

    QTest::keyClick(w.edValue, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    FindInProjectDialog& find = w.findInProjectWindow();
    ASSERT_TRUE(find.isVisible());
    // Which window is active is up to the platform; within its window the text to find has the focus.
    ASSERT_EQ(find.focusWidget(), find.findText);
    QTest::keyClicks(find.findText, QStringLiteral("needle"));
    QTest::keyClick(find.findText, Qt::Key_Return);
    // Rows come in topic order with 1-based line numbers, and a line with one match gives one row.
    EXPECT_EQ(rowTexts(*find.results),
              (QStringList{"Document-1/English/2/the Needle here", "Document-2/English/1/needle",
                           "Document-2/English/3/Needles"}));
    EXPECT_EQ(find.status->text(), QStringLiteral("3 matches in 2 topics"));

    // With whole words and match case on, "needle" fails on case and "Needles" on the word end, so
    // 1 match is left. search() returns the match count.
    find.wholeWords->setChecked(true);
    find.matchCase->setChecked(true);
    find.findText->setText(QStringLiteral("Needle"));
    EXPECT_EQ(find.search(), 1);
    EXPECT_EQ(find.status->text(), QStringLiteral("1 match in 1 topic"));

    // Enter on the match opens its topic through the tree and selects the match in the editor.
    focus(find.results);
    // Opens Document-1 and selects from offset 15, which is "first line\n" (11) plus "the " (4).
    QTest::keyClick(find.results, Qt::Key_Return);
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-1"));
    EXPECT_EQ(w.treeView()->currentIndex(), w.treeModel()->indexOf(item(QStringLiteral("Document-1"))));
    EXPECT_EQ(w.edValue->textCursor().selectionStart(), 15);
    EXPECT_EQ(w.edValue->textCursor().selectedText(), QStringLiteral("Needle"));
    EXPECT_EQ(w.focusWidget(), w.edValue);
    // Enter opened the match and did not search again.
    EXPECT_EQ(find.results->topLevelItemCount(), 1);

    // A match whose text has since become shorter still opens its topic, the cursor at the end.
    w.edValue->setPlainText(QStringLiteral("the"));
    select(QStringLiteral("Document-2"));
    QTest::keyClick(find.results, Qt::Key_Return);
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-1"));
    EXPECT_EQ(w.edValue->textCursor().position(), 3);
}

// With zero matches the list is emptied and the status quotes the search text.
TEST_F(MainWindowTest, findInProject_saysNoMatches) {
    openSample();
    TFormMain& w = window();
    w.findInProjectWindow().start();
    FindInProjectDialog& find = w.findInProjectWindow();
    find.findText->setText(QStringLiteral("Information"));
    ASSERT_GT(find.search(), 0);
    find.findText->setText(QStringLiteral("nowhere to be found"));
    EXPECT_EQ(find.search(), 0);
    EXPECT_EQ(find.results->topLevelItemCount(), 0);
    EXPECT_EQ(find.status->text(), QStringLiteral("No matches for \"nowhere to be found\""));
}

// In translator mode the translation is searched too, and its rows name the language. Activating
// the row selects the match in the translation editor.
TEST_F(MainWindowTest, findInProject_inTranslatorModeSearchesTheTranslationToo) {
    openSample();
    TFormMain& w = window();
    w.setIdLanguageTranslate(260);
    trigger("actModeTranslator");
    select(QStringLiteral("Document-1"));
    w.edValueTranslate->setPlainText(QStringLiteral("Information auf Deutsch"));
    select(QStringLiteral("Document-2"));

    FindInProjectDialog& find = w.findInProjectWindow();
    find.start();
    find.findText->setText(QStringLiteral("auf Deutsch"));
    ASSERT_EQ(find.search(), 1);
    EXPECT_EQ(find.results->topLevelItem(0)->text(1), QStringLiteral("German"));
    emit find.results->itemActivated(find.results->topLevelItem(0), 0);
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-1"));
    EXPECT_EQ(w.edValueTranslate->textCursor().selectedText(), QStringLiteral("auf Deutsch"));
}

// The title match is listed before the text matches, with "title" in the line column. Opening it
// selects the word in the title field and gives that field the focus.
TEST_F(MainWindowTest, findInProject_searchesTitlesBeforeTextsAndOpensATitleMatchInTheTitle) {
    openSample();
    TFormMain& w = window();
    select(QStringLiteral("Document-2"));
    w.edTitle->setText(QStringLiteral("Planting roses"));
    w.edValue->setPlainText(QStringLiteral("Roses need sun."));
    select(QStringLiteral("Document-1"));

    FindInProjectDialog& find = w.findInProjectWindow();
    find.start();
    find.findText->setText(QStringLiteral("roses"));
    ASSERT_EQ(find.search(), 2);
    EXPECT_EQ(rowTexts(*find.results), (QStringList{"Planting roses/English/title/Planting roses",
                                                    "Planting roses/English/1/Roses need sun."}));
    EXPECT_EQ(find.status->text(), QStringLiteral("2 matches in 1 topic"));
    emit find.results->itemActivated(find.results->topLevelItem(0), 0);
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Planting roses"));
    EXPECT_EQ(w.edTitle->selectedText(), QStringLiteral("roses"));
    EXPECT_EQ(w.focusWidget(), w.edTitle);
}
