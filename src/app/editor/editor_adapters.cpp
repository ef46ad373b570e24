#include "app/editor/editor_adapters.h"

#include <QLineEdit>
#include <QPlainTextEdit>

QString LineEditAdapter::text() const {
    const QString shown = FEdit.text();
    return shown == FShown ? FGiven : shown;
}

void LineEditAdapter::setText(const QString& value) {
    FEdit.setText(value);
    FGiven = value;
    FShown = FEdit.text();
}

bool LineEditAdapter::isEnabled() const {
    return FEdit.isEnabled();
}

void LineEditAdapter::setEnabled(bool value) {
    FEdit.setEnabled(value);
}

QString PlainTextAdapter::rawText(const QPlainTextEdit& edit) {
    QString text = edit.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString PlainTextAdapter::text() const {
    const QString shown = rawText(FEdit);
    return shown == FShown ? FGiven : shown;
}

void PlainTextAdapter::setText(const QString& value) {
    FEdit.setPlainText(value);
    FGiven = value;
    FShown = rawText(FEdit);
}

bool PlainTextAdapter::isEnabled() const {
    return FEdit.isEnabled();
}

void PlainTextAdapter::setEnabled(bool value) {
    FEdit.setEnabled(value);
}
