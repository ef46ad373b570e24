/*
 * Implements DialogService with Qt's modal message boxes and file choosers. Each call blocks until
 * the user closes the box, and returns the answer or the chosen path.
 */
#include "app/dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

void QtDialogService::showMessage(QWidget* parent, const QString& text) {
    // The title is the application's display name. The plain text format stops any markup in the
    // text from being rendered.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

DialogAnswer QtDialogService::ask(QWidget* parent, const QString& text, bool withCancel) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Esc and closing the box press the escape button, so the result is Cancel when Cancel is
    // offered and No otherwise.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    default:
        // This covers any other result code, such as a box closed without pressing a button.
        return withCancel ? DialogAnswer::Cancel : DialogAnswer::No;
    }
}

QString QtDialogService::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtDialogService::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // A cancelled dialog, or one with no file selected, returns an empty string, which the
    // interface defines as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString QtDialogService::chooseFolder(QWidget* parent, const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

int QtDialogService::execDialog(QDialog& dialog) {
    return dialog.exec();
}
