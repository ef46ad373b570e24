#pragma once
// The modal dialog that asks for the properties of a new project: title, description, default
// language, file name and copyright. The file chooser and the error box go through the dialog
// service (not owned); the caller reads the answer with DocumentProperties after OK.

#include "project/document_properties.h"

#include <QDialog>

class DialogService;
class QComboBox;
class QLineEdit;
class QPushButton;

class TFormNewDocument : public QDialog {
    Q_OBJECT
public:
    TFormNewDocument(DialogService& dialogs, QWidget* parent = nullptr);

    // The folder the file chooser starts in.
    void formDefaultFolder(const QString& Value) { FDefaultFolder = Value; }
    const QString& defaultFolder() const { return FDefaultFolder; }

    // Runs the checks in their fixed order; the last failing check's text is kept in errorMessage.
    bool isValidInput();
    const QString& errorMessage() const { return FerrorMessage; }

    TDocumentProperties DocumentProperties() const;
    QString projectFilename() const;
    // The id of the chosen language, 0 while none is chosen.
    int projectLanguage() const;

    QLineEdit* edTitle = nullptr;
    QLineEdit* edDescription = nullptr;
    QComboBox* edDefLanguage = nullptr;
    QLineEdit* edFilename = nullptr;
    QPushButton* btnFilename = nullptr;
    QLineEdit* edCopyright = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void btnFilenameClick();
    void btnOkClick();

    DialogService& FDialogs;
    QString FDefaultFolder;
    QString FerrorMessage;
};
