/*
 * Runs the command-line program's build command end to end on text sources and inspects the
 * results with other commands and with read-only SQLite queries. Covered are a successful build
 * followed by tree, stats and export, a faulty or missing source, a refused overwrite without
 * --replace, and a source named as its own target. One test starts build --replace many times and
 * kills it at random moments. After each kill, the file must still be an intact database holding
 * either the previous round's project or the new one.
 */
#include "cli_runner.h"

#include "project/sqlite_connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>

namespace {

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The first value of a statement on a project, read without changing the file.
QString firstValue(const QString& project, const QString& sql) {
    SqliteConnection connection;
    connection.open(project, SqliteConnection::Mode::ReadOnlyImmutable);
    SqliteStatement statement = connection.prepare(sql);
    // Gives an empty string when the statement yields no row, so a comparison fails instead of
    // reading a missing value.
    return statement.step() ? statement.columnValue(0).toString() : QString();
}

// A source whose project is named after the round, with enough topics to take a while to build.
QByteArray roundSource(int round) {
    // The title carries the round number, so a test can tell which build the file holds. Twenty
    // topics of 20000 bytes each, about 400 KB, make a build slow enough to be cut off midway.
    QByteArray text =
        "@@ project\ntitle: Round " + QByteArray::number(round) + "\ndescription: D\nlanguage: 220\n";
    for (int topic = 0; topic < 20; ++topic)
        text += "@@ topic T" + QByteArray::number(topic) + "\n" + QByteArray(20000, 'x') + "\n";
    return text;
}

} // namespace

TEST(CliBuild, makesAProjectFromATextSource) {
    QTemporaryDir folder;
    writeText(folder.filePath("pic.png"), "\x89PNG\r\n\x1A\npng");
    // The header sets source 220 and translation 260. The image becomes id 1, matching {img-id:1},
    // the subtopic nests under Start, and the variable PRODUCT appears in the tree.
    writeText(folder.filePath("guide.lwsrc"), "@@ project\n"
                                              "title: Guide\n"
                                              "description: About it\n"
                                              "language: 220\n"
                                              "languages: 260\n"
                                              "@@ image pic.png | A picture\n"
                                              "@@ topic Start\n"
                                              "\n"
                                              "Hello ![p]({img-id:1})\n"
                                              "@@ translation 260 Anfang\n"
                                              "Hallo\n"
                                              "@@ subtopic Details\n"
                                              "More.\n"
                                              "@@ variable PRODUCT\n"
                                              "Widget\n");
    const QString project = folder.filePath("guide.lwdoc");
    const CliResult built = runCli({"build", folder.filePath("guide.lwsrc"), project});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();

    const CliResult tree = runCli({"tree", project});
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    // Tree output puts top-level entries at column zero and indents children two spaces, each name
    // followed by " #".
    EXPECT_TRUE(tree.out.startsWith("Start #")) << tree.out.toStdString();
    EXPECT_TRUE(tree.out.contains("\n  Details #"));
    EXPECT_TRUE(tree.out.contains("  PRODUCT #"));
    // The built translation is current: the build records the source it belongs to.
    EXPECT_EQ(runCli({"stats", project, "--translation", "260"}).out.trimmed(),
              "English (Source): 2 / 2, German (Translate): 50%\nGerman: 1 of 2 current, 0 outdated, 1 to do "
              "(50%)");

    const CliResult exported = runCli({"export", project, "--out", folder.filePath("site")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // The export copies image 1 to images/img1.png and writes one index page per language, the
    // German one named by its code.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("site/images/img1.png")));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("site/index-de-de.html")));

    // A second build to an existing target without --replace is refused with status 1.
    const CliResult again = runCli({"build", folder.filePath("guide.lwsrc"), project});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.startsWith("File exists! Please choose new filename."));
}

TEST(CliBuild, reportsAFaultySourceAndWritesNothing) {
    QTemporaryDir folder;
    // An unknown section header fails the build, the message starts with the source path and a
    // colon, and no project file may appear.
    writeText(folder.filePath("bad.lwsrc"), "@@ nonsense\ntext\n");
    const QString project = folder.filePath("bad.lwdoc");
    const CliResult result = runCli({"build", folder.filePath("bad.lwsrc"), project});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith(folder.filePath("bad.lwsrc") + ": ")) << result.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(project));
    EXPECT_EQ(runCli({"build", folder.filePath("missing.lwsrc"), project}).exitCode, 1);
}

TEST(CliBuild, replaceKilledAtRandom_leavesTheOldOrTheNewProject) {
    QTemporaryDir folder;
    const QString source = folder.filePath("guide.lwsrc");
    const QString project = folder.filePath("guide.lwdoc");
    writeText(source, roundSource(0));
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(runCli({"build", source, project}).exitCode, 0);
    // Kills land anywhere from the start to a little after the time a whole build takes here.
    const qint64 buildMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    // The fixed seed makes the sequence of delays the same on every run.
    QRandomGenerator random(4242);
    // current is the last round whose title the file showed; killed counts rounds whose new build
    // did not take effect.
    int current = 0;
    int killed = 0;
    for (int round = 1; round <= 60; ++round) {
        writeText(source, roundSource(round));
        QProcess child;
        child.start(LEXIWEAVE_CLI_PATH, {"build", source, project, "--replace"});
        ASSERT_TRUE(child.waitForStarted());
        QThread::usleep(random.bounded(qint64(0), buildMicroseconds * 3 / 2));
        child.kill();
        child.waitForFinished();

        // Each kill must leave a file that passes SQLite's integrity check.
        ASSERT_EQ(firstValue(project, "PRAGMA integrity_check"), "ok") << round;
        const QString title = firstValue(project, "SELECT value FROM content WHERE title = 'PROJECT_TITLE'");
        // Any title other than the last completed round's or this round's would mean a partly
        // replaced project became visible.
        ASSERT_TRUE(title == QString("Round %1").arg(current) || title == QString("Round %1").arg(round))
            << round << ": " << title.toStdString();
        if (title == QString("Round %1").arg(round))
            current = round;
        else
            ++killed;
        // Both outcomes must hold all 20 topics; a half-written topic set fails here.
        EXPECT_EQ(firstValue(project, "SELECT count(*) FROM content WHERE title GLOB 'T[0-9]*'"), "20")
            << round;
    }
    std::cout << "build --replace killed before it finished: " << killed
              << " of 60 runs; the others completed\n";
    // After all kills a plain replace must still succeed, so nothing left behind blocks the
    // target.
    EXPECT_EQ(runCli({"build", source, project, "--replace"}).exitCode, 0) << "nothing left in the way";
}

TEST(CliBuild, sourceAsItsOwnTarget_isRefused) {
    QTemporaryDir folder;
    const QString source = folder.filePath("guide.lwsrc");
    writeText(source, roundSource(0));
    // Naming the source as its own target is a usage error with status 2, and the last lines check
    // that the source bytes are unchanged.
    const CliResult result = runCli({"build", source, source, "--replace"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.startsWith("The project file is the source file: ")) << result.err.toStdString();
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), roundSource(0));
}
