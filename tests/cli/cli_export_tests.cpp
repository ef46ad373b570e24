/*
 * Tests the export command. It checks output with style and inline-CSS options, and that both the
 * project and its "~" working copy stay byte for byte unchanged. It also checks exit statuses and
 * messages for bad input, and a failure on a full small disk, skipped when SmallDisk cannot be
 * mounted.
 */
#include "cli_runner.h"
#include "small_disk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(CliExport, writesThePagesAndLeavesTheProjectUntouched) {
    QTemporaryDir folder;
    const QString project = folder.filePath("guide.lwdoc");
    ASSERT_EQ(
        runCli({"new", project, "--title", "Guide", "--description", "About", "--language", "220"}).exitCode,
        0);
    QFile stale(project + "~"); // a working copy that a running desktop program may own
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("owned by someone else");
    stale.close();
    // Captured before exporting to prove that export never writes the project.
    const QByteArray before = fileBytes(project);

    const QString out = folder.filePath("site");
    const CliResult result = runCli({"export", project, "--out", out, "--style", "dark", "--include-css"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Standard output lists each written page path on its own line; this project has only the
    // source language, so one page.
    EXPECT_EQ(result.out, (out + "/index-en-us.html\n").toUtf8());
    const QByteArray page = fileBytes(out + "/index-en-us.html");
    // The page starts with a UTF-8 byte order mark, then <html> and a CRLF line end.
    EXPECT_TRUE(page.startsWith("\xEF\xBB\xBF<html>\r\n"));
    // With --include-css the style is placed in a <style> element and no style.css is written;
    // "dark" selects the dark background.
    EXPECT_TRUE(page.contains("<style>#content li{margin-bottom:10px}"));
    EXPECT_TRUE(page.contains("background-color: #18191d"));
    EXPECT_TRUE(page.contains("<hr class=\"top_splitter\">"));
    EXPECT_FALSE(QFileInfo::exists(out + "/style.css"));
    EXPECT_EQ(fileBytes(project), before);
    EXPECT_EQ(fileBytes(project + "~"), "owned by someone else");

    // --no-language-links drops the top_splitter rule, --style also takes a number, and without
    // --include-css the style goes to style.css.
    const CliResult plain = runCli({"export", project, "--out", out, "--no-language-links", "--style", "2"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_FALSE(fileBytes(out + "/index-en-us.html").contains("top_splitter"));
    EXPECT_TRUE(fileBytes(out + "/style.css").contains("background-color: #f0f0f0"));
}

TEST(CliExport, reportsBadInputWithAnExitStatus) {
    QTemporaryDir folder;
    const QString project = folder.filePath("p.lwdoc");
    ASSERT_EQ(runCli({"new", project, "--title", "T", "--description", "D", "--language", "220"}).exitCode,
              0);
    // An empty regular file: opening it as a project fails, and it prevents creating a folder
    // below it.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    struct Case {
        QStringList args;
        int exitCode;
        QString message;
    };
    // Open and write failures exit 1; an unknown style or missing arguments exit 2 as usage
    // errors. The folder message ends with a slash.
    const Case cases[] = {
        {{"export", folder.filePath("blocker")}, 1, "Can not open file: " + folder.filePath("blocker")},
        {{"export", folder.filePath("missing.lwdoc")},
         1,
         "Can not open file: " + folder.filePath("missing.lwdoc")},
        {{"export", project, "--out", folder.filePath("blocker/site")},
         1,
         "Can not create folder: " + folder.filePath("blocker/site/")},
        {{"export", project, "--style", "purple"}, 2, "unknown style: purple"},
        {{"export"}, 2, "usage: lexiweave-cli export"},
    };
    for (const Case& c : cases) {
        const CliResult result = runCli(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith(c.message)) << result.err.toStdString();
    }
}

TEST(CliExport, fullDisk_failsNamingThePageAndTheReason) {
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << SmallDisk::skipMessage;
    QTemporaryDir folder;
    QFile source(folder.filePath("big.lwsrc"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // A 200 KiB topic makes the page larger than the small disk can take.
    source.write("@@ project\ntitle: Big\ndescription: D\nlanguage: 220\n@@ topic Long\n" +
                 QByteArray(200 * 1024, 'w') + "\n");
    source.close();
    const QString project = folder.filePath("big.lwdoc");
    ASSERT_EQ(runCli({"build", source.fileName(), project}).exitCode, 0);

    const QString out = disk.filePath("site");
    const CliResult result = runCli({"export", project, "--out", out});
    EXPECT_EQ(result.exitCode, 1);
    // The message names the full page path and the system's reason in parentheses.
    EXPECT_TRUE(
        result.err.contains("Can not write file: " + out + "/index-en-us.html (No space left on device)"))
        << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    // A page that fails to write is not left behind, and nothing is printed on standard output.
    EXPECT_FALSE(QFileInfo::exists(out + "/index-en-us.html"));
}
