/*
 * Tests the ProjectFile session's file life cycle on real files in a temporary folder: creating a
 * project, opening it through a working copy named with a trailing "~", saving that copy back over
 * the project, and closing. The fixture's sink records messages for the checks. Files are
 * inspected with fileBytes and with rowsOf on a read-only immutable connection, so the checks do
 * not change what they examine. Further cases cover failures that must leave no stray file: an
 * existing target, a missing folder, a full disk, and non-project or damaged files. Others cover
 * saving through a symbolic link, a stale working copy with a hot journal, and upgrading older
 * files.
 */
#include "project/file_open_helper.h"
#include "project/project_schema.h"
#include "project_fixture.h"
#include "small_disk.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

TEST_F(ProjectTest, create_writesTheFiveTablesTheSampleRowsAndTheDefaultLanguage) {
    const QString file = makeProject();
    QStringList expected = ProjectSchema::createTableStatements();
    // SQLite creates sqlite_sequence itself with the first AUTOINCREMENT table, so it appears
    // right after the first statement.
    expected.insert(1, "CREATE TABLE sqlite_sequence(name,seq)");
    EXPECT_EQ(rowsOf(file, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL"), expected);
    // Two groups and two documents form the tree, with owner 0 at the top; the rows with owner -1
    // and idType 1 are variables whose values come from sampleProperties.
    EXPECT_EQ(
        rowsOf(file, "SELECT id, title, value, idOwner, idType, sortPosition FROM content"),
        (QStringList{"1|Group-1|Group 1 information|0|0|1", "2|Group-2|Group 2 information|0|0|2",
                     "3|Document-1|Information for doc-1|1|0|1", "4|Document-2|Information for doc-2|2|0|1",
                     "5|PROJECT_TITLE|Guide|-1|1|1", "6|PROJECT_DESCR|How to|-1|1|2",
                     "7|PROJECT_COPYRIGHT|Me|-1|1|3", "8|PROJECT_URL||-1|1|4"}));
    // defLanguage holds the 220 given to setDefaultLanguageID.
    EXPECT_EQ(rowsOf(file, "SELECT idType, idKey, intValue, txtValue FROM options"),
              (QStringList{"0|defLanguage|220|", "1|extendedMarkdown|1|"}));
    // The sum is 0 only if translates, languages and images are all empty.
    EXPECT_EQ(rowsOf(file, "SELECT (SELECT count(*) FROM translates) + (SELECT count(*) FROM languages) + "
                           "(SELECT count(*) FROM images)"),
              QStringList{"0"});
    // sqlite_master keeps the text given to CREATE, so the stored statement has the same
    // tab-separated, quoted column layout.
    EXPECT_TRUE(ProjectSchema::createTableStatements()[0].contains("(\t\"id\"\tINTEGER,\t\"sortPosition\""));
}

TEST_F(ProjectTest, create_refusesAnExistingFileAndResolvesRelativeNames) {
    const QString file = makeProject();
    // The bytes are taken beforehand so the refusal can be shown to leave the file untouched.
    const QByteArray before = fileBytes(file);
    ProjectFile session(&messages);
    EXPECT_FALSE(session.createDocument(sampleProperties(file)));
    EXPECT_EQ(messages.texts.last(), "File exists! Please choose new filename.");
    EXPECT_EQ(fileBytes(file), before);

    // A relative name is resolved against the folder passed as the second argument.
    EXPECT_TRUE(session.createDocument(sampleProperties("relative.lwdoc"), folder.path()));
    EXPECT_TRUE(QFileInfo::exists(path("relative.lwdoc")));
}

TEST_F(ProjectTest, create_thatFails_leavesNoFile) {
    ProjectFile session(&messages);
    // The folder does not exist, so creation fails; no partial file may remain, and the message
    // starts with the target path.
    const QString target = path("missing-folder/p.lwdoc");
    EXPECT_FALSE(session.createDocument(sampleProperties(target)));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(messages.texts.last().startsWith("Can not create file: " + target));
}

TEST_F(ProjectTest, open_worksOnAWorkingCopyAndCloseWithoutSaveKeepsTheFile) {
    const QString file = makeProject();
    const QByteArray before = fileBytes(file);
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(file));
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(session.idLanguageSource(), 220);
    // The session works on the project path with "~" appended.
    EXPECT_EQ(session.fileHelper().DocumentFilename(), file + "~");
    EXPECT_TRUE(QFileInfo::exists(file + "~"));

    // The change goes to the working copy only, so closing without a save deletes that copy and
    // leaves the project bytes as they were.
    session.database().content().updateSource(1, "Changed", "Changed");
    session.closeDocument();
    EXPECT_FALSE(session.isOpen());
    EXPECT_FALSE(QFileInfo::exists(file + "~"));
    EXPECT_EQ(fileBytes(file), before);
    // After closing, a save returns false and reports nothing.
    EXPECT_FALSE(session.saveDocument()) << "after Close, Save does nothing";
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ProjectTest, save_putsTheWorkingCopyInPlaceAndLeavesNoTransferFile) {
    const QString file = makeProject();
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(file));
    session.database().content().updateSource(1, "Saved", "Body");
    ASSERT_TRUE(session.saveDocument());
    // After a save the project equals its working copy byte for byte, and no ".temp" file remains
    // next to it.
    EXPECT_EQ(fileBytes(file), fileBytes(file + "~"));
    EXPECT_FALSE(QFileInfo::exists(file + ".temp"));

    // The project stays open and can be saved again.
    session.database().content().updateSource(1, "Again", "Body");
    ASSERT_TRUE(session.saveDocument());
    session.closeDocument();
    EXPECT_EQ(rowsOf(file, "SELECT title FROM content WHERE id = 1"), QStringList{"Again"});
}

