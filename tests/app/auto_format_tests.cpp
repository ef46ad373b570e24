// The Markdown editing commands and the Enter auto-format on a real memo. Texts mark the caret
// with "|" and a selection with "{" and "}".

#include "app/editor/auto_format_helper.h"
#include "app/editor/editor_adapters.h"
#include "app/editor/markdown_commands.h"
#include "gui_test_support.h"
#include "markdown/markdown_processor.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Turns a marked text into memo content and cursor. With braces, the "{" is removed first and "}"
// is then searched in the shortened text, so its index is already the selection end in the final
// text. For example, "a {word} b" becomes "a word b" selected from 2 to 6. Without braces the "|"
// gives a caret with anchor equal to position. Each text needs either the caret marker or both
// braces.
void setMarkedText(QPlainTextEdit& memo, QString text) {
    const int selStart = text.indexOf(QLatin1Char('{'));
    int anchor = -1;
    int position = -1;
    if (selStart >= 0) {
        text.remove(selStart, 1);
        const int selEnd = text.indexOf(QLatin1Char('}'));
        text.remove(selEnd, 1);
        anchor = selStart;
        position = selEnd;
    } else {
        position = text.indexOf(QLatin1Char('|'));
        text.remove(position, 1);
        anchor = position;
    }
    memo.setPlainText(text);
    QTextCursor cursor = memo.textCursor();
    // Setting the anchor first and then moving with KeepAnchor selects from anchor to position.
    // When both are equal it leaves a plain caret.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

// The inverse of setMarkedText, read through the adapter's raw text. A selection comes back in
// braces, whichever end the cursor is on.
QString markedText(const QPlainTextEdit& memo) {
    QString text = PlainTextAdapter::rawText(memo);
    const QTextCursor cursor = memo.textCursor();
    if (cursor.hasSelection()) {
        // "}" goes in before "{" so the end offset is not shifted by the earlier insert. For
        // example, "a word b" selected from 2 to 6 becomes "a word} b" and then "a {word} b".
        text.insert(cursor.selectionEnd(), QLatin1Char('}'));
        text.insert(cursor.selectionStart(), QLatin1Char('{'));
    } else {
        text.insert(cursor.position(), QLatin1Char('|'));
    }
    return text;
}

// The helper is built detached and attached to the fixture's memo in the constructor body. That
// memo is declared first, so it is constructed before the helper and outlives it.
class AutoFormatTest : public ::testing::Test, WithApplication {
protected:
    AutoFormatTest() { helper.setMemo(&memo); }
    QPlainTextEdit memo;
    TAutoFormatHelper helper{nullptr};
};

// One editing command with the memo before and after it, in the marker notation. The command
// receives the fixture's helper.
struct CommandCase {
    const char* name;
    std::function<void(TAutoFormatHelper&)> command;
    const char* before;
    const char* after;
};

// The template's carriage returns become line feeds so it compares with the memo's text, which
// markedText gives with line feeds.
const QString table = tableTemplate().replace(QLatin1Char('\r'), QLatin1Char('\n'));

// The expectations pin where the caret ends up. Bold with no selection inserts "****" and keeps
// the caret before it. A wrapped selection is cleared and the caret goes to its start. Headers,
// quotes and lists prefix the line and move the caret to its end. A header tag above 6 or a list
// tag above 2 leaves the text alone.
std::vector<CommandCase> commandCases() {
    return {
        {"boldNothingSelected_insertsDoubledMarkerCaretStays", editBold, "ab|c", "ab|****c"},
        {"italicOnWord_wrapsAndClearsSelection", editItalic, "a {word} b", "a |*word* b"},
        {"codeNothingSelected_insertsTwoBackquotes", editCode, "|", "|``"},
        {"boldAcrossLines_keepsTheLineBreak", editBold, "{a\nb}", "|**a\nb**"},
        {"h2MidLine_prefixesAndCaretToEnd", [](auto& h) { editHeader(h, 2); }, "li|ne", "## line|"},
        {"h1EmptyMemo_isTheStarter", [](auto& h) { editHeader(h, 1); }, "|", "# |"},
        {"h6OnSecondLine_touchesOnlyThatLine", [](auto& h) { editHeader(h, 6); }, "a\nb|c\nd",
         "a\n###### bc|\nd"},
        {"headerTagOutsideRange_doesNothing", [](auto& h) { editHeader(h, 7); }, "x|y", "x|y"},
        {"quote1", [](auto& h) { editQuote(h, 1); }, "t|", "> t|"},
        {"quote2", [](auto& h) { editQuote(h, 2); }, "|t", ">> t|"},
        {"ordered", [](auto& h) { editList(h, 1); }, "t|", "1. t|"},
        {"unordered", [](auto& h) { editList(h, 2); }, "t|", "- t|"},
        {"listTagOutsideRange_doesNothing", [](auto& h) { editList(h, 3); }, "t|", "t|"},
        {"horizontalLine_ruleOnItsOwnLineAboveTheText", editHorizontalLine, "ab|c", "\n---\nabc|"},
        {"linkWithCtrlNothingSelected_pointsToFirstTopic", [](auto& h) { editLink(h, true); }, "x |",
         "x |[link text](#doc1)"},
        {"linkOnSelection_usesTheWebAddress", [](auto& h) { editLink(h, false); }, "{site}",
         "|[site](https://example.com)"},
        {"imageMarkup", editImageMarkup, "|", "|![alt text](/path/to/img.jpg)"},
        {"nonBreakingSpaceInSelection_survives", editBold, "{a\u00A0b}", "|**a\u00A0b**"},
    };
}

// Undo right after each command must bring back the text as it was before the command, which shows
// that the command made one undo step.
TEST_F(AutoFormatTest, commands_changeTextAndCaret_andUndoInOneStep) {
    for (const CommandCase& c : commandCases()) {
        SCOPED_TRACE(c.name);
        setMarkedText(memo, QString::fromUtf8(c.before));
        // Taken after the markers are removed, so it is the exact text that undo must restore.
        const QString original = memo.toPlainText();
        c.command(helper);
        EXPECT_EQ(markedText(memo).toStdString(), QString::fromUtf8(c.after).toStdString());
        memo.undo();
        EXPECT_EQ(memo.toPlainText(), original);
    }
}

// The header command does not look for a starter already there, so a second "# " goes in front of
// the first.
TEST_F(AutoFormatTest, h1Twice_putsBothStartersInFront) {
    setMarkedText(memo, QStringLiteral("te|xt"));
    editHeader(helper, 1);
    editHeader(helper, 1);
    EXPECT_EQ(markedText(memo), QStringLiteral("# # text|"));
}

// The HTML table template is inserted above the current line, with the old line after it. The
// start and end checks also pin the template's own first and last lines.
TEST_F(AutoFormatTest, table_templateLinesThenTheOldLine) {
    setMarkedText(memo, QStringLiteral("old|"));
    editTable(helper, false);
    EXPECT_EQ(markedText(memo), table + QStringLiteral("old|"));
    EXPECT_TRUE(table.startsWith(QStringLiteral("<table width=100%>\n<tr>\n <td>Header-1</td>\n")));
    EXPECT_TRUE(table.endsWith(QStringLiteral(" <td>Value-4</td>\n</tr>\n</table>\n")));
}

// The pipe-table template must render as a table with thead and tbody in the Daring Fireball
// dialect with the extended profile on. The HTML is streamed on failure.
TEST_F(AutoFormatTest, pipeTable_insertsATableTheExtendedProfileRenders) {
    setMarkedText(memo, QStringLiteral("old|"));
    editTable(helper, true);
    const QString pipeTable = pipeTableTemplate().replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EXPECT_EQ(markedText(memo), pipeTable + QStringLiteral("old|"));
    const auto processor = markdown::TMarkdownProcessor::CreateDialect(markdown::mdDaringFireball);
    processor->setExtendedProfile(true);
    const QString html = processor->process(pipeTable);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<table>\n<thead>\n<tr>\n<th>Header-1</th>")))
        << html.toStdString();
    EXPECT_TRUE(html.endsWith(QStringLiteral("<td>Value-4</td>\n</tr>\n</tbody>\n</table>\n")))
        << html.toStdString();
}

// There are no text checks here: the test passes when each call returns with no memo attached.
TEST_F(AutoFormatTest, noMemoAttached_commandsDoNothing) {
    TAutoFormatHelper detached(nullptr);
    EXPECT_TRUE(detached.isNoMemo());
    editBold(detached);
    editHeader(detached, 1);
    detached.autoFormatAfterEnter();
}

struct EnterCase {
    const char* name;
    const char* before;
    const char* after;
};

// Only a line whose first character after its indentation is a hyphen is continued, with the same
// indentation. "---" counts as a rule, and "*" or numbered items are not continued. Splitting
// inside an item makes the rest a new item with the caret at its end, unless the rest already
// starts with "- ". Enter on an empty item clears it and ends the list.
TEST_F(AutoFormatTest, enter_continuesHyphenItemsOnly) {
    const EnterCase cases[] = {
        {"item_nextLineGetsPrefix", "- item|", "- item\n- |"},
        {"indentedItem_keepsIndentation", "  - item|", "  - item\n  - |"},
        {"hyphenGluedToWord_getsPrefix", "-word|", "-word\n- |"},
        {"rule_noPrefix", "---|", "---\n|"},
        {"asterisk_notContinued", "* item|", "* item\n|"},
        {"number_notContinued", "1. item|", "1. item\n|"},
        {"splitInsideItem_rest becomes item, caret at end", "- ab|cd", "- ab\n- cd|"},
        {"restAlreadyItem_onlyCaretMoves", "- a|- b", "- a\n- b|"},
        {"emptyItem_endsTheList", "- a\n- |", "- a\n\n|"},
        {"secondLineItem", "x\n- it|", "x\n- it\n- |"},
    };
    memo.show();
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        setMarkedText(memo, QString::fromUtf8(c.before));
        QTest::keyClick(&memo, Qt::Key_Return);
        EXPECT_EQ(markedText(memo).toStdString(), std::string(c.after));
    }
}

