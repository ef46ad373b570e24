/*
 * Starts the executable at LEXIWEAVE_CLI_PATH with the given arguments, optional standard input
 * and working folder. It waits up to two minutes and returns the exit code, raw standard output
 * and standard error as UTF-8 text.
 */
#pragma once
// Runs lexiweave-cli as a user would and collects what it prints.

#include <QProcess>
#include <QStringList>

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

inline CliResult runCli(const QStringList& args, const QByteArray& input = {},
                        const QString& workingFolder = {}) {
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(LEXIWEAVE_CLI_PATH, args);
    process.waitForStarted();
    if (!input.isEmpty())
        process.write(input);
    // The write channel is closed even with no input, so a command reading standard input sees its
    // end.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}
