/*
 * Watches one or more plain text editors for Enter to continue hyphen lists, and wraps or prefixes
 * text in the current editor. setMemo switches the current editor and installs the event filter
 * once per editor, keeping it in FHandled so the destructor removes the filter again. The filter
 * acts on the release of a non-repeated Enter and never swallows the event, so the editor handles
 * every key as usual. Each edit runs in an edit block so one undo takes it back.
 */
#include "app/editor/auto_format_helper.h"

#include "settings/text_utils.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

TAutoFormatHelper::TAutoFormatHelper(QPlainTextEdit* edMemo) {
    setMemo(edMemo);
}

TAutoFormatHelper::~TAutoFormatHelper() {
    for (const auto& memo : FHandled)
        if (memo)
            memo->removeEventFilter(this);
}

void TAutoFormatHelper::setMemo(QPlainTextEdit* value) {
    if (value == FMemo)
        return;
    // Setting null only forgets the current editor; filters already installed stay.
    FMemo = value;
    if (!value)
        return;
    // An editor seen before is not filtered twice, so one Enter formats only once.
    for (const auto& memo : FHandled)
        if (memo == value)
            return;
    value->installEventFilter(this);
    FHandled.emplace_back(value);
}

bool TAutoFormatHelper::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Acting on the release means the editor has already handled the Enter press, so the
        // cursor's block is the new line and the list item is the block before it.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat())
            autoFormatAfterEnter();
    }
    return false;
}

void TAutoFormatHelper::WrapSelection(const QString& wrapper) {
    // The same wrapper goes on both sides; with no selection only the two wrappers are inserted,
    // for example "**" gives "****" with the caret at its start.
    replaceSelection(wrapper, {}, wrapper);
}

void TAutoFormatHelper::WrapSelection(const QString& textBefore, const QString& textAfter,
                                      const QString& txtNoSelection) {
    replaceSelection(textBefore, txtNoSelection, textAfter);
}

void TAutoFormatHelper::replaceSelection(const QString& before, const QString& middleWhenEmpty,
                                         const QString& after) {
    if (isNoMemo())
        return;
    QTextCursor cursor = FMemo->textCursor();
    // The selection's own text, with its line breaks as the editor stores them; reading it through
    // a plain-text conversion would turn non-breaking spaces into spaces.
    const QString selected = cursor.selectedText();
    const QString middle = selected.isEmpty() ? middleWhenEmpty : selected;
    const int start = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertText(before + middle + after);
    cursor.endEditBlock();
    // The caret goes back to where the selection began, at the start of the inserted text, with
    // nothing selected.
    cursor.setPosition(start);
    FMemo->setTextCursor(cursor);
}

void TAutoFormatHelper::InsertAtStart(const QString& starter, bool caretToEnd) {
    if (isNoMemo())
        return;
    QTextCursor cursor = FMemo->textCursor();
    cursor.clearSelection();
    // The starter goes before the line's first character, whatever the caret's column was.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.beginEditBlock();
    cursor.insertText(starter);
    cursor.endEditBlock();
    // The old content of the line now follows the starter on the cursor's block.
    FMemo->setTextCursor(cursor);
    if (caretToEnd)
        caretToEndOfLine(cursor.blockNumber());
}

void TAutoFormatHelper::caretToEndOfLine(int line) {
    const QTextBlock block = FMemo->document()->findBlockByNumber(line);
    // A line number past the document's end leaves the caret where it is.
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    FMemo->setTextCursor(cursor);
}

void TAutoFormatHelper::autoFormatAfterEnter() {
    if (isNoMemo())
        return;
    const int current = FMemo->textCursor().blockNumber();
    // The first line has no line before it to continue.
    if (current <= 0)
        return;
    QTextDocument* document = FMemo->document();
    const QTextBlock previousBlock = document->findBlockByNumber(current - 1);
    const QString prevRaw = previousBlock.text();
    const QString prev = trimLowChars(prevRaw);

    if (prev == QLatin1String("-")) {
        // An empty item ends the list: the hyphen goes, the empty line stays.
        QTextCursor cursor(previousBlock);
        // Joined to the Enter as below; the selection runs from the line's start to its end, so
        // the whole line's text goes, indentation included.
        cursor.joinPreviousEditBlock();
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
        return;
    }
    // Only a line starting with a hyphen and holding more than it continues a list, and one
    // starting with three hyphens does not; "- apple" continues, "---" does not.
    if (!prev.startsWith(QLatin1Char('-')) || prev.length() <= 1 || prev.startsWith(QLatin1String("---")))
        return;

    const QTextBlock currentBlock = document->findBlockByNumber(current);
    // A new line that already starts with a hyphen gets no second prefix.
    if (!trimLowChars(currentBlock.text()).startsWith(QLatin1Char('-'))) {
        // The prefix repeats the raw line up to and including its first hyphen, plus a space, so
        // indentation carries over: "  - milk" has its hyphen at index 2 and gives "  - ".
        const QString prefix = prevRaw.left(prevRaw.indexOf(QLatin1Char('-')) + 1) + QLatin1Char(' ');
        QTextCursor cursor(currentBlock);
        // Joined to the Enter itself, so one undo takes back the new line with its prefix.
        cursor.joinPreviousEditBlock();
        cursor.insertText(prefix);
        cursor.endEditBlock();
    }
    // The caret ends after the prefix, or at the end of the new line when no prefix was added.
    caretToEndOfLine(current);
}
