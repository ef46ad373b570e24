#include "app/dialogs/form_export.h"
#include "app/gui_test_support.h"
#include "settings/app_paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dialog over a private portable folder, so the default export folder lands inside it.
class ExportDialogTest : public ::testing::Test, public WithApplication {
protected:
    ExportDialogTest() {
        QFile marker(folder.filePath(QStringLiteral("portable.ini")));
        marker.open(QIODevice::WriteOnly);
        overrideAppFolder(folder.path(), QStringLiteral("lexiweave"));
    }
    ~ExportDialogTest() override { overrideAppFolder(QString()); }

    TFormExport& shown(const QString& docFile = QStringLiteral("manual.lwdoc")) {
        dialog.setupForm(docFile);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        return dialog;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    TFormExport dialog{dialogs};
};

TEST_F(ExportDialogTest, opening_showsTheDefaultsAndMakesTheDefaultFolder) {
    TFormExport& d = shown();
    const QString expected = folder.path() + QStringLiteral("/export/manual/");
    EXPECT_EQ(d.edFolder->text(), expected);
    EXPECT_TRUE(QDir(expected).exists());
    EXPECT_EQ(d.documentFilename(), QStringLiteral("manual"));
    EXPECT_EQ(d.lblStyle->text(), QStringLiteral("Style"));
    EXPECT_FALSE(d.cbPreviewAfterExport->isChecked());
    EXPECT_FALSE(d.cbIncludeCSS->isChecked());
    EXPECT_TRUE(d.cbAddLanguagesLinks->isChecked());
    EXPECT_EQ(d.btnOk->text(), QStringLiteral("&Export")) << "with its access key";

    const TExportData data = d.ExportData();
    EXPECT_EQ(data.ExportStyle(), styleLight);
    EXPECT_EQ(data.StyleTitle(), QStringLiteral("Light"));
    EXPECT_EQ(data.FolderExport(), expected);
    EXPECT_TRUE(data.AddLanguagesLinks());
    EXPECT_FALSE(data.IncludeCssInHtml());
    EXPECT_FALSE(data.ShowAfterExport());
}

TEST_F(ExportDialogTest, pictures_showLightThenDarkWithGrayAndBlueHiddenAndTheMarkerBehindLight) {
    TFormExport& d = shown();
    for (QLabel* picture : {d.ImageLight, d.ImageDark, d.ImageGray, d.ImageBlue}) {
        ASSERT_FALSE(picture->pixmap().isNull()) << picture->objectName().toStdString();
        EXPECT_EQ(picture->size(), QSize(100, 120));
    }
    EXPECT_TRUE(d.ImageLight->isVisible());
    EXPECT_TRUE(d.ImageDark->isVisible());
    EXPECT_FALSE(d.ImageGray->isVisible());
    EXPECT_FALSE(d.ImageBlue->isVisible());
    EXPECT_LT(d.ImageLight->x(), d.ImageDark->x());
    EXPECT_EQ(d.selectionMarker->size(), QSize(110, 129));
    const QWidget* row = d.ImageLight->parentWidget();
    EXPECT_EQ(d.selectionMarker->x(), row->x() + d.ImageLight->x() - 3);
    // The light picture lies inside the marker's frame.
    const QRect light(row->pos() + d.ImageLight->pos(), d.ImageLight->size());
    EXPECT_TRUE(d.selectionMarker->geometry().contains(light));
}

TEST_F(ExportDialogTest, clickOnDark_movesTheMarkerAndNamesTheStyle) {
    TFormExport& d = shown();
    const int markerY = d.selectionMarker->y();
    QTest::mouseClick(d.ImageDark, Qt::LeftButton);
    EXPECT_EQ(d.selectionMarker->x(), d.ImageDark->parentWidget()->x() + d.ImageDark->x() - 3);
    EXPECT_EQ(d.selectionMarker->y(), markerY);
    EXPECT_EQ(d.lblStyle->text(), QStringLiteral("Style: Dark"));
    EXPECT_EQ(d.ExportData().ExportStyle(), styleDark);
    EXPECT_EQ(d.ExportData().StyleTitle(), QStringLiteral("Dark"));

    // Setting the style by code changes the record only.
    d.setIdExportStyle(styleBlue);
    EXPECT_EQ(d.lblStyle->text(), QStringLiteral("Style: Dark"));
    EXPECT_EQ(d.ExportData().StyleTitle(), QStringLiteral("Blue"));
    // Anything that is not a picture is no click on a style.
    d.ImageLightClick(d.btnOk);
    EXPECT_EQ(d.idExportStyle(), styleBlue);
}

TEST_F(ExportDialogTest, blankFolder_isRefusedAndSpacesAroundAFolderAreKept) {
    TFormExport& d = shown();
    d.edFolder->setText(QStringLiteral("   "));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export folder is empty.")});
    EXPECT_TRUE(d.isVisible());

    d.edFolder->setText(QStringLiteral(" /tmp/out "));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.ExportData().FolderExport(), QStringLiteral(" /tmp/out "));
}

TEST_F(ExportDialogTest, folderName_dropsOnlyTheLastExtension) {
    TFormExport& d = shown(QStringLiteral("a.b.lwdoc"));
    EXPECT_EQ(d.edFolder->text(), folder.path() + QStringLiteral("/export/a.b/"));
}

TEST_F(ExportDialogTest, folderChooser_replacesTheFolderOnlyWhenConfirmed) {
    TFormExport& d = shown();
    const QString before = d.edFolder->text();
    dialogs.fileNames = {QString(), QStringLiteral("/srv/site")};
    QTest::mouseClick(d.btnChooseFolder, Qt::LeftButton);
    EXPECT_EQ(d.edFolder->text(), before);
    QTest::mouseClick(d.btnChooseFolder, Qt::LeftButton);
    EXPECT_EQ(d.edFolder->text(), QStringLiteral("/srv/site"));
}

TEST_F(ExportDialogTest, format_singlePageByDefaultAndWebsiteOffersItsOwnSwitches) {
    TFormExport& d = shown();
    EXPECT_EQ(d.ExportData().Format(), ExportFormat::SinglePage);
    EXPECT_TRUE(d.cbIncludeCSS->isEnabled());
    EXPECT_FALSE(d.cbFollowReaderTheme->isEnabled());

    d.cbIncludeCSS->setChecked(true);
    d.cbFormat->setFocus();
    QTest::keyClick(d.cbFormat, Qt::Key_Down);
    EXPECT_FALSE(d.cbIncludeCSS->isEnabled());
    EXPECT_TRUE(d.cbFollowReaderTheme->isEnabled());
    d.cbFollowReaderTheme->setChecked(true);
    const TExportData data = d.ExportData();
    EXPECT_EQ(data.Format(), ExportFormat::Website);
    EXPECT_TRUE(data.FollowReaderColorScheme());
    EXPECT_FALSE(data.IncludeCssInHtml()); // the website keeps its style sheet in its own file
}

TEST_F(ExportDialogTest, withoutProject_noFolderIsMade) {
    shown(QString());
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("export"))).exists());
}

} // namespace
