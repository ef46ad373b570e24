/*
 * Tests the export dialog TFormExport: its defaults, the row of style pictures, the choices it
 * hands back and the checks made on its folder. The fixture writes portable.ini into a temporary
 * folder and points the app folder there, so the default export folder lands in that temporary
 * folder. shown() calls setupForm with a document file name before showing the dialog, and the
 * dialog reads that name for its folder and title. ScriptedDialogs answers the dialog's file
 * choosers from a queue of file names and records the messages it would show, so no real dialog
 * opens.
 */
#include "app/dialogs/form_export.h"
#include "app/dialogs/style_picker.h"
#include "app/gui_test_support.h"
#include "settings/app_paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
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
    // The marker only has to exist. It stays empty and is closed when it goes out of scope at the
    // end of the constructor.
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
    // dialog is declared after dialogs, so it is built after the ScriptedDialogs it takes a
    // reference to.
    TFormExport dialog{dialogs};
};

// The default folder is the app folder, then /export/, then the document name without its
// extension, then a slash: manual.lwdoc gives <folder>/export/manual/. Opening the dialog must not
// create that folder.
TEST_F(ExportDialogTest, opening_showsTheDefaultsAndMakesNoFolder) {
    TFormExport& d = shown();
    const QString expected = folder.path() + QStringLiteral("/export/manual/");
    EXPECT_EQ(d.edFolder->text(), expected);
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("export"))).exists());
    EXPECT_EQ(d.documentFilename(), QStringLiteral("manual"));
    // The label keeps the '&' that marks its access key.
    EXPECT_EQ(d.lblStyle->text(), QStringLiteral("&Style: Light"));
    EXPECT_FALSE(d.cbPreviewAfterExport->isChecked());
    EXPECT_FALSE(d.cbIncludeCSS->isChecked());
    EXPECT_TRUE(d.cbAddLanguagesLinks->isChecked());
    EXPECT_FALSE(d.lblTranslationGaps->isVisible());
    EXPECT_EQ(d.btnOk->text(), QStringLiteral("&Export")) << "with its access key";

    // ExportData reports the same defaults the controls show.
    const TExportData data = d.ExportData();
    EXPECT_EQ(data.ExportStyle(), styleLight);
    EXPECT_EQ(data.StyleTitle(), QStringLiteral("Light"));
    EXPECT_EQ(data.FolderExport(), expected);
    EXPECT_TRUE(data.AddLanguagesLinks());
    EXPECT_FALSE(data.IncludeCssInHtml());
    EXPECT_FALSE(data.ShowAfterExport());
}

// Each of the four pictures is 100×120 and lies inside the picker. Each picture starts to the
// right of the one before; previousRight starts at -1, so the first picture may begin at x = 0.
TEST_F(ExportDialogTest, pictures_showTheFourStylesInARowWithTheFrameBehindTheChosenOne) {
    TFormExport& d = shown();
    StylePicker& picker = *d.stylePicker;
    ASSERT_EQ(picker.styleCount(), 4);
    int previousRight = -1;
    for (const int id : {styleLight, styleDark, styleGray, styleBlue}) {
        ASSERT_FALSE(picker.picture(id).isNull()) << id;
        EXPECT_EQ(picker.pictureRect(id).size(), QSize(100, 120));
        EXPECT_GT(picker.pictureRect(id).left(), previousRight);
        previousRight = picker.pictureRect(id).right();
        EXPECT_TRUE(picker.rect().contains(picker.pictureRect(id)));
    }
    EXPECT_EQ(picker.currentStyle(), styleLight);
    // The frame around the chosen picture must be larger than the picture on both axes and must
    // contain it.
    const QRect marker = picker.markerRect();
    EXPECT_TRUE(marker.contains(picker.pictureRect(styleLight)));
    EXPECT_GT(marker.width(), 100);
    EXPECT_GT(marker.height(), 120);
}

