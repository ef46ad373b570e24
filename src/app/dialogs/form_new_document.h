#pragma once
// The modal dialog that asks for the properties of a new project: title, description, default
// language, file name and copyright. The file chooser and the error box go through the dialog
// service (not owned); the caller reads the answer with DocumentProperties after OK, and may
// open the dialog again with what was typed (setDocumentProperties) when the creation fails.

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

    // The folder the file chooser starts in and a relative file name is taken in.
    void formDefaultFolder(const QString& Value) { FDefaultFolder = Value; }
    const QString& defaultFolder() const { return FDefaultFolder; }

    // Checks every field and that the file does not exist yet; errorMessage lists every problem,
    // one a line, and the first field with a problem takes the focus.
    bool isValidInput();
    const QString& errorMessage() const { return FerrorMessage; }

    TDocumentProperties DocumentProperties() const;
    void setDocumentProperties(const TDocumentProperties& properties);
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
    QWidget* fieldOf(DocumentField field) const;
    void btnFilenameClick();
    void btnOkClick();

    DialogService& FDialogs;
    QString FDefaultFolder;
    QString FerrorMessage;
};
