/*
 * Tests where settings, documents and the demo file are placed. Each test moves HOME and the
 * application folder into fresh temporary folders. In normal mode the paths sit in a Lexiweave
 * folder under the documents location. A portable.ini file in the application folder puts all of
 * them in the application folder instead.
 */
#include "settings/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the documents location and the application folder into fresh temporary folders.
class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so TearDown can restore the real HOME for later tests.
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        // With XDG_CONFIG_HOME unset, the documents location is worked out from the temporary HOME
        // alone.
        qunsetenv("XDG_CONFIG_HOME");
        // Every test starts with the application folder pointing at its own temporary folder and
        // the executable named Lexiweave.exe.
        overrideAppFolder(appFolder.path(), "Lexiweave.exe");
    }
    void TearDown() override {
        // An empty folder undoes the override, so no later test sees the temporary folder.
        overrideAppFolder({});
        qputenv("HOME", oldHome);
    }

    QTemporaryDir home;
    QTemporaryDir appFolder;
    QByteArray oldHome;
};

} // namespace

TEST_F(AppPathsTest, normalMode_usesTheLexiweaveFolderOfTheDocumentsFolder) {
    const QString documents = getDocumentsFolder(false);
    EXPECT_TRUE(documents.startsWith(home.path()));
    EXPECT_TRUE(documents.endsWith("/Lexiweave/"));
    EXPECT_FALSE(QFileInfo::exists(documents)) << "a read without forceCreate creates nothing";

    // Passing true creates the folder and returns the same path as the plain read.
    EXPECT_EQ(getDocumentsFolder(true), documents);
    EXPECT_TRUE(QFileInfo(documents).isDir());
    EXPECT_EQ(getOptionsFilename(), documents + "Lexiweave.ini");
    EXPECT_EQ(getDemoFilename(), documents + "demo.lwdoc");
    EXPECT_FALSE(isDemoFileExists());
}

TEST_F(AppPathsTest, portableMode_keepsEverythingInTheApplicationFolder) {
    QFile marker(appFolder.filePath("portable.ini"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly)); // empty: only its presence counts
    marker.close();

    const QString app = includeTrailingBackslash(appFolder.path());
    EXPECT_TRUE(isPortableMode());
    EXPECT_EQ(getDocumentsFolder(true), app);
    EXPECT_EQ(getOptionsFilename(), app + "Lexiweave.ini");
    EXPECT_EQ(getDemoFilename(), app + "demo.lwdoc");
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "nothing is created in the user's documents folder";
}

TEST_F(AppPathsTest, getAppFolder_appendsTheSubFolderWithASeparator) {
    const QString app = includeTrailingBackslash(appFolder.path());
    EXPECT_EQ(getAppFolder(), app);
    // Sub-folders, even nested ones with spaces, get exactly one trailing separator.
    EXPECT_EQ(getAppFolder("styles"), app + "styles/");
    EXPECT_EQ(getAppFolder("export/My project"), app + "export/My project/");
}

TEST_F(AppPathsTest, optionsFilename_appendsIniToANameWithoutExtension) {
    // The ini name follows the executable's name and case, while the folder stays Lexiweave.
    overrideAppFolder(appFolder.path(), "lexiweave");
    EXPECT_TRUE(getOptionsFilename().endsWith("/Lexiweave/lexiweave.ini"));
}