// The frame is drawn by the row itself, so a style sheet that paints every widget's background
// (as the program's dark interface style does) cannot cover it.
TEST_F(ExportDialogTest, frameBehindTheChosenPicture_staysVisibleUnderAStyleSheetPaintingEveryBackground) {
    TFormExport& d = shown();
    d.setStyleSheet(QStringLiteral("QWidget { background-color: #23262b; color: #d7dae0; }"));
    const QImage image = d.stylePicker->grab().toImage();
    const QRect picture = d.stylePicker->pictureRect(styleLight);
    // The pixel two points left of the picture's edge belongs to the frame. It must be high in red
    // and green and low in blue, unlike the sheet's dark background.
    const QColor edge = image.pixelColor(picture.left() - 2, picture.center().y());
    EXPECT_GT(edge.red(), 200) << edge.name().toStdString();
    EXPECT_GT(edge.green(), 180) << edge.name().toStdString();
    EXPECT_LT(edge.blue(), 100) << edge.name().toStdString();
}

TEST_F(ExportDialogTest, clickOnDark_choosesItAndNamesTheStyle) {
    TFormExport& d = shown();
    // A click at the centre of a picture chooses that style.
    QTest::mouseClick(d.stylePicker, Qt::LeftButton, {}, d.stylePicker->pictureRect(styleDark).center());
    EXPECT_EQ(d.stylePicker->currentStyle(), styleDark);
    EXPECT_TRUE(d.stylePicker->markerRect().contains(d.stylePicker->pictureRect(styleDark)));
    EXPECT_EQ(d.lblStyle->text(), QStringLiteral("&Style: Dark"));
    EXPECT_EQ(d.ExportData().ExportStyle(), styleDark);
    EXPECT_EQ(d.ExportData().StyleTitle(), QStringLiteral("Dark"));

    // Setting the style by code changes the record only.
    d.setIdExportStyle(styleBlue);
    // setIdExportStyle changes only the exported record, so the label and the picker still show
    // Dark while StyleTitle reports Blue.
    EXPECT_EQ(d.lblStyle->text(), QStringLiteral("&Style: Dark"));
    EXPECT_EQ(d.stylePicker->currentStyle(), styleDark);
    EXPECT_EQ(d.ExportData().StyleTitle(), QStringLiteral("Blue"));
}

TEST_F(ExportDialogTest, arrowKeys_walkThroughEveryStyleAndStopAtTheEnds) {
    TFormExport& d = shown();
    d.stylePicker->setFocus();
    struct Step {
        Qt::Key key;
        int style;
    };
    // Right and Down move to the next style, Left and Up to the previous one, and Home and End
    // jump to the ends. Right on Blue stays on Blue, and Up on Light stays on Light.
    const Step steps[] = {{Qt::Key_Right, styleDark}, {Qt::Key_Right, styleGray}, {Qt::Key_Down, styleBlue},
                          {Qt::Key_Right, styleBlue}, {Qt::Key_Left, styleGray},  {Qt::Key_Home, styleLight},
                          {Qt::Key_Up, styleLight},   {Qt::Key_End, styleBlue}};
    for (const Step& step : steps) {
        QTest::keyClick(d.stylePicker, step.key);
        EXPECT_EQ(d.ExportData().ExportStyle(), step.style)
            << QKeySequence(step.key).toString().toStdString();
    }
    EXPECT_EQ(d.lblStyle->text(), QStringLiteral("&Style: Blue"));
}

