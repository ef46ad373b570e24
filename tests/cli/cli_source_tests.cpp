/*
 * Tests build, which turns source into a project, and dump, which turns a project into source,
 * through the command line. Round trips of the shipped sources and of fixture rows must be stable
 * both in bytes and in rows. Dump refuses to overwrite a file without --replace, and a failed
 * build names the line and leaves the target project as it was. Projects are compared as rows read
 * by readProjectRows, not as file bytes.
 */
#include "cli_runner.h"
#include "project/project_rows.h"
#include "project/sqlite_connection.h"
#include "source/source_fixture.h"
#include "source/source_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

ProjectRows rowsOf(const QString& project) {
    SqliteConnection connection;
    // Read-only immutable mode, so comparing rows leaves the file as it was.
    connection.open(project, SqliteConnection::Mode::ReadOnlyImmutable);
    return readProjectRows(connection);
}

void expectBuilt(const QString& source, const QString& project) {
    const CliResult built = runCli({"build", source, project});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
}

void expectDumped(const QString& project, const QString& source) {
    const CliResult dumped = runCli({"dump", project, "-o", source});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
}

// Builds the source, dumps the project, builds the dump and dumps again: the two dumps are the
// same bytes and the two projects the same rows.
void expectRoundTrip(const QString& source, const QTemporaryDir& folder) {
    expectBuilt(source, folder.filePath("first.lwdoc"));
    expectDumped(folder.filePath("first.lwdoc"), folder.filePath("first.lwsrc"));
    expectBuilt(folder.filePath("first.lwsrc"), folder.filePath("second.lwdoc"));
    expectDumped(folder.filePath("second.lwdoc"), folder.filePath("second.lwsrc"));
    // Equal dumps show that dump then build is stable after one pass. The non-empty check keeps
    // two empty dumps from passing as equal, and equal rows show the rebuild lost nothing.
    EXPECT_EQ(readFile(folder.filePath("first.lwsrc")), readFile(folder.filePath("second.lwsrc")));
    EXPECT_FALSE(readFile(folder.filePath("first.lwsrc")).isEmpty());
    EXPECT_EQ(rowsOf(folder.filePath("first.lwdoc")), rowsOf(folder.filePath("second.lwdoc")));
}

TEST(CliSource, shippedDemoAndHelpRoundTrip) {
    for (const char* source : {"demo/demo.lwsrc", "help/help.lwsrc"}) {
        SCOPED_TRACE(source);
        QTemporaryDir folder;
        // Each path is the resources root plus the relative name, and SCOPED_TRACE names the
        // source on failure.
        expectRoundTrip(QStringLiteral(LEXIWEAVE_RESOURCES "/") + QLatin1String(source), folder);
    }
}

TEST(CliSource, oddContentRoundTripsWithTheSameRows) {
    QTemporaryDir folder;
    const ProjectRows rows = oddProjectRows(folder.path());
    writeFile(folder.filePath("odd.lwsrc"), writeProjectSource(rows, folder.path(), folder.path()));
    expectRoundTrip(folder.filePath("odd.lwsrc"), folder);
    // The image below the project's folder is stored relative to it.
    ProjectRows stored = rows;
    stored.images.at(0).filename = QStringLiteral("images/pic one.png");
    EXPECT_EQ(rowsOf(folder.filePath("first.lwdoc")), stored);
    const QByteArray dumped = readFile(folder.filePath("first.lwsrc"));
    // The dump quotes a file name that contains a space, and keeps the "|" inside the text after
    // it.
    EXPECT_TRUE(dumped.contains("\n@@ image #2 \"images/pic one.png\" A picture | with bar\n"))
        << dumped.constData();
}

TEST(CliSource, dumpWritesOverAFileOnlyWithReplace) {
    QTemporaryDir folder;
    const QString project = folder.filePath("guide.lwdoc");
    ASSERT_EQ(
        runCli({"new", project, "--title", "Guide", "--description", "D", "--language", "220"}).exitCode, 0);
    const QString source = folder.filePath("guide.lwsrc");
    writeFile(source, "keep me");

    // Without --replace, dump exits with 1, names the option and leaves the existing file's bytes
    // as they were.
    const CliResult refused = runCli({"dump", project, "-o", source});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("--replace")) << refused.err.toStdString();
    EXPECT_EQ(readFile(source), QByteArray("keep me"));

    EXPECT_EQ(runCli({"dump", project, "-o", source, "--replace"}).exitCode, 0);
    EXPECT_TRUE(readFile(source).startsWith("@@ format 2\n"));
    // Without -o the same text goes to standard output, byte for byte equal to the file.
    const CliResult printed = runCli({"dump", project});
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_EQ(printed.out, readFile(source));
    // Only these two files remain, so no temporary file was left beside them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"guide.lwdoc", "guide.lwsrc"}));

    EXPECT_EQ(runCli({"dump", folder.filePath("missing.lwdoc")}).exitCode, 1);
    // Dump without a project is a usage error, status 2.
    EXPECT_EQ(runCli({"dump"}).exitCode, 2);
}

TEST(CliSource, malformedSourceNamesTheLineAndKeepsTheOldProject) {
    QTemporaryDir folder;
    const QString project = folder.filePath("guide.lwdoc");
    ASSERT_EQ(
        runCli({"new", project, "--title", "Guide", "--description", "D", "--language", "220"}).exitCode, 0);
    const QByteArray before = readFile(project);
    writeFile(folder.filePath("bad.lwsrc"), "@@ format 2\n@@ topic #1 A\ntext\n\n@@ topic #1 B\n");

    const CliResult result = runCli({"build", folder.filePath("bad.lwsrc"), project, "--replace"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.trimmed(),
              folder.filePath("bad.lwsrc") + ": line 5: the id #1 is used twice (first on line 2)");
    // Even with --replace, a failed build keeps the old project's bytes and leaves no extra file.
    EXPECT_EQ(readFile(project), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"bad.lwsrc", "guide.lwdoc"}));

    writeFile(folder.filePath("good.lwsrc"), "@@ format 2\n@@ topic #7 Only\n");
    // A good source first builds into a new file, guide.lwdocx. Then, with --replace, it
    // overwrites the project, which afterwards holds one content row, topic #7.
    expectBuilt(folder.filePath("good.lwsrc"), project + "x");
    EXPECT_EQ(runCli({"build", folder.filePath("good.lwsrc"), project, "--replace"}).exitCode, 0);
    EXPECT_EQ(rowsOf(project).content.size(), 1u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"bad.lwsrc", "good.lwsrc", "guide.lwdoc", "guide.lwdocx"}));
}

} // namespace