TEST_F(ProjectTest, save_onAFullDisk_reportsAndKeepsTheProjectAndTheWorkingCopy) {
    // SmallDisk provides a small separate filesystem; where it cannot be mounted, the test is
    // skipped.
    SmallDisk disk(512);
    if (!disk.mounted())
        GTEST_SKIP() << SmallDisk::skipMessage;
    const QString file = disk.filePath("p.lwdoc");
    ProjectFile session(&messages);
    ASSERT_TRUE(session.createDocument(sampleProperties(file)));
    ASSERT_TRUE(session.openDocument(file));
    session.database().content().updateSource(1, "Changed", "Changed");
    QFile filler(disk.filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // Writes until the disk is full, so the save has no room left.
    while (filler.write(QByteArray(4096, 'f')) > 0) {
    }
    filler.close();

    EXPECT_FALSE(session.saveDocument());
    // The message ends with the system's text for ENOSPC. The project keeps its last saved title,
    // and the working copy stays for a later try.
    EXPECT_EQ(messages.texts.last(), "Can not save changes!\nCan not write file: " + file + " (" +
                                         QString::fromLocal8Bit(std::strerror(ENOSPC)) + ")");
    EXPECT_TRUE(QFileInfo::exists(file + "~"));
    EXPECT_EQ(rowsOf(file, "SELECT title FROM content WHERE id = 1"), QStringList{"Group-1"});
    // Hidden files are listed too, so a leftover transfer file would show up here.
    EXPECT_EQ(QDir(disk.filePath("")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"filler", "p.lwdoc", "p.lwdoc~"}));
}

TEST_F(ProjectTest, save_throughASymbolicLink_writesItsTargetAndKeepsTheMode) {
    const QString file = makeProject();
    // Mode 0600 is set first so the test can see that the save keeps it.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    const QString link = folder.filePath("link.lwdoc");
    ASSERT_TRUE(QFile::link(file, link));
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(link));
    session.database().content().updateSource(1, "Saved", "Saved");
    ASSERT_TRUE(session.saveDocument());
    session.closeDocument();
    // The link is still a link, and its target received the change.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(rowsOf(file, "SELECT title FROM content WHERE id = 1"), QStringList{"Saved"});
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    // 07777 keeps the permission bits together with setuid, setgid and sticky.
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
}

