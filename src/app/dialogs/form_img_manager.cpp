/*
 * Lets the user browse the images in formDB, preview them, edit their alternative text, and add,
 * replace or delete them. Each list entry caches id, title, alternative text and stored file in
 * item data roles, so a selection is read back from the entry without querying the database.
 * FDisplayed holds the record on show, and etalonAltText holds its text as last loaded or saved.
 * Edited text is written back when the selection changes, the list reloads, an image is deleted,
 * or Enter is pressed in the field. Every database change calls onProjectChanged, and the list is
 * loaded on first show, so formDB must be set before the dialog is shown.
 */
#include "app/dialogs/form_img_manager.h"

#include "app/access_keys.h"
#include "app/dialog_service.h"
#include "app/dialogs/guarded_action.h"
#include "project/engine_database.h"
#include "project/image_paths.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// What an entry of the list carries besides its caption, which keeps the title it was loaded
// with even after Replace.
enum ImageRole { IdRole = Qt::UserRole, TitleRole, AltTextRole, SourceFileRole };

// Makes the fixed-width buttons of the top and bottom strips. The hint becomes the tooltip, and OK
// and Cancel pass an empty one.
QPushButton* stripButton(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    button->setFixedWidth(90);
    // No default button: Enter in the alternative text saves it and must not close the window.
    button->setAutoDefault(false);
    return button;
}

// Every kind of picture the program can show, for the file chooser.
QString imageFilter() {
    // Builds one pattern per format that QImageReader reports. If only png and jpg were readable,
    // the result would be "Images (*.png *.jpg);;All files (*)".
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Images (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(");;All files (*)");
}

// A linear search on the id cached in IdRole. It returns null when no entry has that id.
QListWidgetItem* entryOf(QListWidget& list, int id) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(IdRole).toInt() == id)
            return list.item(row);
    return nullptr;
}

} // namespace

TFormImgManager::TFormImgManager(DialogService& dialogs, QWidget* parent)
    : QDialog(parent), FDialogs(dialogs) {
    setObjectName(QStringLiteral("TFormImgManager"));
    setWindowTitle(QStringLiteral("Images manager"));
    resize(601, 614);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QWidget(this);
    top->setFixedHeight(49);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(5, 5, 5, 5);
    btnAdd = stripButton(QStringLiteral("Add"), QStringLiteral("Add image from file"), top);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnReplace = stripButton(QStringLiteral("Replace"), QStringLiteral("Replace selected image"), top);
    btnReplace->setObjectName(QStringLiteral("btnReplace"));
    btnDelete = stripButton(QStringLiteral("Delete"), QStringLiteral("Delete selected image"), top);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    for (QPushButton* button : {btnAdd, btnReplace, btnDelete})
        topLayout->addWidget(button);
    topLayout->addStretch();
    layout->addWidget(top);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(8);
    splitter->setChildrenCollapsible(false);
    ListViewImages = new QListWidget(splitter);
    ListViewImages->setObjectName(QStringLiteral("ListViewImages"));
    ListViewImages->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(5, 5, 5, 5);
    ImageViewer = new QLabel(right);
    ImageViewer->setObjectName(QStringLiteral("ImageViewer"));
    ImageViewer->setAlignment(Qt::AlignCenter);
    ImageViewer->setMinimumSize(100, 100);
    // The Ignored policy keeps a large pixmap from forcing the pane wider. fitPicture scales the
    // picture to the room the label gets instead.
    ImageViewer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ImageViewer->setFrameShape(QFrame::StyledPanel);
    rightLayout->addWidget(ImageViewer, 1);
    auto addField = [this, right, rightLayout](const QString& caption, const QString& name) {
        auto* label = new QLabel(caption, right);
        auto* edit = new QLineEdit(right);
        edit->setObjectName(name);
        label->setBuddy(edit);
        rightLayout->addWidget(label);
        rightLayout->addWidget(edit);
        return edit;
    };
    edImageID = addField(QStringLiteral("Image ID"), QStringLiteral("edImageID"));
    // ID and source file are derived from the record, so only the alternative text can be edited.
    edImageID->setReadOnly(true);
    edSourceFile = addField(QStringLiteral("Source file"), QStringLiteral("edSourceFile"));
    edSourceFile->setReadOnly(true);
    edAltText = addField(QStringLiteral("Alternative text"), QStringLiteral("edAltText"));
    splitter->addWidget(ListViewImages);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    // Splits the initial width of 601: 353 goes to the details, 8 to the handle, and the remaining
    // 240 to the list.
    splitter->setSizes({601 - 353 - 8, 353});
    layout->addWidget(splitter, 1);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(46);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(5, 5, 5, 5);
    btnOk = stripButton(QStringLiteral("OK"), QString(), bottom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = stripButton(QStringLiteral("Cancel"), QString(), bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottomLayout->addStretch();
    bottomLayout->addWidget(btnOk);
    bottomLayout->addWidget(btnCancel);
    layout->addWidget(bottom);

    // Turns a member action into a slot that runs it through runGuarded, with the dialog service
    // and this dialog.
    auto guarded = [this](void (TFormImgManager::*action)()) {
        return [this, action] { runGuarded(FDialogs, this, [this, action] { (this->*action)(); }); };
    };
    connect(btnAdd, &QPushButton::clicked, this, guarded(&TFormImgManager::actInsertImageExecute));
    connect(btnReplace, &QPushButton::clicked, this, guarded(&TFormImgManager::actReplaceImageExecute));
    connect(btnDelete, &QPushButton::clicked, this, guarded(&TFormImgManager::actDeleteImageExecute));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edAltText, &QLineEdit::returnPressed, this, guarded(&TFormImgManager::actSaveImageMeta));
    // Clicking the entry that is already selected emits no selection change. The itemClicked
    // connection still saves pending text and redraws the details.
    connect(ListViewImages, &QListWidget::itemSelectionChanged, this,
            guarded(&TFormImgManager::showSelection));
    connect(ListViewImages, &QListWidget::itemClicked, this, guarded(&TFormImgManager::showSelection));
    assignAccessKeys(*this);
}

void TFormImgManager::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Loads only on the first show, so a formDB set after construction is used, and later shows
    // keep the current list.
    if (firstRun) {
        firstRun = false;
        loadImages();
    }
}

