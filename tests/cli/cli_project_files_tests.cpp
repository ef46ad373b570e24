// How the reading commands take their private copy of a project, and what they say when they cannot.
#include "cli_runner.h"
#include "project/sqlite_connection.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A new project named relative to the folder, which may look like an option.
QString newProject(const QTemporaryDir& folder, const QString& name) {
    // The "--" ends the options, so a name that starts with dashes, such as "--odd.lwdoc", is
    // taken as the file. The run's working folder is the temporary folder, so the relative name
    // lands there.
    const CliResult made = runCli(
        {"new", "--title", "T", "--description", "D", "--language", "220", "--", name}, {}, folder.path());
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    return folder.filePath(name);
}

// Hidden files and files in subfolders count too, so a private copy in any form under the folder
// is seen as soon as one exists.
bool holdsAFile(const QString& folder) {
    return QDirIterator(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories).hasNext();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs the tool with arguments given as bytes, which need not be valid UTF-8; returns the exit
// status and standard output.
std::pair<int, QByteArray> runCliWithBytes(const QList<QByteArray>& args) {
    // Each QByteArray goes to execv unchanged, whereas runCli's QStringList arguments are text;
    // the pipe carries only the child's standard output.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {-1, {}};
    // argv points into the QByteArrays of args, which stay alive until the child has called execv;
    // execv needs the list to end with nullptr.
    std::vector<char*> argv{const_cast<char*>(LEXIWEAVE_CLI_PATH)};
    for (const QByteArray& arg : args)
        argv.push_back(const_cast<char*>(arg.constData()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    // In the child, standard output becomes the pipe's write end and both original ends are
    // closed. If execv returns, the child exits with status 127.
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execv(LEXIWEAVE_CLI_PATH, argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    QByteArray out;
    char buffer[4096];
    ssize_t got;
    // The parent closed its write end before this loop, so read returns 0 once the child exits and
    // its copy closes; with that end still open the loop would never end.
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal yields -1 rather than an exit status.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

} // namespace

TEST(CliProjectFiles, fileNameThatIsNotUtf8_opens) {
    QTemporaryDir folder;
    const QString project = newProject(folder, "plain.lwdoc");
    const QByteArray latin1Name = QFile::encodeName(folder.path()) + "/caf\xE9.lwdoc";
    ASSERT_EQ(::rename(QFile::encodeName(project).constData(), latin1Name.constData()), 0);
    // The whole name is built and passed as bytes, and the file is renamed with rename(2), so no
    // QString conversion touches the byte after "caf".
    const auto [exitCode, out] = runCliWithBytes({"tree", latin1Name});
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(out.contains("Group-1")) << out.toStdString();
}

TEST(CliProjectFiles, projectInWriteAheadLogMode_isReadWithTheRowsOfItsLog) {
    QTemporaryDir folder;
    const QString project = newProject(folder, "wal.lwdoc");
    SqliteConnection writer;
    writer.open(project, SqliteConnection::Mode::ReadWrite);
    // WAL mode with autocheckpoint 0 keeps the update in the "-wal" file and out of the main file,
    // which the next assertion confirms. The writer stays open until the test ends, so the log is
    // not folded in when the connection closes.
    writer.execute("PRAGMA journal_mode=WAL");
    writer.execute("PRAGMA wal_autocheckpoint=0");
    writer.execute("UPDATE content SET title = 'Only in the log' WHERE id = 1");
    ASSERT_TRUE(QFileInfo(project + "-wal").size() > 0);

    // The title exists only in the log, so the tree shows it only if the command's copy of the
    // project includes the "-wal" contents.
    const CliResult tree = runCli({"tree", project});
    EXPECT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    EXPECT_TRUE(tree.out.contains("Only in the log")) << tree.out.toStdString();
}

TEST(CliProjectFiles, unreadableProjects_areNamedWithTheReason) {
    QTemporaryDir folder;
    // The first case below reads this dash-named project back through "--".
    const QString project = newProject(folder, "--odd.lwdoc");
    writeBytes(folder.filePath("notes.txt"), "just some notes\n");
    QByteArray damaged;
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        damaged = file.readAll();
    }
    // The first 100 bytes are kept and every later byte is overwritten with one filler byte. For
    // example, a 4096-byte file keeps bytes 0 to 99 and has 3996 bytes replaced.
    damaged.replace(100, damaged.size() - 100, QByteArray(damaged.size() - 100, '\x5A'));
    writeBytes(folder.filePath("damaged.lwdoc"), damaged);
    // A folder with a project's extension, for the "not a file" case.
    QDir().mkpath(folder.filePath("folder.lwdoc"));

    // In each case, "%1" in the message stands for the folder path. The message must be a prefix
    // of standard error, and an empty message checks only the exit code.
    const struct {
        QStringList args;
        int exitCode;
        QString message;
    } cases[] = {
        {{"tree", "--", "--odd.lwdoc"}, 0, ""},
        {{"tree", folder.filePath("missing.lwdoc")}, 1, "Can not open file: %1/missing.lwdoc (missing)"},
        {{"stats", folder.filePath("notes.txt")}, 1, "Can not open file: %1/notes.txt (not a project)"},
        {{"export", folder.filePath("damaged.lwdoc")}, 1, "Can not open file: %1/damaged.lwdoc (damaged"},
        {{"tree", folder.filePath("folder.lwdoc")}, 1, "Can not open file: %1/folder.lwdoc (not a file)"},
        {{"stats", project, "--translation", "abc"},
         2,
         "unknown language id: abc (lexiweave-cli languages lists the ids and codes)"},
        {{"new", folder.filePath("x.lwdoc"), "--title", "T", "--description", "D", "--language", "abc"},
         1,
         "No default language.\nunknown language id: abc (lexiweave-cli languages"},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.args, {}, folder.path());
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString() << "\n"
                                               << result.err.toStdString();
        // Because this is a prefix check, the damaged case is checked only up to "(damaged", and
        // the text after it is free.
        const QString message = QString(c.message).replace("%1", folder.path());
        EXPECT_TRUE(message.isEmpty() || result.err.startsWith(message)) << result.err.toStdString();
    }
}

TEST(CliProjectFiles, terminatedCommand_leavesNoPrivateCopy) {
    QTemporaryDir folder;
    QByteArray source = "@@ project\ntitle: Big\ndescription: D\nlanguage: 220\n";
    // 400 topics of 20000 bytes each, plus the two-byte blank line inserted at offset 100, make a
    // source of about 8 MB. That gives the export a large project to copy.
    for (int topic = 0; topic < 400; ++topic)
        source += "@@ topic T" + QByteArray::number(topic) + "\n" +
                  QByteArray(20000, 'x').replace(100, 1, "\n\n") + "\n";
    writeBytes(folder.filePath("big.lwsrc"), source);
    const QString project = folder.filePath("big.lwdoc");
    ASSERT_EQ(runCli({"build", folder.filePath("big.lwsrc"), project}).exitCode, 0);
    const QString temporary = folder.filePath("tmp");
    QDir().mkpath(temporary);

    QProcess export_;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // TMPDIR sends the command's temporary files into a folder the test can watch and then inspect
    // once the command has ended.
    environment.insert("TMPDIR", temporary);
    export_.setProcessEnvironment(environment);
    export_.start(LEXIWEAVE_CLI_PATH, {"export", project, "--out", folder.filePath("site")});
    ASSERT_TRUE(export_.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    // Polls every 500 microseconds for up to 20 seconds, so the termination comes once the first
    // file exists under the watched folder.
    while (!holdsAFile(temporary) && waited.elapsed() < 20000)
        QThread::usleep(500);
    // On Unix, terminate sends SIGTERM. CrashExit shows that the command was ended by the signal,
    // and the empty folder afterwards shows that its copy was removed anyway.
    export_.terminate();
    export_.waitForFinished();
    EXPECT_EQ(export_.exitStatus(), QProcess::CrashExit) << "the command was ended by the signal";
    EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}