TEST_F(ProjectTest, open_replacesAStaleWorkingCopyAndIgnoresItsHotJournal) {
    const QString file = makeProject();
    // A leftover working copy with a changed title is made first, as if left by an earlier
    // session.
    QFile::copy(file, file + "~");
    execute(file + "~", "UPDATE content SET title = 'stale' WHERE id = 1");
    QFile journal(file + "~-journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray(4096, '\x7f')); // garbage that must never be played back
    journal.close();

    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(file));
    // Opening discards the stale copy and its journal: the title is the project's "Group-1", and
    // integrity_check passes.
    EXPECT_FALSE(QFileInfo::exists(file + "~-journal"));
    EXPECT_EQ(rowsOf(session.database().connection(), "SELECT title FROM content WHERE id = 1"),
              QStringList{"Group-1"});
    EXPECT_EQ(rowsOf(session.database().connection(), "PRAGMA integrity_check"), QStringList{"ok"});
}

TEST_F(ProjectTest, openNonProjectFile_leavesNoWorkingCopyAndKeepsTheOpenProject) {
    const QString project = makeProject();
    QFile text(path("notes.lwdoc"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some text, not a database");
    text.close();
    const QString otherDb = path("other.lwdoc");
    execute(otherDb, "CREATE TABLE something (a)");

    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(project));
    // An empty file and a folder that both carry the project extension.
    QFile(path("empty.lwdoc")).open(QIODevice::WriteOnly);
    QDir().mkpath(path("folder.lwdoc"));
    const std::pair<QString, QString> cases[] = {{path("notes.lwdoc"), "not a project"},
                                                 {otherDb, "not a project"},
                                                 {path("missing.lwdoc"), "missing"},
                                                 {path("empty.lwdoc"), "empty file"},
                                                 {path("folder.lwdoc"), "not a file"}};
    for (const auto& [bad, reason] : cases) {
        // fileBytes gives an empty array for a missing or unreadable path, so those cases also
        // compare as unchanged.
        const QByteArray before = fileBytes(bad);
        EXPECT_FALSE(session.openDocument(bad));
        // Each failure names its reason, leaves no working copy next to the bad path and leaves
        // the path as it was.
        EXPECT_EQ(messages.texts.last(), "Can not open file: " + bad + " (" + reason + ")");
        EXPECT_FALSE(QFileInfo::exists(bad + "~"));
        EXPECT_EQ(fileBytes(bad), before);
    }
    // The project opened before the failures is still open and can be saved.
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(session.fileHelper().sourceFilename(), project);
    session.database().content().updateSource(1, "Still here", "");
    EXPECT_TRUE(session.saveDocument());
    EXPECT_EQ(rowsOf(project, "SELECT title FROM content WHERE id = 1"), QStringList{"Still here"});
}

TEST_F(ProjectTest, openWhileOpen_closesTheCurrentProjectFirstAndCreatingLeavesItOpen) {
    const QString first = makeProject("a.lwdoc");
    const QString second = makeProject("b.lwdoc");
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(first));
    ASSERT_TRUE(session.openDocument(second));
    // Opening b closed a, so a's working copy is gone.
    EXPECT_FALSE(QFileInfo::exists(first + "~"));
    EXPECT_TRUE(QFileInfo::exists(second + "~"));
    // Reopening the project that is already open succeeds and keeps its working copy.
    ASSERT_TRUE(session.openDocument(second)) << "opening the open project again";
    EXPECT_TRUE(QFileInfo::exists(second + "~"));
    // Creating c writes the file but leaves b open with its working copy.
    ASSERT_TRUE(session.createDocument(sampleProperties(path("c.lwdoc"))));
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(session.fileHelper().sourceFilename(), second);
    EXPECT_TRUE(QFileInfo::exists(second + "~"));
    EXPECT_TRUE(QFileInfo::exists(path("c.lwdoc")));
}

