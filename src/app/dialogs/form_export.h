#pragma once
// The modal export dialog: output folder, colour style picked by clicking its picture, and three
// switches. It starts from the same defaults every time; the default folder is made when the
// dialog is set up, even if the export is then cancelled. The folder chooser and the error box
// go through the dialog service (not owned).

#include "export/export_data.h"

#include <QDialog>

class DialogService;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormExport : public QDialog {
    Q_OBJECT
public:
    TFormExport(DialogService& dialogs, QWidget* parent = nullptr);

    // docFile: the project's file name; its name without the last extension names the folder.
    void setupForm(const QString& docFile);
    void initDefaultExportFolder();
    const QString& documentFilename() const { return FdocumentFilename; }
    static QString asPath(const QString& path);

    // Setting the style by code leaves the marker and the style caption alone: they follow clicks.
    int idExportStyle() const { return FidExportStyle; }
    void setIdExportStyle(int value);

    const QString& errorMessage() const { return FerrorMessage; }
    TExportData ExportData() const;

    QComboBox* cbFormat = nullptr; // single page or website
    QLineEdit* edFolder = nullptr;
    QPushButton* btnChooseFolder = nullptr;
    QLabel* lblStyle = nullptr;
    QLabel* lblSafeMode = nullptr;
    QLabel* ImageLight = nullptr;
    QLabel* ImageDark = nullptr;
    QLabel* ImageGray = nullptr;
    QLabel* ImageBlue = nullptr;
    QWidget* selectionMarker = nullptr;
    QCheckBox* cbPreviewAfterExport = nullptr;
    QCheckBox* cbIncludeCSS = nullptr;
    QCheckBox* cbAddLanguagesLinks = nullptr;
    QCheckBox* cbFollowReaderTheme = nullptr; // website only
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    // What a click on a picture does; any other sender is ignored.
    void ImageLightClick(QObject* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* createPicture(int idStyle, const QString& resource);
    void btnChooseFolderClick();
    void btnOkClick();
    // Each format offers only the switches it honours.
    void formatChanged();

    DialogService& FDialogs;
    QWidget* FStyleRow = nullptr;
    int FidExportStyle = styleLight;
    QString FdocumentFilename;
    QString FerrorMessage;
    bool updatingClick = false;
};