void TFormImgManager::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Rescales the preview to the viewer's new room.
    fitPicture();
}

QString TFormImgManager::formImageAltText() const {
    return edAltText->text();
}

std::optional<TImageInfo> TFormImgManager::selectedRecord() const {
    const QList<QListWidgetItem*> selected = ListViewImages->selectedItems();
    // An entry without an id counts as no selection.
    if (selected.isEmpty() || !selected.first()->data(IdRole).isValid())
        return std::nullopt;
    const QListWidgetItem* entry = selected.first();
    return TImageInfo{entry->data(IdRole).toInt(), entry->data(TitleRole).toString(),
                      entry->data(AltTextRole).toString(), entry->data(SourceFileRole).toString()};
}

void TFormImgManager::loadImages() {
    // releaseDisplayed saves pending text for the shown image before the entries it refers to are
    // cleared.
    releaseDisplayed();
    FSelectedImageID = -1;
    clearDetails();
    // Blocks signals so that clearing and refilling do not run showSelection partway through. The
    // blocker lasts until the function returns.
    const QSignalBlocker blocker(ListViewImages);
    ListViewImages->clear();
    if (!formDB)
        return;
    for (const ImageRecord& image : formDB->images().all()) {
        auto* entry = new QListWidgetItem(image.title, ListViewImages);
        entry->setData(IdRole, image.id);
        entry->setData(TitleRole, image.title);
        entry->setData(AltTextRole, image.altText);
        entry->setData(SourceFileRole, image.filename);
    }
}