TEST_F(ProjectTest, upgrade_addsTwoVariablesOnceAndTheOptionsTable) {
    const QString file = makeProject();
    // Without the variables and the options table, the file looks like an older one.
    execute(file, "DELETE FROM content WHERE idOwner = -1");
    execute(file, "DROP TABLE options");
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(file));
    // With no defLanguage option, the source language reads as 1.
    EXPECT_EQ(session.idLanguageSource(), 1);
    ASSERT_TRUE(session.saveDocument());
    // The second open and save show that the upgrade does not add the variables again.
    ASSERT_TRUE(session.openDocument(file));
    ASSERT_TRUE(session.saveDocument());
    session.closeDocument();
    // Only PROJECT_TITLE and PROJECT_DESCR are added, with placeholder values, and the new options
    // table holds defLanguage 1 and no extendedMarkdown row.
    EXPECT_EQ(
        rowsOf(file, "SELECT title, value, sortPosition, idOwner, idType FROM content WHERE idOwner = -1"),
        (QStringList{"PROJECT_TITLE|Project Title|1|-1|1", "PROJECT_DESCR|Project description|2|-1|1"}));
    EXPECT_EQ(rowsOf(file, "SELECT idType, idKey, intValue, txtValue FROM options"),
              QStringList{"0|defLanguage|1|"});
}

TEST_F(ProjectTest, markdownProfile_extendedForNewProjectsClassicForOlderOnesAndKept) {
    const QString created = makeProject();
    const QString older = makeProject("old.lwdoc");
    execute(older, "DELETE FROM options WHERE idKey = 'extendedMarkdown'");
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(created));
    EXPECT_TRUE(session.projectOptions().extendedMarkdown());
    ASSERT_TRUE(session.openDocument(older));
    // Without the extendedMarkdown row the profile is classic, and readOptionInt returns the
    // default 7 it was given.
    EXPECT_FALSE(session.projectOptions().extendedMarkdown());
    EXPECT_EQ(session.projectOptions().readOptionInt("extendedMarkdown", 7), 7);

    session.projectOptions().setExtendedMarkdown(true);
    // setExtendedMarkdown writes the row at once, so the read sees 1 before any save.
    EXPECT_EQ(session.projectOptions().readOptionInt("extendedMarkdown", 7), 1);
    ASSERT_TRUE(session.saveDocument());
    ASSERT_TRUE(session.openDocument(older));
    EXPECT_TRUE(session.projectOptions().extendedMarkdown());
    session.projectOptions().setExtendedMarkdown(false);
    ASSERT_TRUE(session.saveDocument());
    session.closeDocument();
    // The last setting, false, is what the saved file holds.
    EXPECT_EQ(rowsOf(older, "SELECT intValue FROM options WHERE idKey = 'extendedMarkdown'"),
              QStringList{"0"});
}

TEST_F(ProjectTest, upgrade_givesAnOldOptionsTableItsKindColumn) {
    const QString file = makeProject();
    execute(file, "DROP TABLE options");
    // This options table has no idType column, like those in older files.
    execute(file, "CREATE TABLE options (id INTEGER PRIMARY KEY AUTOINCREMENT, idKey TEXT NOT NULL, "
                  "intValue INTEGER DEFAULT 0, txtValue TEXT NOT NULL)");
    execute(file, "INSERT INTO options (idKey, intValue, txtValue) VALUES ('defLanguage', 260, '')");
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(file));
    // The old row is still read.
    EXPECT_EQ(session.idLanguageSource(), 260);
    session.database().options().insert("idFocused", optionTypeInt, 3, "");
    session.database().options().insert("s", optionTypeString, 0, "v");
    // Inserting rows with a kind works on the upgraded table and reports nothing.
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(session.saveDocument());
    session.closeDocument();
    // The old row gets idType 0, and the string option keeps its 2.
    EXPECT_EQ(rowsOf(file, "SELECT idType, idKey FROM options"),
              (QStringList{"0|defLanguage", "0|idFocused", "2|s"}));
}

TEST_F(ProjectTest, openDamagedProject_showsSqlitesReasonAndLeavesNoWorkingCopy) {
    const QString file = makeProject();
    // With images renamed, opening fails: the message quotes SQLite's reason, the session stays
    // closed, and no working copy remains.
    execute(file, "ALTER TABLE images RENAME TO pictures");
    ProjectFile session(&messages);
    EXPECT_FALSE(session.openDocument(file));
    EXPECT_EQ(messages.texts.last(), "Can not open file: " + file + " (no such table: images)");
    EXPECT_FALSE(session.isOpen());
    EXPECT_FALSE(QFileInfo::exists(file + "~"));
}
