/*
 * Tests the languages window and the language picker it opens. The fixture opens a project, builds
 * TFormLanguages on the fixture's session and scripted dialog service, reads the project's
 * languages and shows the window. Each test installs a picker script with pickNext before clicking
 * the add button. It then checks the list, the buttons, the session's language set and modified
 * flag, and the messages and questions the dialog service recorded. Picker and window rows carry
 * the language id under Qt::UserRole, which is how scripts find a language without relying on its
 * text.
 */
#include "app/dialogs/form_lang_library.h"
#include "app/dialogs/form_languages.h"
#include "open_project_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Collects the text of every row from top to bottom, so a test can compare the whole list in one
// assertion; an empty list gives an empty QStringList.
QStringList entries(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// ClearAndSelect both moves the current row and selects it. The window's buttons follow the
// selection, not just the current row, as the test with NoUpdate shows.
void selectRow(QListWidget& list, int row) {
    list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

class LanguagesWindowTest : public OpenProjectTest {
protected:
    // readLanguages fills the list from the session before the window is shown; for the fixture's
    // new project it stays empty.
    LanguagesWindowTest() {
        window.readLanguages();
        window.show();
    }

    // Answers the picker with the language of the given id (0: OK with nothing selected).
    void pickNext(int idLanguage, int result = QDialog::Accepted) {
        // The lambda captures by value, so it outlives this call. It stays installed until the
        // next pickNext, so one call answers every later picker; the second German add reuses it.
        dialogs.onDialog = [idLanguage, result](QDialog& dialog) {
            // The reference cast throws std::bad_cast if any other dialog reaches this script.
            auto& picker = dynamic_cast<TFormLangLibrary&>(dialog);
            // If no row carries the id, as with 0, nothing is selected and the dialog still
            // returns result, giving OK with an empty choice.
            for (int row = 0; row < picker.treeLanguages->count(); ++row)
                if (picker.treeLanguages->item(row)->data(Qt::UserRole).toInt() == idLanguage)
                    selectRow(*picker.treeLanguages, row);
            return result;
        };
    }

    // Built after the base-class members session and dialogs, which it takes as constructor
    // arguments.
    TFormLanguages window{session, dialogs};
};

// The picker is built on its own, without a project. Row 41 is the last of the 42 entries and maps
// to id 510 and the tag vi-VN; before any selection the picker reports nullptr.
TEST(LanguagePickerTest, listsTheFortyTwoLanguagesInTableOrder) {
    testApplication();
    TFormLangLibrary picker;
    picker.init();
    const QStringList texts = entries(*picker.treeLanguages);
    ASSERT_EQ(texts.size(), 42);
    EXPECT_EQ(texts.first(), QStringLiteral("Afrikaans (South Africa)"));
    EXPECT_EQ(texts.filter(QStringLiteral("Chinese")),
              (QStringList{QStringLiteral("Chinese (Simplified Han,China)"),
                           QStringLiteral("Chinese (Traditional Han,Taiwan)")}));
    EXPECT_EQ(picker.getSelectedLanguage(), nullptr);
    selectRow(*picker.treeLanguages, 41);
    ASSERT_NE(picker.getSelectedLanguage(), nullptr);
    EXPECT_EQ(picker.getSelectedLanguage()->idLanguage(), 510);
    EXPECT_EQ(picker.getSelectedLanguage()->idXXX(), QStringLiteral("vi-VN"));
}

TEST_F(LanguagesWindowTest, newProject_showsNoLanguageAndADisabledChoose) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Languages"));
    EXPECT_EQ(window.treeLanguages->count(), 0);
    EXPECT_FALSE(window.btnChooseLanguage->isEnabled());
    EXPECT_EQ(window.btnChooseLanguage->text(), QStringLiteral("Choose"));
    EXPECT_EQ(window.btnNewLanguage->toolTip(), QStringLiteral("Add new language"));
    EXPECT_EQ(window.Button1->toolTip(), QStringLiteral("Delete selected language"));
}

// Id 260 shows as German (Germany) and 220 as English (United States), the source language. Each
// refusal adds one message to dialogs.messages in click order and leaves the list, the session and
// the modified flag unchanged.
TEST_F(LanguagesWindowTest, addGerman_listsItAndALanguageTheProjectHasIsRefusedWithTheReason) {
    pickNext(260);
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton);
    EXPECT_EQ(dialogs.dialogs, QStringList{QStringLiteral("TFormLangLibrary")});
    EXPECT_EQ(entries(*window.treeLanguages), QStringList{QStringLiteral("German (Germany)")});
    // The change marks the project modified.
    EXPECT_TRUE(session.isModifedProject());

    selectRow(*window.treeLanguages, 0);
    EXPECT_TRUE(window.btnChooseLanguage->isEnabled());
    EXPECT_EQ(window.btnChooseLanguage->text(), QStringLiteral("Choose: German (Germany)"));

    // Cleared here so the two refused adds below can be shown not to mark the project modified.
    session.setProjectModified(false);
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton); // German again
    pickNext(220);                                            // the source language
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages,
              (QStringList{QStringLiteral("German (Germany) is already a language of this project."),
                           QStringLiteral("English (United States) is the source language of "
                                          "this project.")}));
    EXPECT_EQ(entries(*window.treeLanguages), QStringList{QStringLiteral("German (Germany)")});
    EXPECT_EQ(session.projectLanguages().size(), 1u);
    EXPECT_FALSE(session.isModifedProject());
    // The check is also made directly on the session, not only in the window, since a duplicate
    // returns false there too.
    EXPECT_FALSE(session.addProjectLanguage(260)) << "the session refuses it too";
}

