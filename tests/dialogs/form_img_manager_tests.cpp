/*
 * Tests the images manager dialog, working on an open project's image table. The fixture's
 * picture() writes a small PNG into the project folder. addImage() inserts records into the
 * database before shown() calls setupForm, which loads the list. shown() also counts each
 * onProjectChanged call in changes. storedAltText() and storedImages() read the database back, so
 * each test can check what the dialog wrote. The expected ids show records numbered 1, 2, 3 in the
 * order they are added.
 */
#include "app/dialogs/form_img_manager.h"
#include "open_project_fixture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class ImageManagerTest : public OpenProjectTest {
protected:
    // A picture file of a few pixels in the test folder.
    QString picture(const QString& name) {
        // A few red pixels are enough for the file to decode as a real image, and a failed save
        // fails the test.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Registers images through the database before the window loads its list.
    void addImage(const QString& path, const QString& altText = {}) {
        // The record's title is the file name without its folder.
        session.database().images().insert(path, QFileInfo(path).fileName(), altText);
    }

    TFormImgManager& shown() {
        manager.setupForm(session.database(), folder.path());
        // The counter is attached after setupForm, so it counts only changes made by the test's
        // actions.
        manager.onProjectChanged = [this] { ++changes; };
        manager.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&manager));
        return manager;
    }

    void selectRow(int row) {
        // ClearAndSelect leaves exactly one row selected, as a user's click does.
        manager.ListViewImages->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }

    QString storedAltText(int id) {
        for (const ImageRecord& image : session.database().images().all())
            if (image.id == id)
                return image.altText;
        // No test expects "<no image>" as alt text, so a missing record fails the comparison
        // instead of matching an empty text.
        return QStringLiteral("<no image>");
    }

    int storedImages() { return static_cast<int>(session.database().images().all().size()); }

    TFormImgManager manager{dialogs};
    int changes = 0;
};

// With no images, OK is enabled, nothing is selected (-1) and accepting is allowed.
TEST_F(ImageManagerTest, projectWithoutImages_showsAnEmptyListAndOkInsertsNothing) {
    TFormImgManager& m = shown();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Images manager"));
    EXPECT_EQ(m.ListViewImages->count(), 0);
    EXPECT_TRUE(m.btnOk->isEnabled());
    EXPECT_EQ(m.SelectedImageID(), -1);
    QTest::mouseClick(m.btnOk, Qt::LeftButton);
    EXPECT_EQ(m.result(), QDialog::Accepted);
}

// Add offers a chooser whose filter starts with "Images (" and includes *.png. The chosen file
// becomes row 1, selected and displayed, and is stored as record 2 with one change reported. OK
// then returns id 2.
TEST_F(ImageManagerTest, add_offersImagesListsTheFileSelectedSoOkInsertsIt) {
    addImage(picture(QStringLiteral("first.png")));
    TFormImgManager& m = shown();
    dialogs.fileNames = {picture(QStringLiteral("Shot.PNG"))};
    QTest::mouseClick(m.btnAdd, Qt::LeftButton);
    EXPECT_TRUE(dialogs.chooserFilter.startsWith(QStringLiteral("Images (")));
    EXPECT_TRUE(dialogs.chooserFilter.contains(QStringLiteral("*.png")));
    ASSERT_EQ(m.ListViewImages->count(), 2);
    EXPECT_EQ(m.ListViewImages->item(1)->text(), QStringLiteral("Shot.PNG"));
    ASSERT_EQ(m.ListViewImages->selectedItems().size(), 1);
    EXPECT_EQ(m.ListViewImages->selectedItems().first()->text(), QStringLiteral("Shot.PNG"));
    EXPECT_FALSE(m.ImageViewer->pixmap().isNull());
    EXPECT_EQ(storedImages(), 2);
    EXPECT_EQ(changes, 1);
    QTest::mouseClick(m.btnOk, Qt::LeftButton);
    EXPECT_EQ(m.result(), QDialog::Accepted);
    EXPECT_EQ(m.SelectedImageID(), 2);
}

