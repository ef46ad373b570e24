#pragma once
// The editing state's editor interfaces over the window's edit controls (not owned). An adapter
// gives back exactly the text it was given while the control still shows it unchanged: a plain
// read of an edit control would turn non-breaking spaces into spaces, and line separators and
// carriage returns into line ends, which would rewrite stored texts just by visiting them.

#include "content/text_editors.h"

#include <QHash>

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QTextDocument;

// A line edit has one undo history that a new text clears; in its place the adapter remembers the
// texts each item's title was shown with, so undo can go back past a visit to another item.
class LineEditAdapter : public OneLineEditor {
public:
    explicit LineEditAdapter(QLineEdit& edit) : FEdit(edit) {}
    QString text() const override;
    void setText(const QString& value) override;
    void showText(const QString& value, const QString& historyKey) override;
    void forgetHistories() override;
    bool isEnabled() const override;
    void setEnabled(bool value) override;

    // Undo once the edit has nothing left to undo: back to the text the title had before the
    // previous visit's edits, as an edit of the user. False when there is no earlier text.
    bool undoEarlierVisit();

private:
    QLineEdit& FEdit;
    QHash<QString, QStringList> FVisits;
    QString FKey;
    QString FGiven;
    QString FShown;
};

// Each item's body is shown in a document of its own, kept for the session, so that the memo's
// undo history of an item survives visiting others. The documents belong to a holder object that
// is a child of the memo, so they live exactly as long as the memo.
class PlainTextAdapter : public MultiLineEditor {
public:
    explicit PlainTextAdapter(QPlainTextEdit& edit);
    QString text() const override;
    void setText(const QString& value) override;
    void showText(const QString& value, const QString& historyKey) override;
    void forgetHistories() override;
    bool isEnabled() const override;
    void setEnabled(bool value) override;

    // The memo's own text with only the paragraph separators turned into line feeds.
    static QString rawText(const QPlainTextEdit& edit);

private:
    // A document with the text it was given and the text it showed for it.
    struct Shown {
        QTextDocument* document = nullptr;
        QString given;
        QString shown;
    };

    QTextDocument* newDocument(const QString& value);
    void show(QTextDocument* document, const QString& value);
    static QString textOf(const Shown& shown);

    QPlainTextEdit& FEdit;
    QObject* FDocuments;
    // Texts that belong to no item (a group, nothing selected).
    QTextDocument* FScratch;
    QHash<QString, Shown> FHistories;
    Shown FCurrent;
};
