/*
 * Builds the Find and Replace window. It works on whichever plain-text editor the FEditor callback
 * returns at the time of each action, so it follows the editor that is current. start() shows or
 * hides the replace widgets and may fill the text to find from a selection on one line. Find Next
 * and Find Previous use QPlainTextEdit::find and wrap around once. Replace changes the selection
 * only when it equals the text to find, then moves on to the next match. Replace All rewrites
 * every match in one edit block.
 */
#include "app/find_replace_dialog.h"

#include "app/access_keys.h"
#include "app/text_matches.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

FindReplaceDialog::FindReplaceDialog(std::function<QPlainTextEdit*()> editor, QWidget* parent)
    : QDialog(parent), FEditor(std::move(editor)) {
    setObjectName(QStringLiteral("FindReplaceDialog"));
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);

    findText = new QLineEdit(this);
    findText->setObjectName(QStringLiteral("edFindText"));
    replaceText = new QLineEdit(this);
    replaceText->setObjectName(QStringLiteral("edReplaceText"));
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd:"), this);
    findLabel->setBuddy(findText);
    FReplaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    FReplaceLabel->setBuddy(replaceText);
    matchCase = new QCheckBox(QStringLiteral("Match case"), this);
    wholeWords = new QCheckBox(QStringLiteral("Whole words"), this);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("lblFindStatus"));

    auto* next = new QPushButton(QStringLiteral("Find Next"), this);
    // As the default button, Find Next is what Enter in either field presses.
    next->setDefault(true);
    auto* previous = new QPushButton(QStringLiteral("Find Previous"), this);
    FReplaceButton = new QPushButton(QStringLiteral("Replace"), this);
    FReplaceAllButton = new QPushButton(QStringLiteral("Replace All"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(next, &QPushButton::clicked, this, [this] { findNext(false); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });
    connect(FReplaceButton, &QPushButton::clicked, this, [this] { replace(); });
    connect(FReplaceAllButton, &QPushButton::clicked, this, [this] { replaceAll(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(findLabel, findText);
    fields->addRow(FReplaceLabel, replaceText);
    layout->addLayout(fields);
    auto* options = new QHBoxLayout;
    options->addWidget(matchCase);
    options->addWidget(wholeWords);
    options->addStretch();
    layout->addLayout(options);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {next, previous, FReplaceButton, FReplaceAllButton, close})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    layout->addWidget(status);
    // Reading order: the fields, the options, then the buttons.
    setTabOrder(findText, replaceText);
    setTabOrder(replaceText, matchCase);
    setTabOrder(matchCase, wholeWords);
    setTabOrder(wholeWords, next);
    assignAccessKeys(*this);
}

void FindReplaceDialog::start(bool withReplace) {
    setWindowTitle(withReplace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    // The same window serves both commands; only the title and the four replace widgets differ
    // between them.
    for (QWidget* part :
         std::initializer_list<QWidget*>{FReplaceLabel, replaceText, FReplaceButton, FReplaceAllButton})
        part->setVisible(withReplace);
    // FEditor may return null; the text to find then keeps its last value.
    if (QPlainTextEdit* editor = FEditor()) {
        const QString selected = editor->textCursor().selectedText();
        // A selection over several lines is text to work in, not text to find.
        if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
            findText->setText(selected);
    }
    // Clears the status from the last use, such as "Not found".
    status->clear();
    show();
    raise();
    activateWindow();
    findText->setFocus();
    findText->selectAll();
}

QTextDocument::FindFlags FindReplaceDialog::flags(bool backward) const {
    // The backward argument adds the backward flag; the other two flags follow the checkboxes.
    return textFindFlags(matchCase->isChecked(), wholeWords->isChecked(), backward);
}

bool FindReplaceDialog::findNext(bool backward) {
    QPlainTextEdit* editor = FEditor();
    const QString what = findText->text();
    status->clear();
    // With no editor or nothing to find, the caret does not move and the status stays empty.
    if (!editor || what.isEmpty())
        return false;
    if (editor->find(what, flags(backward)))
        return true;
    // From the other end once, so a search never stops at the end of the text.
    const QTextCursor before = editor->textCursor();
    editor->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
    if (editor->find(what, flags(backward))) {
        status->setText(QStringLiteral("Wrapped around"));
        return true;
    }
    // After the second miss, the caret and selection go back to where they were before the jump to
    // the end.
    editor->setTextCursor(before);
    status->setText(QStringLiteral("Not found: ") + what);
    return false;
}

bool FindReplaceDialog::selectionIsMatch(const QPlainTextEdit& editor) const {
    const QString selected = editor.textCursor().selectedText();
    // Only the case setting applies here. With Match case off, a selection of "Foo" matches "foo";
    // Whole words is not checked.
    return !selected.isEmpty() &&
           selected.compare(findText->text(),
                            matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

void FindReplaceDialog::replace() {
    QPlainTextEdit* editor = FEditor();
    // A read-only or disabled editor is left untouched.
    if (!editor || editor->isReadOnly() || !editor->isEnabled())
        return;
    // A selection that is not a match is left alone, and the call only moves to the next match.
    // The first Replace therefore selects a match, and the next one replaces it.
    if (selectionIsMatch(*editor))
        editor->textCursor().insertText(replaceText->text());
    findNext(false);
}

int FindReplaceDialog::replaceAll() {
    QPlainTextEdit* editor = FEditor();
    const QString what = findText->text();
    if (!editor || what.isEmpty() || editor->isReadOnly() || !editor->isEnabled())
        return 0;
    QTextDocument* document = editor->document();
    QTextCursor edit(document);
    int count = 0;
    // The search starts at position 0, so Replace All covers the whole text wherever the caret is.
    QTextCursor found = document->find(what, 0, flags(false));
    while (!found.isNull()) {
        // The edit block opens only at the first match, and it is closed below only if it was
        // opened.
        if (count == 0)
            edit.beginEditBlock();
        // The replacement goes in through the cursor of the edit block, so Undo takes back all.
        edit.setPosition(found.selectionStart());
        edit.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
        edit.insertText(replaceText->text());
        ++count;
        // The next search starts after the inserted text, so a replacement that contains the text
        // to find is not matched again. Replacing "a" with "aa" in "aa" gives "aaaa" with a count
        // of 2.
        found = document->find(what, edit.position(), flags(false));
    }
    if (count > 0)
        edit.endEditBlock();
    status->setText(count > 0 ? QStringLiteral("%1 replaced").arg(count)
                              : QStringLiteral("Not found: ") + what);
    return count;
}
