// The editing state of the current item: loading on selection, saving the source and the
// translation, and the groups that have no row.

#include "content/node_images.h"
#include "content_fixture.h"

#include <QFile>

namespace {

// A new project, opened with "Group-1" (id 1) selected. Document-1 is 3, PROJECT_TITLE 5.
class EditingStateTest : public ContentFixture {
protected:
    void SetUp() override { open(newProjectFile()); }
    TEngineValues& values() { return session->values(); }
    // The expected strings show that rows joins a row's columns with "|" and gives one string per
    // row.
    QStringList contentRow(int id) {
        return rows(QStringLiteral("SELECT title, value FROM content WHERE id = %1").arg(id));
    }
    // Ordering by id puts translations in the order they were first saved; the columns are
    // language, owning item, type, title and value.
    QStringList translations() {
        return rows(
            QStringLiteral("SELECT idLanguage, idOwner, idType, title, value FROM translates ORDER BY id"));
    }
};

// Loading the first item fills the source editors but is not an edit, so the project stays
// unmodified; the translation editors stay disabled because no translation language is set yet.
TEST_F(EditingStateTest, openingLoadsTheFirstItemWithoutMarkingModified) {
    EXPECT_EQ(values().CurrentIDDB(), 1);
    EXPECT_EQ(sourceTitle.text(), QStringLiteral("Group-1"));
    EXPECT_EQ(sourceValue.text(), QStringLiteral("Group 1 information"));
    EXPECT_TRUE(sourceTitle.isEnabled());
    EXPECT_FALSE(translateTitle.isEnabled() || translateValue.isEnabled());
    EXPECT_EQ(values().edNode(), find(1));
    EXPECT_EQ(values().GetSelectionStatistics(), QStringLiteral("#doc1"));
    EXPECT_FALSE(session->isModifedProject());
}

// Selecting another item first writes the edited texts of the previous one to its content row, its
// caption and its item data, and sets the modified flag, before the new item's texts are loaded.
TEST_F(EditingStateTest, switchingItemsSavesThePreviousOne) {
    sourceTitle.setText(QStringLiteral("First"));
    sourceValue.setText(QStringLiteral("changed"));
    select(3);
    EXPECT_EQ(contentRow(1), QStringList{"First|changed"});
    EXPECT_EQ(find(1)->caption(), QStringLiteral("First"));
    EXPECT_EQ(find(1)->data()->Value(), QStringLiteral("changed"));
    EXPECT_TRUE(session->isModifedProject());
    EXPECT_EQ(sourceTitle.text(), QStringLiteral("Document-1"));
    EXPECT_EQ(values().GetSelectionStatistics(), QStringLiteral("#doc3"));
}

// The first flag of saveCurrentItem saves the source and the second the translation; with
// unchanged texts nothing is written, and after one appended character a source-only save writes
// the row and sets the flag.
TEST_F(EditingStateTest, savingUnchangedTextsWritesNothingButOneKeyCounts) {
    session->saveCurrentItem(true, true);
    EXPECT_FALSE(session->isModifedProject());
    sourceValue.setText(sourceValue.text() + QLatin1Char('x'));
    session->saveCurrentItem(true, false);
    EXPECT_TRUE(session->isModifedProject());
    EXPECT_EQ(contentRow(1), QStringList{"Group-1|Group 1 informationx"});
}

// Selecting the item already shown does not read the database again, so the outside update stays
// hidden until reloadCurrentItem reads the row anew.
TEST_F(EditingStateTest, sameItemDoesNothingUntilAReloadIsAsked) {
    session->database().connection().execute(
        QStringLiteral("UPDATE content SET value = \"outside\" WHERE id = 1"));
    select(1);
    EXPECT_EQ(sourceValue.text(), QStringLiteral("Group 1 information"));
    session->reloadCurrentItem();
    EXPECT_EQ(sourceValue.text(), QStringLiteral("outside"));
}

// The variables folder shows fixed texts with all four editors disabled and an empty translation
// title; text set into the disabled editors is neither written to content nor added to translates
// by a save or a switch of item.
TEST_F(EditingStateTest, folderShowsFixedTextsAndIsNeverWritten) {
    session->setIdLanguageTranslate(german);
    select(idVariablesFolder);
    EXPECT_EQ(sourceTitle.text(), QStringLiteral("[Project variables]"));
    EXPECT_EQ(sourceValue.text(), QStringLiteral("Special folder for template variables"));
    EXPECT_FALSE(sourceTitle.isEnabled() || sourceValue.isEnabled());
    EXPECT_FALSE(translateTitle.isEnabled() || translateValue.isEnabled());
    EXPECT_EQ(translateTitle.text(), QString());
    EXPECT_EQ(values().GetSelectionStatistics(), QStringLiteral("..."));
    const QStringList before = rows(QStringLiteral("SELECT * FROM content ORDER BY id"));
    sourceValue.setText(QStringLiteral("typed anyway"));
    translateValue.setText(QStringLiteral("typed anyway"));
    ASSERT_TRUE(session->saveDocument());
    select(1);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM content ORDER BY id")), before);
    EXPECT_EQ(translations(), QStringList());
}

// Owner 9 does not exist, so the row goes into an [Unsorted] group, which comes first among the
// roots and is therefore selected on open; the second row is a variable, so opening adds none.
// Translation text set for this group is not saved and the project stays unmodified.
TEST_F(ContentFixture, unsortedIsTreatedLikeTheFolder) {
    open(handMadeFile(
        {QStringLiteral("INSERT INTO content (id, title, value, idOwner) VALUES (1, \"Lost\", \"x\", 9)"),
         QStringLiteral("INSERT INTO content (id, title, value, idOwner, idType) VALUES (2, \"V\", "
                        "\"v\", -1, 1)")}));
    ASSERT_EQ(session->tree().selected()->caption(), QStringLiteral("[Unsorted]"));
    EXPECT_EQ(sourceTitle.text(), QStringLiteral("[Unsorted]"));
    EXPECT_FALSE(sourceTitle.isEnabled() || sourceValue.isEnabled());
    session->setIdLanguageTranslate(german);
    translateTitle.setText(QStringLiteral("t"));
    translateValue.setText(QStringLiteral("v"));
    session->saveCurrentItem(true, true);
    select(1);
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM translates")), QStringList{"0"});
    EXPECT_FALSE(session->isModifedProject());
}

// A variable's name is locked in both languages and copied into the translation title, leaving
// only the values editable; saving writes a translation row of type 1 with the name and an empty
// value even though nothing was typed.
TEST_F(EditingStateTest, variableKeepsItsNameInTheTranslation) {
    session->setIdLanguageTranslate(german);
    select(5);
    EXPECT_EQ(sourceTitle.text(), QStringLiteral("PROJECT_TITLE"));
    EXPECT_FALSE(sourceTitle.isEnabled());
    EXPECT_TRUE(sourceValue.isEnabled());
    EXPECT_FALSE(translateTitle.isEnabled());
    EXPECT_TRUE(translateValue.isEnabled());
    EXPECT_EQ(translateTitle.text(), QStringLiteral("PROJECT_TITLE"));
    EXPECT_EQ(values().GetSelectionStatistics(), QStringLiteral("..."));
    ASSERT_TRUE(session->saveDocument());
    EXPECT_EQ(translations(), QStringList{"260|5|1|PROJECT_TITLE|"});
}

// iddbCurrentTranslate is 0 while the item has no translation row; the first save inserts one, and
// after a reload it holds a positive id, so the later save of a whitespace-only value updates that
// row instead of adding one and the item counts as untranslated again, with German at 0%.
TEST_F(EditingStateTest, firstTranslationIsInsertedThenUpdated) {
    session->setIdLanguageTranslate(german);
    select(3);
    EXPECT_TRUE(translateTitle.isEnabled() && translateValue.isEnabled());
    EXPECT_EQ(values().iddbCurrentTranslate(), 0);
    translateTitle.setText(QStringLiteral("Dokument"));
    translateValue.setText(QStringLiteral("Inhalt"));
    select(1);
    EXPECT_EQ(translations(), QStringList{"260|3|0|Dokument|Inhalt"});
    EXPECT_TRUE(find(3)->data()->translated());
    EXPECT_EQ(find(3)->imageIndex(), imageItemSourceTranslated);
    EXPECT_TRUE(session->isModifedProject());

    select(3);
    EXPECT_EQ(translateValue.text(), QStringLiteral("Inhalt"));
    EXPECT_GT(values().iddbCurrentTranslate(), 0);
    translateValue.setText(QStringLiteral(" "));
    session->saveCurrentItem(false, true);
    EXPECT_EQ(translations(), QStringList{"260|3|0|Dokument| "});
    EXPECT_FALSE(find(3)->data()->translated());
    EXPECT_EQ(session->statisticsText(), QStringLiteral("English (Source): 4 / 4, German (Translate): 0%"));
}

// Switching the translation language saves the pending edit under the old language before the
// editors are cleared for the new one; the following save has empty French texts and writes
// nothing, and switching back shows the German text again.
TEST_F(EditingStateTest, pendingTranslationIsSavedUnderItsOwnLanguageBeforeASwitch) {
    session->setIdLanguageTranslate(german);
    select(3);
    translateTitle.setText(QStringLiteral("Dokument"));
    translateValue.setText(QStringLiteral("Inhalt"));
    session->setIdLanguageTranslate(french);
    EXPECT_EQ(translations(), QStringList{"260|3|0|Dokument|Inhalt"});
    EXPECT_EQ(translateTitle.text(), QString());
    session->saveCurrentItem(true, true);
    EXPECT_EQ(translations(), QStringList{"260|3|0|Dokument|Inhalt"});
    session->setIdLanguageTranslate(german);
    EXPECT_EQ(translateValue.text(), QStringLiteral("Inhalt"));
}

// saveDocument takes in the pending edit of the current item before writing, as the value read
// straight from the project file shows.
TEST_F(EditingStateTest, saveWritesTheCurrentItemToTheProjectFile) {
    sourceValue.setText(QStringLiteral("saved text"));
    ASSERT_TRUE(session->saveDocument());
    EXPECT_FALSE(session->isModifedProject());
    EXPECT_EQ(fileRows(currentFile, QStringLiteral("SELECT value FROM content WHERE id = 1")),
              QStringList{"saved text"});
}

// closeDocument drops the unsaved edit: the first file keeps its rows, the editors are cleared and
// disabled, and the next project starts unmodified with no translation language.
TEST_F(EditingStateTest, pendingEditsDoNotFollowIntoTheNextProject) {
    const QString first = currentFile;
    const QStringList before = fileRows(first, QStringLiteral("SELECT * FROM content"));
    sourceValue.setText(QStringLiteral("never saved"));
    session->closeDocument();
    EXPECT_EQ(values().CurrentIDDB(), 0);
    EXPECT_EQ(sourceValue.text(), QString());
    EXPECT_FALSE(sourceValue.isEnabled());
    open(newProjectFile(QStringLiteral("second.lwdoc")));
    EXPECT_FALSE(session->isModifedProject());
    EXPECT_EQ(contentRow(1), QStringList{"Group-1|Group 1 information"});
    EXPECT_EQ(fileRows(first, QStringLiteral("SELECT * FROM content")), before);
    EXPECT_EQ(session->idLanguageTranslate(), 0);
}

} // namespace

namespace {

// The working copy is the project path with "~" appended; destroying the session deletes it and
// leaves the pending edit out of the project file.
TEST_F(ContentFixture, endingTheSessionClosesTheProjectAndRemovesTheWorkingCopy) {
    open(newProjectFile());
    sourceValue.setText(QStringLiteral("never saved"));
    ASSERT_TRUE(QFile::exists(currentFile + QLatin1Char('~')));
    session.reset();
    EXPECT_FALSE(QFile::exists(currentFile + QLatin1Char('~')));
    EXPECT_EQ(fileRows(currentFile, QStringLiteral("SELECT value FROM content WHERE id = 1")),
              QStringList{"Group 1 information"});
}

} // namespace