// Every field set on given must come back unchanged through choices().
TEST_F(ExportDialogTest, choicesGiven_areShownAndComeBackUnchanged) {
    TFormExport& d = shown();
    TExportData given;
    given.setFolderExport(QStringLiteral("/srv/help/"));
    given.setFormat(ExportFormat::Website);
    given.setExportStyle(styleGray);
    given.setShowAfterExport(true);
    given.setIncludeCssInHtml(true);
    given.setAddLanguagesLinks(false);
    given.setFollowReaderColorScheme(true);
    d.setChoices(given);
    EXPECT_EQ(d.lblStyle->text(), QStringLiteral("&Style: Gray"));
    EXPECT_EQ(d.stylePicker->currentStyle(), styleGray);
    const TExportData shownChoices = d.choices();
    EXPECT_EQ(shownChoices.FolderExport(), QStringLiteral("/srv/help/"));
    EXPECT_EQ(shownChoices.Format(), ExportFormat::Website);
    EXPECT_EQ(shownChoices.ExportStyle(), styleGray);
    EXPECT_TRUE(shownChoices.ShowAfterExport());
    EXPECT_TRUE(shownChoices.IncludeCssInHtml()) << "kept for the single page, though the website ignores it";
    EXPECT_FALSE(shownChoices.AddLanguagesLinks());
    EXPECT_TRUE(shownChoices.FollowReaderColorScheme());
    // ExportData still reports no embedded CSS, because the format is Website.
    EXPECT_FALSE(d.ExportData().IncludeCssInHtml());

    // No folder given keeps the one shown; the default folder is not remembered as a choice.
    d.setChoices(TExportData());
    EXPECT_EQ(d.edFolder->text(), QStringLiteral("/srv/help/"));
    // A fresh dialog with no folder chosen shows the default folder. choices() reports an empty
    // folder, but ExportData falls back to the text in the field.
    TFormExport fresh{dialogs};
    fresh.setupForm(QStringLiteral("manual.lwdoc"));
    fresh.setChoices(TExportData());
    EXPECT_EQ(fresh.edFolder->text(), folder.path() + QStringLiteral("/export/manual/"));
    EXPECT_EQ(fresh.choices().FolderExport(), QString());
    EXPECT_EQ(fresh.ExportData().FolderExport(), fresh.edFolder->text());
}

TEST_F(ExportDialogTest, translationGaps_areNamedAndTheExportMayGoOn) {
    TFormExport& d = shown();
    d.setTranslationGaps({QStringLiteral("German (Germany): 2 topics not translated")});
    EXPECT_TRUE(d.lblTranslationGaps->isVisible());
    EXPECT_TRUE(
        d.lblTranslationGaps->text().contains(QStringLiteral("German (Germany): 2 topics not translated")));
    // Return accepts the dialog even while gaps are named.
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    d.setTranslationGaps({});
    EXPECT_FALSE(d.lblTranslationGaps->isVisible());
}

TEST_F(ExportDialogTest, blankFolder_isRefusedAndSpacesAroundAFolderAreKept) {
    TFormExport& d = shown();
    // A folder made only of spaces is refused with a message, and the dialog stays open.
    d.edFolder->setText(QStringLiteral("   "));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export folder is empty.")});
    EXPECT_TRUE(d.isVisible());

    // A folder with text is taken as typed; the spaces around it are not trimmed.
    d.edFolder->setText(QStringLiteral(" /tmp/out "));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.ExportData().FolderExport(), QStringLiteral(" /tmp/out "));
}

TEST_F(ExportDialogTest, folderName_dropsOnlyTheLastExtension) {
    // Only ".lwdoc" is removed, so "a.b.lwdoc" gives the folder a.b.
    TFormExport& d = shown(QStringLiteral("a.b.lwdoc"));
    EXPECT_EQ(d.edFolder->text(), folder.path() + QStringLiteral("/export/a.b/"));
}

TEST_F(ExportDialogTest, folderChooser_replacesTheFolderOnlyWhenConfirmed) {
    TFormExport& d = shown();
    const QString before = d.edFolder->text();
    // The first chooser answer is empty and leaves the field unchanged. The second answer replaces
    // the folder.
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

    // Include CSS is checked before the switch, so the final ExportData check shows that the
    // Website format drops it.
    d.cbIncludeCSS->setChecked(true);
    d.cbFormat->setFocus();
    // Down in the format box moves from SinglePage to Website. This disables Include CSS and
    // enables Follow reader theme.
    QTest::keyClick(d.cbFormat, Qt::Key_Down);
    EXPECT_FALSE(d.cbIncludeCSS->isEnabled());
    EXPECT_TRUE(d.cbFollowReaderTheme->isEnabled());
    d.cbFollowReaderTheme->setChecked(true);
    const TExportData data = d.ExportData();
    EXPECT_EQ(data.Format(), ExportFormat::Website);
    EXPECT_TRUE(data.FollowReaderColorScheme());
    EXPECT_FALSE(data.IncludeCssInHtml()); // the website keeps its style sheet in its own file
}

} // namespace
