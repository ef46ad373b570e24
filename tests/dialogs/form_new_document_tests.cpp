/*
 * Tests the new-document dialog: its language list, its input checks and its round trip of
 * document properties. Each test builds TFormNewDocument on a ScriptedDialogs service that records
 * shown messages and supplies answers for file choosers. fill types values straight into the
 * fields; clicking Create then either accepts or shows exactly one message listing every problem.
 * The message lines, the focused field and the kept input are checked case by case through a
 * value-parameterized suite.
 */
#include "app/dialogs/form_new_document.h"
#include "app/gui_test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Member order matters: dialogs is declared before dialog, so it is constructed first and already
// exists when the dialog receives it.
class NewDocumentDialogTest : public ::testing::Test, public WithApplication {
protected:
    ScriptedDialogs dialogs;
    TFormNewDocument dialog{dialogs};

    void fill(const QString& title, const QString& description, int languageIndex, const QString& filename,
              const QString& copyright = {}) {
        dialog.edTitle->setText(title);
        dialog.edDescription->setText(description);
        dialog.edDefLanguage->setCurrentIndex(languageIndex);
        dialog.edFilename->setText(filename);
        dialog.edCopyright->setText(copyright);
    }
};

// The combo lists the 42 library languages in the picker's order, with the language id stored as
// item data, for example index 41 holding 510. Index -1 means nothing chosen and maps to a project
// language of 0.
TEST_F(NewDocumentDialogTest, languageList_holdsTheLibraryInOrderWithNothingChosen) {
    QComboBox& languages = *dialog.edDefLanguage;
    ASSERT_EQ(languages.count(), 42);
    EXPECT_EQ(languages.itemText(0), QStringLiteral("Afrikaans (South Africa)"));
    EXPECT_EQ(languages.itemText(9), QStringLiteral("Chinese (Traditional Han,Taiwan)"));
    EXPECT_EQ(languages.itemData(41).toInt(), 510);
    EXPECT_EQ(languages.currentIndex(), -1);
    EXPECT_EQ(dialog.projectLanguage(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Document"));
    // The ampersand marks the access key, so the raw text includes it.
    EXPECT_EQ(dialog.btnOk->text(), QStringLiteral("&Create")) << "with its access key";
}

// One row per check: name becomes the test name, the next four are inputs, message is the full
// expected text, and focused is the objectName of the widget that should get focus.
struct ValidationCase {
    const char* name;
    const char* title;
    const char* description;
    int languageIndex;
    const char* filename;
    const char* message;
    const char* focused;
};

// Lets gtest print just the case name when a case fails, instead of the raw bytes of the struct.
void PrintTo(const ValidationCase& c, std::ostream* out) {
    *out << c.name;
}

class NewDocumentValidationTest : public NewDocumentDialogTest,
                                  public ::testing::WithParamInterface<ValidationCase> {};

// Problems appear one per line in field order (title, description, language, filename). Focus goes
// to the first field with a problem, and the dialog stays open with the typed text kept.
TEST_P(NewDocumentValidationTest, create_listsEveryProblemFocusesTheFirstAndKeepsTheInput) {
    const ValidationCase& c = GetParam();
    fill(QString::fromUtf8(c.title), QString::fromUtf8(c.description), c.languageIndex,
         QString::fromUtf8(c.filename));
    dialog.show();
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(), QString::fromUtf8(c.message));
    EXPECT_EQ(dialog.errorMessage(), QString::fromUtf8(c.message));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromUtf8(c.focused));
    // The input stays for the user to correct.
    EXPECT_EQ(dialog.edTitle->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(dialog.edFilename->text(), QString::fromUtf8(c.filename));
}

// Whitespace-only text counts as empty, so "   " and " \t" are refused. filenameGiven shows that a
// filename alone removes only its own line. Each name must be a valid test identifier because the
// generator lambda uses it as is.
INSTANTIATE_TEST_SUITE_P(
    Checks, NewDocumentValidationTest,
    ::testing::Values(
        ValidationCase{"everythingEmpty", "", "", -1, "",
                       "Empty title.\nEmpty description.\nNo default language.\nEmpty filename.", "edTitle"},
        ValidationCase{"onlyLanguageMissing", "Guide", "How to", -1, "/tmp/g.lwdoc", "No default language.",
                       "edDefLanguage"},
        ValidationCase{"blankTitle", "   ", "How to", 3, "/tmp/g.lwdoc", "Empty title.", "edTitle"},
        ValidationCase{"blankDescription", "Guide", " \t", 3, "/tmp/g.lwdoc", "Empty description.",
                       "edDescription"},
        ValidationCase{"filenameGiven", "", "", -1, "/tmp/g.lwdoc",
                       "Empty title.\nEmpty description.\nNo default language.", "edTitle"},
        ValidationCase{"blankFilename", "Guide", "How to", 3, "  ", "Empty filename.", "edFilename"}),
    [](const ::testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.name); });

