#pragma once
// The Markdown editing commands and the continuation of hyphen lists on Enter. Works on the memo
// attached last (the main window attaches the one that gains the focus); memos are not owned.
// A "line" is a logical line of the memo (a text block), never a wrapped screen line, and every
// command is one undo step.

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include <QPlainTextEdit>

class TAutoFormatHelper : public QObject {
    Q_OBJECT
public:
    explicit TAutoFormatHelper(QPlainTextEdit* edMemo);
    ~TAutoFormatHelper() override;

    QPlainTextEdit* Memo() const { return FMemo; }
    void setMemo(QPlainTextEdit* value);
    bool isNoMemo() const { return FMemo == nullptr; }

    // Puts wrapper on both sides of the selection; with nothing selected the doubled wrapper goes
    // in at the caret. The selection is cleared and the caret stays at the start of the change.
    void WrapSelection(const QString& wrapper);
    // textBefore + (the selection, or txtNoSelection when nothing is selected) + textAfter.
    void WrapSelection(const QString& textBefore, const QString& textAfter, const QString& txtNoSelection);
    // Puts starter in front of the current line, wherever the caret is in it. A carriage return in
    // starter starts a new line.
    void InsertAtStart(const QString& starter, bool caretToEnd);

    static bool isEmpty(const QString& Value) { return Value.isEmpty(); }

    // What the Enter key does once it has split the line: continues a hyphen item, or ends the
    // list when the item above was empty. Public so the key handler and tests share it.
    void autoFormatAfterEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void replaceSelection(const QString& before, const QString& middleWhenEmpty, const QString& after);
    void caretToEndOfLine(int line);

    QPointer<QPlainTextEdit> FMemo;
    // Every memo that got the key handler, so the destructor can take it away again.
    std::vector<QPointer<QPlainTextEdit>> FHandled;
};
