// The export dialog's choices kept in a project's options table.

#include "export/export_choices.h"
#include "project/document_properties.h"
#include "project/project_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture that creates a fresh project file in a temporary folder and opens it, so every test
// reads and writes the options table of a real project that starts with no stored export choices.
class ExportChoicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TDocumentProperties properties;
        properties.setDocumentTitle("Guide");
        properties.setDocumentDescription("How to");
        properties.setDefaultLanguageID(220);
        properties.setFilename(folder.filePath("p.lwdoc"));
        // The ASSERTs end the test at once if the project cannot be created or reopened, since
        // every test below needs an open session.
        ASSERT_TRUE(session.createDocument(properties));
        ASSERT_TRUE(session.openDocument(properties.Filename()));
    }

    QTemporaryDir folder;
    ProjectFile session{nullptr};
};

TEST_F(ExportChoicesTest, projectWithoutChoices_readsTheDialogsDefaults) {
    const TExportData choices = readExportChoices(session.projectOptions());
    EXPECT_EQ(choices.FolderExport(), QString());
    EXPECT_EQ(choices.Format(), ExportFormat::SinglePage);
    EXPECT_EQ(choices.ExportStyle(), styleLight);
    EXPECT_EQ(choices.StyleTitle(), "Light");
    EXPECT_FALSE(choices.ShowAfterExport());
    EXPECT_FALSE(choices.IncludeCssInHtml());
    EXPECT_TRUE(choices.AddLanguagesLinks());
    EXPECT_FALSE(choices.FollowReaderColorScheme());
    // storeExportChoices reports whether it wrote anything; the defaults just read match what the
    // table already yields, so storing them is no change and returns false.
    EXPECT_FALSE(storeExportChoices(session.projectOptions(), choices)) << "nothing differs, nothing stored";
}

TEST_F(ExportChoicesTest, storedChoices_surviveSaveAndReopenAndOnlyChangesCount) {
    TExportData choices;
    choices.setFolderExport(" /srv/help ünd more/");
    choices.setFormat(ExportFormat::Website);
    choices.setExportStyle(styleBlue);
    choices.setShowAfterExport(true);
    choices.setIncludeCssInHtml(true);
    choices.setAddLanguagesLinks(false);
    choices.setFollowReaderColorScheme(true);
    EXPECT_TRUE(storeExportChoices(session.projectOptions(), choices));
    // Storing the same choices a second time returns false, because only values that differ from
    // the stored ones count as a change.
    EXPECT_FALSE(storeExportChoices(session.projectOptions(), choices));
    // Saving, closing and reopening shows that the choices live in the project file and not only
    // in the open session.
    ASSERT_TRUE(session.saveDocument());
    const QString file = session.fileHelper().sourceFilename();
    session.closeDocument();
    ASSERT_TRUE(session.openDocument(file));

    const TExportData read = readExportChoices(session.projectOptions());
    // The folder comes back exactly as written, with its leading space, inner spaces, trailing
    // slash and non-ASCII letter.
    EXPECT_EQ(read.FolderExport(), " /srv/help ünd more/");
    EXPECT_EQ(read.Format(), ExportFormat::Website);
    EXPECT_EQ(read.ExportStyle(), styleBlue);
    // StyleTitle is derived from the stored style id, so styleBlue reads back as "Blue".
    EXPECT_EQ(read.StyleTitle(), "Blue");
    EXPECT_TRUE(read.ShowAfterExport());
    EXPECT_TRUE(read.IncludeCssInHtml());
    EXPECT_FALSE(read.AddLanguagesLinks());
    EXPECT_TRUE(read.FollowReaderColorScheme());

    choices.setExportStyle(styleDark);
    // After the reopen a different style is again a difference, so the store writes and returns
    // true.
    EXPECT_TRUE(storeExportChoices(session.projectOptions(), choices));
    EXPECT_EQ(readExportChoices(session.projectOptions()).ExportStyle(), styleDark);
}

TEST_F(ExportChoicesTest, valuesNoDialogOffers_readAsTheDefaults) {
    // Raw ids 9 and 7 go straight into the options table, past TExportData; reading falls back to
    // the light style and the single page format rather than keeping values that no dialog offers.
    session.projectOptions().updateOptionInt("exportStyle", 9);
    session.projectOptions().updateOptionInt("exportFormat", 7);
    const TExportData read = readExportChoices(session.projectOptions());
    EXPECT_EQ(read.ExportStyle(), styleLight);
    EXPECT_EQ(read.Format(), ExportFormat::SinglePage);
}

} // namespace