// Typed with real keys. The second Return lands on the empty "- " item, which is removed and
// leaves an empty line.
TEST_F(AutoFormatTest, typingAListThenEnterTwice_endsWithAnEmptyLine) {
    memo.show();
    memo.setPlainText({});
    QTest::keyClicks(&memo, QStringLiteral("- first"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("second"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(markedText(memo), QStringLiteral("- first\n- second\n\n|"));
}

// A single undo removes both the line break and the added "- " prefix.
TEST_F(AutoFormatTest, enterAndPrefix_undoInOneStep) {
    memo.show();
    setMarkedText(memo, QStringLiteral("- item|"));
    QTest::keyClick(&memo, Qt::Key_Return);
    memo.undo();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("- item"));
}

// After setMemo(&other), the commands act only on the memo attached last, and the first memo's
// text stays "a".
TEST_F(AutoFormatTest, followsTheMemoAttachedLast) {
    QPlainTextEdit other;
    other.show();
    memo.show();
    helper.setMemo(&other);
    setMarkedText(memo, QStringLiteral("a|"));
    setMarkedText(other, QStringLiteral("b|"));
    editHeader(helper, 1);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("a"));
    EXPECT_EQ(other.toPlainText(), QStringLiteral("# b"));
    // The first memo keeps the key handler, which works on the memo attached last.
    setMarkedText(other, QStringLiteral("- x|"));
    QTest::keyClick(&other, Qt::Key_Return);
    // The key goes to the second memo, which still gets the "- " continuation.
    EXPECT_EQ(other.toPlainText(), QStringLiteral("- x\n- "));
}

} // namespace
