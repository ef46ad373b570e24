#pragma once
// Every modal question, message, file chooser and dialog of the program goes through this
// interface, so that tests script the answers. Texts are always shown as plain text: titles and
// file names come from the user and must never be read as markup.

#include "settings/message_sink.h"

#include <QString>

class QDialog;
class QWidget;

enum class DialogAnswer { Yes, No, Cancel };

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // A warning with Yes and No, and Cancel when withCancel; closing the box counts as Cancel
    // (No without Cancel).
    virtual DialogAnswer ask(QWidget* parent, const QString& text, bool withCancel) = 0;
    // An empty result means the chooser was cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;
    // Runs a dialog modally and returns its result code.
    virtual int execDialog(QDialog& dialog) = 0;
};

// The real boxes and choosers of the desktop.
class QtDialogService : public DialogService {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    DialogAnswer ask(QWidget* parent, const QString& text, bool withCancel) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter, const QString& defaultSuffix) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    int execDialog(QDialog& dialog) override;
};

// Core code's messages, shown as message boxes over a window (not owned).
class DialogMessageSink : public MessageSink {
public:
    DialogMessageSink(DialogService& dialogs, QWidget* parent) : FDialogs(dialogs), FParent(parent) {}
    void showMessage(const QString& text) override { FDialogs.showMessage(FParent, text); }

private:
    DialogService& FDialogs;
    QWidget* FParent;
};
