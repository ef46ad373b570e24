#pragma once
// The editing state's editor interfaces over the window's edit controls (not owned). An adapter
// gives back exactly the text it was given while the control still shows it unchanged: a plain
// read of an edit control would turn non-breaking spaces into spaces, and line separators and
// carriage returns into line ends, which would rewrite stored texts just by visiting them.

#include "content/text_editors.h"

class QLineEdit;
class QPlainTextEdit;

class LineEditAdapter : public OneLineEditor {
public:
    explicit LineEditAdapter(QLineEdit& edit) : FEdit(edit) {}
    QString text() const override;
    void setText(const QString& value) override;
    bool isEnabled() const override;
    void setEnabled(bool value) override;

private:
    QLineEdit& FEdit;
    QString FGiven;
    QString FShown;
};

class PlainTextAdapter : public MultiLineEditor {
public:
    explicit PlainTextAdapter(QPlainTextEdit& edit) : FEdit(edit) {}
    QString text() const override;
    void setText(const QString& value) override;
    bool isEnabled() const override;
    void setEnabled(bool value) override;

    // The memo's own text with only the paragraph separators turned into line feeds.
    static QString rawText(const QPlainTextEdit& edit);

private:
    QPlainTextEdit& FEdit;
    QString FGiven;
    QString FShown;
};