// The relative name taken.lwdoc is checked against the default folder, where it already exists.
// The file problem is added as a line after the description problem, not shown as a separate
// message.
TEST_F(NewDocumentDialogTest, existingFile_isRefusedBeforeTheWindowCloses) {
    QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("taken.lwdoc"))).open(QIODevice::WriteOnly);
    dialog.formDefaultFolder(folder.path());
    fill(QStringLiteral("Guide"), QString(), 3, QStringLiteral("taken.lwdoc"));
    dialog.show();
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Empty description.\nFile exists! Please choose new filename.")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Setting properties and reading them back must return every field unchanged. Empty properties
// carry no language, so the combo goes back to -1 rather than keeping 260.
TEST_F(NewDocumentDialogTest, propertiesGiven_fillTheFieldsAgain) {
    TDocumentProperties typed;
    typed.setDocumentTitle(QStringLiteral("Guide"));
    typed.setDocumentDescription(QStringLiteral("How to"));
    typed.setDefaultLanguageID(260);
    typed.setFilename(QStringLiteral("/tmp/x/guide.lwdoc"));
    typed.setCopyright(QStringLiteral("(c) me"));
    dialog.setDocumentProperties(typed);
    const TDocumentProperties again = dialog.DocumentProperties();
    EXPECT_EQ(again.DocumentTitle(), typed.DocumentTitle());
    EXPECT_EQ(again.DocumentDescription(), typed.DocumentDescription());
    EXPECT_EQ(again.DefaultLanguageID(), 260);
    EXPECT_EQ(again.Filename(), typed.Filename());
    EXPECT_EQ(again.Copyright(), typed.Copyright());
    // Nothing given leaves the language to be chosen.
    dialog.setDocumentProperties(TDocumentProperties());
    EXPECT_EQ(dialog.edDefLanguage->currentIndex(), -1);
}

// Index 16 maps to id 260. Title and description are trimmed, but the filename keeps its leading
// space. No project URL field is filled, so it reads back empty.
TEST_F(NewDocumentDialogTest, create_withValidInputAcceptsAndHandsOverTrimmedProperties) {
    fill(QStringLiteral("  Guide "), QStringLiteral(" How to  "), 16, QStringLiteral(" /tmp/x/guide.lwdoc"));
    dialog.show();
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TDocumentProperties properties = dialog.DocumentProperties();
    EXPECT_EQ(properties.DocumentTitle(), QStringLiteral("Guide"));
    EXPECT_EQ(properties.DocumentDescription(), QStringLiteral("How to"));
    // The copyright may stay empty; the file name is taken exactly as typed.
    EXPECT_EQ(properties.Copyright(), QString());
    EXPECT_EQ(properties.Filename(), QStringLiteral(" /tmp/x/guide.lwdoc"));
    EXPECT_EQ(properties.DefaultLanguageID(), 260);
    EXPECT_EQ(properties.ProjectURL(), QString());
}

TEST_F(NewDocumentDialogTest, fileButton_fillsTheChosenFileAndCancelKeepsTheField) {
    dialog.formDefaultFolder(QStringLiteral("/tmp/docs/"));
    dialog.edFilename->setText(QStringLiteral("typed.lwdoc"));
    // An empty name is what the service returns for a cancelled chooser; the typed field must
    // survive it.
    dialogs.fileNames = {QString()};
    QTest::mouseClick(dialog.btnFilename, Qt::LeftButton);
    EXPECT_EQ(dialog.edFilename->text(), QStringLiteral("typed.lwdoc"));
    // Markup characters in the chosen path are kept literally, not interpreted.
    dialogs.fileNames = {QStringLiteral("/tmp/docs/<b>manual</b>.lwdoc")};
    QTest::mouseClick(dialog.btnFilename, Qt::LeftButton);
    EXPECT_EQ(dialog.projectFilename(), QStringLiteral("/tmp/docs/<b>manual</b>.lwdoc"));
}

// Cancel ends the dialog with Rejected and hides it.
TEST_F(NewDocumentDialogTest, cancel_rejects) {
    dialog.show();
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
