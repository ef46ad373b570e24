#pragma once
// What the command-line commands share: messages on standard error, option parsing, and a private
// copy of a project file for commands that only read it.

#include "settings/message_sink.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// Writes every message to standard error, one line each.
class StderrMessages : public MessageSink {
public:
    void showMessage(const QString& text) override;
};

void printError(const QString& text);
void printOut(const QString& text);

// The arguments of one command: positional ones and "--name value" or "--flag" options.
class CommandLine {
public:
    // valueOptions take a value, flagOptions stand alone; anything else is a usage error.
    static std::optional<CommandLine> parse(const QStringList& args, const QStringList& valueOptions,
                                            const QStringList& flagOptions, QString& error);

    const QStringList& positional() const { return FPositional; }
    bool has(const QString& name) const { return FValues.contains(name); }
    QString value(const QString& name) const { return FValues.value(name); }

private:
    QStringList FPositional;
    QHash<QString, QString> FValues;
};

// A language named on the command line by its id ("220") or its code ("de-DE", in any letter case);
// nothing when the built-in table has no such language.
std::optional<int> parseLanguage(const QString& text);
// Why parseLanguage took nothing, and where to look the languages up.
QString unknownLanguageMessage(const QString& text);

// The command-line arguments as text. A file name that is not valid UTF-8 cannot be written as text
// without loss, so its bytes are kept for openablePath.
QStringList commandArguments(int argc, char* argv[]);
// A path under which the file a command-line argument names opens: the argument itself, or a link to
// the file's own bytes when its name is not valid UTF-8.
QString openablePath(const QString& argument);

// A copy of a project file in a private temporary folder, so that reading it never touches the
// user's file or a working copy a running desktop program may own.
class PrivateProjectCopy {
public:
    // False with a message on standard error when the file cannot be copied.
    bool make(const QString& projectFile);
    const QString& path() const { return FPath; }

private:
    QTemporaryDir FFolder;
    QString FPath;
};
