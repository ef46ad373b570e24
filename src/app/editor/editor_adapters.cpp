/*
 * Implements the two editor adapters over the window's edit controls. Each one remembers the text
 * it was handed and the text the control showed for it. text() gives back the handed text while
 * the control still shows that same text, so visiting an item does not rewrite what is stored. The
 * line edit keeps, per history key, a list of the titles it showed, for undo across visits. The
 * memo gets one QTextDocument per history key, made under a holder that is a child of the memo,
 * plus a scratch document for texts with no key.
 */
#include "app/editor/editor_adapters.h"

#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextDocument>

QString LineEditAdapter::text() const {
    const QString shown = FEdit.text();
    // Compared with FShown rather than FGiven, because the edit may show a different text for the
    // same value; once the user types, the live text wins.
    return shown == FShown ? FGiven : shown;
}

void LineEditAdapter::setText(const QString& value) {
    FEdit.setText(value);
    FGiven = value;
    FShown = FEdit.text();
    // The key is dropped here, so undoEarlierVisit does nothing until showText sets a key again.
    FKey.clear();
}

void LineEditAdapter::showText(const QString& value, const QString& historyKey) {
    setText(value);
    FKey = historyKey;
    QStringList& visits = FVisits[historyKey];
    // A value is appended only when it differs from the last one, so revisiting an unchanged title
    // adds no step: showing "A", "A", "B" under one key keeps ["A", "B"].
    if (visits.isEmpty() || visits.last() != value)
        visits << value;
}

void LineEditAdapter::forgetHistories() {
    FVisits.clear();
    FKey.clear();
}

bool LineEditAdapter::undoEarlierVisit() {
    QStringList& visits = FVisits[FKey];
    // This needs a key, two or more remembered texts, and the edit still showing the newest one.
    // With ["A", "B"] and the edit at "B", it drops "B" and shows "A".
    if (FKey.isEmpty() || visits.size() < 2 || text() != visits.last())
        return false;
    visits.removeLast();
    // This goes through the edit, not setText, so the key and the given/shown pair stay as they
    // were; the restored text then reads back as an edit of the user.
    FEdit.setText(visits.last());
    return true;
}

bool LineEditAdapter::isEnabled() const {
    return FEdit.isEnabled();
}

void LineEditAdapter::setEnabled(bool value) {
    FEdit.setEnabled(value);
}

namespace {

QString documentText(const QTextDocument& document) {
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

PlainTextAdapter::PlainTextAdapter(QPlainTextEdit& edit)
    : FEdit(edit), FDocuments(new QObject(&edit)), FScratch(newDocument(edit.toPlainText())) {
    show(FScratch, edit.toPlainText());
}

QString PlainTextAdapter::rawText(const QPlainTextEdit& edit) {
    return documentText(*edit.document());
}

QString PlainTextAdapter::textOf(const Shown& shown) {
    const QString text = documentText(*shown.document);
    return text == shown.shown ? shown.given : text;
}

QTextDocument* PlainTextAdapter::newDocument(const QString& value) {
    auto* document = new QTextDocument(FDocuments);
    // The plain-text layout is required before the document can be given to a QPlainTextEdit.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setPlainText(value);
    return document;
}

void PlainTextAdapter::show(QTextDocument* document, const QString& value) {
    // The document is swapped only when it differs. A new document is given the memo's font first.
    if (FEdit.document() != document) {
        document->setDefaultFont(FEdit.font());
        FEdit.setDocument(document);
    }
    // The shown text is read back once the document holds it, so textOf can later tell whether the
    // user changed it.
    FCurrent = {document, value, documentText(*document)};
}

void PlainTextAdapter::showText(const QString& value, const QString& historyKey) {
    Shown& kept = FHistories[historyKey];
    // Back to an item whose text is as it was left: its document with its undo history. A text
    // changed elsewhere since (a reload, another tool) starts afresh.
    QTextDocument* stale = nullptr;
    if (!kept.document || textOf(kept) != value) {
        stale = kept.document;
        kept.document = newDocument(value);
    }
    show(kept.document, value);
    kept = FCurrent;
    // The stale document may be the one the editor showed, so it goes only once the editor has let
    // go of it.
    delete stale;
}

void PlainTextAdapter::forgetHistories() {
    setText(QString());
    // setText first puts the memo on the scratch document, so none of the documents deleted below
    // is still in the editor.
    for (const Shown& kept : std::as_const(FHistories))
        delete kept.document;
    FHistories.clear();
}

QString PlainTextAdapter::text() const {
    return textOf(FCurrent);
}

void PlainTextAdapter::setText(const QString& value) {
    FScratch->setPlainText(value);
    show(FScratch, value);
}

bool PlainTextAdapter::isEnabled() const {
    return FEdit.isEnabled();
}

void PlainTextAdapter::setEnabled(bool value) {
    FEdit.setEnabled(value);
}
