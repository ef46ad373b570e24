#pragma once
// The modal export dialog: format, output folder, colour style chosen from a row of pictures
// (click or arrow keys) and the switches of the format. It starts from the choices given to it
// (those the project remembers) and offers the default export folder when none is given; it
// makes no folder itself. Languages not fully translated are named above the buttons; the author
// may export anyway. The folder chooser and the error box go through the dialog service (not
// owned).

#include "export/export_data.h"

#include <QDialog>

class DialogService;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StylePicker;

class TFormExport : public QDialog {
    Q_OBJECT
public:
    TFormExport(DialogService& dialogs, QWidget* parent = nullptr);

    // docFile: the project's file name; its name without the last extension names the folder.
    void setupForm(const QString& docFile);
    void initDefaultExportFolder();
    const QString& documentFilename() const { return FdocumentFilename; }
    static QString asPath(const QString& path);

    // Shows the choices (after setupForm); an empty folder keeps the default one.
    void setChoices(const TExportData& choices);
    // The choices as shown, each switch as it stands even where the format does not use it; the
    // folder is empty while it is the default one.
    TExportData choices() const;
    // One line per language that lacks translations; none hides the warning.
    void setTranslationGaps(const QStringList& gaps);

    // Setting the style by code leaves the picture row and the style caption alone: they follow
    // the user's choice.
    int idExportStyle() const { return FidExportStyle; }
    void setIdExportStyle(int value);

    const QString& errorMessage() const { return FerrorMessage; }
    // What the run gets: the choices, with the switches the format does not use turned off.
    TExportData ExportData() const;

    QComboBox* cbFormat = nullptr; // single page or website
    QLineEdit* edFolder = nullptr;
    QPushButton* btnChooseFolder = nullptr;
    QLabel* lblStyle = nullptr;
    QLabel* lblSafeMode = nullptr;
    StylePicker* stylePicker = nullptr;
    QCheckBox* cbPreviewAfterExport = nullptr;
    QCheckBox* cbIncludeCSS = nullptr;
    QCheckBox* cbAddLanguagesLinks = nullptr;
    QCheckBox* cbFollowReaderTheme = nullptr; // website only
    QLabel* lblTranslationGaps = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void styleChosen(int idStyle);
    void btnChooseFolderClick();
    void btnOkClick();
    // Each format offers only the switches it honours.
    void formatChanged();

    DialogService& FDialogs;
    int FidExportStyle = styleLight;
    QString FdocumentFilename;
    QString FDefaultFolder;
    QWidget* FGapsRow = nullptr;
    QString FerrorMessage;
};
