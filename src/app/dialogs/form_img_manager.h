#pragma once
// The image manager: lists the images the project refers to, shows one with its id and file,
// edits its alternative text, adds, replaces and deletes images, and returns the image the user
// picked for insertion (an image just added is picked). Only files that read as pictures are
// taken. Every change reaches the project's working copy at once and is reported
// through onProjectChanged. An image in the project's folder or below it is stored relative to
// that folder, so the project can move with its images. The database and the dialog service are
// not owned.

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <optional>

class DialogService;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TEngineDatabase;

// One image of the project as a list entry knows it.
struct TImageInfo {
    int id = 0;
    QString title;
    QString altText;
    // As stored: relative to the project's folder or absolute.
    QString sourceFile;
};

class TFormImgManager : public QDialog {
    Q_OBJECT
public:
    explicit TFormImgManager(DialogService& dialogs, QWidget* parent = nullptr);

    // projectFolder is the folder of the project file: stored relative paths are taken in it.
    void setupForm(TEngineDatabase& dbManager, const QString& projectFolder) {
        formDB = &dbManager;
        FProjectFolder = projectFolder;
    }
    // Runs after every change of the project's images or alternative texts.
    std::function<void()> onProjectChanged;

    // The id of the displayed image, -1 when none.
    int SelectedImageID() const { return FSelectedImageID; }
    QString formImageAltText() const;

    void loadImages();
    void showSelection();
    void actSaveImageMeta();
    void actInsertImageExecute();
    void actReplaceImageExecute();
    void actDeleteImageExecute();

    QPushButton* btnAdd = nullptr;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnDelete = nullptr;
    QListWidget* ListViewImages = nullptr;
    QLabel* ImageViewer = nullptr;
    QLineEdit* edImageID = nullptr;
    QLineEdit* edSourceFile = nullptr;
    QLineEdit* edAltText = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The record of the selected entry; empty when no entry is selected.
    std::optional<TImageInfo> selectedRecord() const;
    // Saves the displayed image's alternative text, then forgets the image.
    void releaseDisplayed();
    // Empties the picture and the fields when no image is displayed.
    void clearDetails();
    void showPicture(const QString& fileName);
    void fitPicture();
    void projectChanged();
    // A file the user picks that the program can show as a picture; empty when cancelled or
    // refused (with the reason shown).
    QString chooseImage(const QString& caption, const QString& folder);
    // The absolute path of a stored image path.
    QString imageFile(const QString& storedPath) const;

    DialogService& FDialogs;
    TEngineDatabase* formDB = nullptr;
    QString FProjectFolder;
    // The displayed image, kept as a copy: the list entries may be rebuilt meanwhile.
    std::optional<TImageInfo> FDisplayed;
    QPixmap FPicture;
    int FSelectedImageID = -1;
    QString etalonAltText;
    bool firstRun = true;
};