// Answers are used in order: the first press gets No and keeps the language, the second gets Yes
// and removes it. The inserted translation is used to show that removal does not delete stored
// text.
TEST_F(LanguagesWindowTest, delete_asksWithTheLanguageAndRemovesItOnlyOnYes) {
    pickNext(260);
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton);
    session.database().translations().insert(260, 1, 0, QStringLiteral("Titel"), QStringLiteral("Text"));
    selectRow(*window.treeLanguages, 0);
    session.setProjectModified(false);
    dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};
    window.Button1->setFocus();
    // Space on the focused button presses it from the keyboard, the same path as a click.
    QTest::keyClick(window.Button1, Qt::Key_Space);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions.first().startsWith(
        QStringLiteral("Remove German (Germany) from the languages of this project?")));
    EXPECT_EQ(window.treeLanguages->count(), 1);
    EXPECT_FALSE(session.isModifedProject());

    QTest::keyClick(window.Button1, Qt::Key_Space);
    EXPECT_EQ(window.treeLanguages->count(), 0);
    EXPECT_TRUE(session.projectLanguages().empty());
    EXPECT_TRUE(session.isModifedProject());
    EXPECT_FALSE(window.btnChooseLanguage->isEnabled());
    // As the question says, the translation stays and returns with the language.
    EXPECT_EQ(session.database().translations().forLanguage(260).size(), 1u);
}

// A rejected picker and an accepted picker with nothing selected must both leave the list empty
// and the project unmodified.
TEST_F(LanguagesWindowTest, pickerCancelledOrEmpty_addsNothing) {
    pickNext(260, QDialog::Rejected);
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton);
    pickNext(0);
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton);
    EXPECT_EQ(window.treeLanguages->count(), 0);
    EXPECT_FALSE(session.isModifedProject());
}

TEST_F(LanguagesWindowTest, currentEntryWithoutSelection_cannotBeChosenOrDeleted) {
    pickNext(310);
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton);
    // NoUpdate makes row 0 current without selecting it. No selection signal fires, so
    // updateButton is called directly to refresh the buttons.
    window.treeLanguages->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    window.updateButton();
    EXPECT_FALSE(window.btnChooseLanguage->isEnabled());
    EXPECT_EQ(window.getSelectedLanguage(), nullptr);
    // Delete with no selection asks nothing and removes nothing.
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    EXPECT_EQ(window.treeLanguages->count(), 1);
}

// Choose accepts the window and keeps the selected language readable afterwards. A second window
// on the same session shows that Close ends it with Rejected.
TEST_F(LanguagesWindowTest, chooseAndClose_endTheWindowWithTheirResults) {
    pickNext(240);
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton);
    selectRow(*window.treeLanguages, 0);
    QTest::mouseClick(window.btnChooseLanguage, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_NE(window.getSelectedLanguage(), nullptr);
    EXPECT_EQ(window.getSelectedLanguage()->idLanguage(), 240);

    TFormLanguages second(session, dialogs);
    second.readLanguages();
    second.show();
    QTest::mouseClick(second.btnClose, Qt::LeftButton);
    EXPECT_EQ(second.result(), QDialog::Rejected);
}

TEST_F(LanguagesWindowTest, failingStatement_isShownAndTheWindowStays) {
    // Dropping the table makes the add statement fail. The error must reach the user as a message
    // that names the table, and the window must stay open.
    session.database().connection().execute(QStringLiteral("DROP TABLE languages"));
    pickNext(260);
    QTest::mouseClick(window.btnNewLanguage, Qt::LeftButton);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("languages")));
    EXPECT_TRUE(window.isVisible());
}

} // namespace