void TFormImgManager::showSelection() {
    // The previous image's edited text is saved before FDisplayed is replaced. OK stays disabled
    // unless a record with a positive id ends up shown.
    actSaveImageMeta();
    btnOk->setEnabled(false);
    FSelectedImageID = -1;
    FDisplayed = selectedRecord();
    if (!FDisplayed) {
        clearDetails();
        return;
    }
    FSelectedImageID = FDisplayed->id;
    // A missing file leaves the picture empty; the fields still describe this image.
    const QString file = imageFile(FDisplayed->sourceFile);
    showPicture(file);
    etalonAltText = FDisplayed->altText;
    edAltText->setText(etalonAltText);
    // The name the image gets in an export.
    const QString suffix = QFileInfo(FDisplayed->sourceFile).suffix().toLower();
    // For example, id 7 with "Photo.JPG" gives "img7.jpg", and a file without an extension gives
    // "img7".
    edImageID->setText(QStringLiteral("img") + QString::number(FDisplayed->id) +
                       (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    edSourceFile->setText(file);
    btnOk->setEnabled(FSelectedImageID > 0);
}

void TFormImgManager::showPicture(const QString& fileName) {
    // An empty or missing file name gives a null pixmap, which fitPicture shows as an empty
    // viewer.
    FPicture = !fileName.isEmpty() && QFileInfo::exists(fileName) ? QPixmap(fileName) : QPixmap();
    fitPicture();
}

void TFormImgManager::fitPicture() {
    if (FPicture.isNull()) {
        ImageViewer->clear();
        return;
    }
    const QSize room = ImageViewer->contentsRect().size();
    // The picture is shown at its own size when both sides fit; otherwise it is scaled down
    // keeping its aspect ratio. In a 400×400 room, an 800×300 picture becomes 400×150, while a
    // 200×100 picture stays as it is.
    ImageViewer->setPixmap(FPicture.size().boundedTo(room) == FPicture.size()
                               ? FPicture
                               : FPicture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFormImgManager::clearDetails() {
    showPicture(QString());
    for (QLineEdit* edit : {edImageID, edSourceFile, edAltText})
        edit->clear();
    // With the reference text cleared, the emptied field compares equal to it, so no save follows
    // a cleared view.
    etalonAltText.clear();
}

void TFormImgManager::actSaveImageMeta() {
    // Nothing is written without a shown image or a database, or when the text still equals the
    // one last loaded or saved.
    if (!FDisplayed || !formDB || edAltText->text() == etalonAltText)
        return;
    const QString altText = edAltText->text();
    // The shown record, the reference text and the cached entry are kept in step with the
    // database, so selecting the image again shows the new text without a reload.
    FDisplayed->altText = altText;
    etalonAltText = altText;
    if (QListWidgetItem* entry = entryOf(*ListViewImages, FDisplayed->id))
        entry->setData(AltTextRole, altText);
    formDB->images().updateAltText(FDisplayed->id, altText);
    projectChanged();
}

void TFormImgManager::releaseDisplayed() {
    actSaveImageMeta();
    FDisplayed.reset();
}

void TFormImgManager::actInsertImageExecute() {
    if (!formDB)
        return;
    // chooseImage gives an empty name both for a cancelled chooser and for a file it refused.
    const QString fileName = chooseImage(QStringLiteral("Add image"), QString());
    if (fileName.isEmpty())
        return;
    showPicture(QString());
    // The path is stored as storedImagePath gives it for FProjectFolder. The file name becomes the
    // title, and the alternative text starts empty.
    const int id = formDB->images().insert(storedImagePath(fileName, FProjectFolder),
                                           QFileInfo(fileName).fileName(), QString());
    projectChanged();
    // Reloads the list so that the new entry appears, then finds it by the id that insert
    // returned.
    loadImages();
    // Selected at once, so OK inserts the image just added.
    if (QListWidgetItem* entry = entryOf(*ListViewImages, id)) {
        ListViewImages->setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
        ListViewImages->scrollToItem(entry);
    }
}

QString TFormImgManager::chooseImage(const QString& caption, const QString& folder) {
    const QString fileName = FDialogs.openFileName(this, caption, folder, imageFilter());
    if (fileName.isEmpty())
        return {};
    QImageReader reader(fileName);
    // The whole image is decoded, not only its header, so a file that cannot be read is refused
    // with the reader's own error text.
    if (reader.read().isNull()) {
        FDialogs.showMessage(this, QStringLiteral("Not an image this program can show: ") + fileName +
                                       QStringLiteral(" (") + reader.errorString() + QLatin1Char(')'));
        return {};
    }
    return fileName;
}

void TFormImgManager::actReplaceImageExecute() {
    const std::optional<TImageInfo> record = selectedRecord();
    if (!record || !formDB)
        return;
    const QString fileName =
        chooseImage(QStringLiteral("Replace image"), QFileInfo(imageFile(record->sourceFile)).absolutePath());
    if (fileName.isEmpty())
        return;
    // The entry keeps its caption until the list is loaded again; its record follows the file.
    const QString stored = storedImagePath(fileName, FProjectFolder);
    QListWidgetItem* entry = entryOf(*ListViewImages, record->id);
    entry->setData(SourceFileRole, stored);
    entry->setData(TitleRole, QFileInfo(fileName).fileName());
    // showSelection afterwards saves any pending alternative text and redraws the preview and
    // fields from the updated entry.
    formDB->images().updateFile(record->id, stored, QFileInfo(fileName).fileName());
    projectChanged();
    showSelection();
}

void TFormImgManager::actDeleteImageExecute() {
    const std::optional<TImageInfo> record = selectedRecord();
    if (!record || !formDB)
        return;
    const QString question = QStringLiteral("Do you really want to delete \"%1\"?").arg(record->title);
    // Any answer other than Yes leaves the image in place.
    if (FDialogs.ask(this, question, false) != DialogAnswer::Yes)
        return;
    // Pending text is saved and FDisplayed is dropped before the record is removed, so the save at
    // the start of showSelection has nothing to write for the deleted id.
    releaseDisplayed();
    formDB->images().remove(record->id);
    projectChanged();
    {
        // With signals blocked during the delete and the clear, showSelection runs once
        // afterwards, finds no selection and clears the details.
        const QSignalBlocker blocker(ListViewImages);
        delete entryOf(*ListViewImages, record->id);
        ListViewImages->clearSelection();
    }
    showSelection();
}

QString TFormImgManager::imageFile(const QString& storedPath) const {
    // Turns a stored path back into a file name using FProjectFolder, the reverse direction of
    // storedImagePath in the add and replace actions.
    return resolveImagePath(storedPath, FProjectFolder);
}

void TFormImgManager::projectChanged() {
    // onProjectChanged is optional, and an empty callback is skipped.
    if (onProjectChanged)
        onProjectChanged();
}