// A text file named .png and an empty .jpg are both refused by Add and by Replace. Each message
// names the file and gives a non-empty reason in parentheses, so the reason must hold at least one
// character. Nothing is stored or changed.
TEST_F(ImageManagerTest, fileThatIsNoPicture_isRefusedWithTheReasonForAddAndReplace) {
    addImage(picture(QStringLiteral("one.png")));
    QFile text(folder.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just words, no picture");
    text.close();
    QFile empty(folder.filePath(QStringLiteral("empty.jpg")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    TFormImgManager& m = shown();
    // A row is selected so that Replace has a record to work on.
    selectRow(0);
    for (const QString& file : {text.fileName(), empty.fileName()}) {
        dialogs.messages.clear();
        dialogs.fileNames = {file};
        QTest::mouseClick(m.btnAdd, Qt::LeftButton);
        dialogs.fileNames = {file};
        QTest::mouseClick(m.btnReplace, Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 2) << file.toStdString();
        for (const QString& message : dialogs.messages) {
            const QString start = QStringLiteral("Not an image this program can show: ") + file + " (";
            EXPECT_TRUE(message.startsWith(start) && message.endsWith(')') &&
                        message.size() > start.size() + 1)
                << "with the reader's reason: " << message.toStdString();
        }
    }
    EXPECT_EQ(storedImages(), 1);
    EXPECT_EQ(session.database().images().all().at(0).filename, folder.filePath(QStringLiteral("one.png")));
    EXPECT_EQ(changes, 0);
}

// The id field shows "img", the id and the lowercased extension: Two.PNG with id 2 gives img2.png.
TEST_F(ImageManagerTest, selection_showsTheImageItsIdFileAndAltText) {
    addImage(picture(QStringLiteral("one.png")), QStringLiteral("first"));
    addImage(picture(QStringLiteral("Two.PNG")), QStringLiteral("second"));
    TFormImgManager& m = shown();
    ASSERT_EQ(m.ListViewImages->count(), 2);
    selectRow(1);
    EXPECT_EQ(m.SelectedImageID(), 2);
    EXPECT_EQ(m.edImageID->text(), QStringLiteral("img2.png"));
    EXPECT_EQ(m.edSourceFile->text(), folder.filePath(QStringLiteral("Two.PNG")));
    EXPECT_EQ(m.edAltText->text(), QStringLiteral("second"));
    EXPECT_FALSE(m.ImageViewer->pixmap().isNull());
    EXPECT_TRUE(m.btnOk->isEnabled());
}

// Return in the alt-text field stores the text, quotes included, without accepting the dialog.
// Storing the same text again does not count as a change.
TEST_F(ImageManagerTest, enterInAltText_storesItAndKeepsTheWindowOpen) {
    addImage(picture(QStringLiteral("one.png")), QStringLiteral("first"));
    TFormImgManager& m = shown();
    selectRow(0);
    m.edAltText->setFocus();
    m.edAltText->setText(QStringLiteral("a \"quoted\" title"));
    QTest::keyClick(m.edAltText, Qt::Key_Return);
    EXPECT_EQ(storedAltText(1), QStringLiteral("a \"quoted\" title"));
    EXPECT_TRUE(m.isVisible());
    EXPECT_NE(m.result(), QDialog::Accepted);
    EXPECT_EQ(changes, 1);
    // The same text again changes nothing.
    QTest::keyClick(m.edAltText, Qt::Key_Return);
    EXPECT_EQ(changes, 1);
}

// Moving to another row stores the alt text typed for the image shown before. Add stores it too,
// before the new image (id 3) is selected. Going back to row 0 shows the stored text again.
TEST_F(ImageManagerTest, altTextTyped_isStoredForTheDisplayedImageWhenAnotherIsSelectedOrTheListReloads) {
    addImage(picture(QStringLiteral("one.png")), QStringLiteral("first"));
    addImage(picture(QStringLiteral("two.png")), QStringLiteral("second"));
    TFormImgManager& m = shown();
    selectRow(0);
    m.edAltText->setText(QStringLiteral("title"));
    selectRow(1);
    EXPECT_EQ(storedAltText(1), QStringLiteral("title"));
    EXPECT_EQ(storedAltText(2), QStringLiteral("second"));
    EXPECT_EQ(m.edAltText->text(), QStringLiteral("second"));

    m.edAltText->setText(QStringLiteral("changed before Add"));
    dialogs.fileNames = {picture(QStringLiteral("three.png"))};
    QTest::mouseClick(m.btnAdd, Qt::LeftButton);
    EXPECT_EQ(storedAltText(2), QStringLiteral("changed before Add"));
    EXPECT_EQ(m.SelectedImageID(), 3);
    // Selecting the first image again shows what was stored for it.
    selectRow(0);
    EXPECT_EQ(m.edAltText->text(), QStringLiteral("title"));
}

// OK hands the typed alt text over through formImageAltText but leaves the database unchanged.
TEST_F(ImageManagerTest, altTextTypedThenOk_handsItOverWithoutStoringIt) {
    addImage(picture(QStringLiteral("one.png")), QStringLiteral("stored"));
    TFormImgManager& m = shown();
    selectRow(0);
    m.edAltText->setText(QStringLiteral("typed"));
    QTest::mouseClick(m.btnOk, Qt::LeftButton);
    EXPECT_EQ(m.result(), QDialog::Accepted);
    EXPECT_EQ(m.SelectedImageID(), 1);
    EXPECT_EQ(m.formImageAltText(), QStringLiteral("typed"));
    EXPECT_EQ(storedAltText(1), QStringLiteral("stored"));
}

TEST_F(ImageManagerTest, delete_asksWithTheTitleAndYesRemovesTheImage) {
    // The file name holds markup and an ampersand, and the question must quote it as it is.
    addImage(picture(QStringLiteral("<i>one & two<i>.png")));
    TFormImgManager& m = shown();
    selectRow(0);
    // The answers are used in order: the first No keeps the image, the second Yes removes it.
    dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};
    QTest::mouseClick(m.btnDelete, Qt::LeftButton);
    EXPECT_EQ(dialogs.questions,
              QStringList{QStringLiteral("Do you really want to delete \"<i>one & two<i>.png\"?")});
    EXPECT_EQ(m.ListViewImages->count(), 1);
    EXPECT_EQ(storedImages(), 1);

    QTest::mouseClick(m.btnDelete, Qt::LeftButton);
    // After the last image is deleted, OK is disabled, unlike the empty project at the start,
    // where OK was enabled. Only the confirmed delete counts as a change.
    EXPECT_EQ(m.ListViewImages->count(), 0);
    EXPECT_EQ(storedImages(), 0);
    EXPECT_EQ(m.SelectedImageID(), -1);
    EXPECT_FALSE(m.btnOk->isEnabled());
    EXPECT_TRUE(m.ImageViewer->pixmap().isNull());
    EXPECT_EQ(changes, 1);
    // The file on disk stays.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("<i>one & two<i>.png"))));
}

// A record whose file does not exist still shows its id, path and alt text, with an empty picture
// and OK enabled.
TEST_F(ImageManagerTest, missingFile_showsItsOwnRecordWithAnEmptyPicture) {
    addImage(picture(QStringLiteral("one.png")), QStringLiteral("here"));
    addImage(folder.filePath(QStringLiteral("gone.jpg")), QStringLiteral("missing"));
    TFormImgManager& m = shown();
    selectRow(0);
    ASSERT_FALSE(m.ImageViewer->pixmap().isNull());
    selectRow(1);
    EXPECT_TRUE(m.ImageViewer->pixmap().isNull());
    EXPECT_EQ(m.SelectedImageID(), 2);
    EXPECT_EQ(m.edImageID->text(), QStringLiteral("img2.jpg"));
    EXPECT_EQ(m.edSourceFile->text(), folder.filePath(QStringLiteral("gone.jpg")));
    EXPECT_EQ(m.edAltText->text(), QStringLiteral("missing"));
    EXPECT_TRUE(m.btnOk->isEnabled());
}

// Replace keeps id 1 and stores the new file name as both filename and title. The list row keeps
// showing old.png, and one change is reported.
TEST_F(ImageManagerTest, replace_pointsTheRecordAtTheNewFileAndKeepsTheCaption) {
    addImage(picture(QStringLiteral("old.png")));
    const QString replacement = picture(QStringLiteral("new.gif.png"));
    TFormImgManager& m = shown();
    selectRow(0);
    dialogs.fileNames = {replacement};
    QTest::mouseClick(m.btnReplace, Qt::LeftButton);
    EXPECT_EQ(m.edSourceFile->text(), replacement);
    EXPECT_EQ(m.ListViewImages->item(0)->text(), QStringLiteral("old.png"));
    const ImageRecord image = session.database().images().all().at(0);
    EXPECT_EQ(image.id, 1);
    EXPECT_EQ(image.filename, QStringLiteral("new.gif.png"));
    EXPECT_EQ(image.title, QStringLiteral("new.gif.png"));
    EXPECT_EQ(changes, 1);
}

// A file inside the project folder is stored relative to that folder, and a file outside it keeps
// its absolute path.
TEST_F(ImageManagerTest, imagesBelowTheProjectFolder_areStoredRelativeToItOthersAbsolute) {
    QDir(folder.path()).mkdir(QStringLiteral("images"));
    const QString inside = picture(QStringLiteral("images/inside.png"));
    QTemporaryDir elsewhere;
    // A second temporary folder gives a file that lies outside the project folder.
    QImage(4, 4, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("outside.png")), "PNG");
    const QString outside = elsewhere.filePath(QStringLiteral("outside.png"));
    TFormImgManager& m = shown();
    for (const QString& file : {inside, outside}) {
        dialogs.fileNames = {file};
        QTest::mouseClick(m.btnAdd, Qt::LeftButton);
    }
    const std::vector<ImageRecord> images = session.database().images().all();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].filename, QStringLiteral("images/inside.png"));
    EXPECT_EQ(images[1].filename, outside);
    // The stored relative path is shown and loaded from the project's folder.
    selectRow(0);
    EXPECT_EQ(m.edSourceFile->text(), inside);
    EXPECT_FALSE(m.ImageViewer->pixmap().isNull());
    // Replacing an image with a file from outside stores that file's absolute path.
    dialogs.fileNames = {outside};
    QTest::mouseClick(m.btnReplace, Qt::LeftButton);
    EXPECT_EQ(session.database().images().all().at(0).filename, outside);
}

} // namespace
