/*
 * Shared helpers for the commands: printing lines to standard error and standard output as UTF-8,
 * turning a language id or code into an id, splitting arguments into positional values and
 * options, and making a checked private copy of a project. commandArguments must run before
 * openablePath. It records the raw bytes of any argument whose text does not encode back to the
 * same bytes, and openablePath uses that record to give such a file a path that opens.
 * PrivateProjectCopy::make goes through openablePath, registers its copy with removeOnSignal, and
 * then snapshots and verifies the copy.
 */
#include "cli/cli_support.h"

#include "cli/signal_cleanup.h"
#include "languages/language_library.h"
#include "project/database_error.h"
#include "project/project_file_problem.h"
#include "project/project_schema.h"
#include "project/sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

void StderrMessages::showMessage(const QString& text) {
    printError(text);
}

void printError(const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

void printOut(const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
}

// Text that reads as an integer is only ever taken as an id and checked against the table, so
// "220" never falls through to the code lookup; anything else is looked up as a code, and a 0 from
// idOfCode counts as no such code.
std::optional<int> parseLanguage(const QString& text) {
    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    if (isNumber)
        return TLanguageLibrary::isKnownLanguage(id) ? std::optional<int>(id) : std::nullopt;
    const int ofCode = TLanguageLibrary::idOfCode(text);
    return ofCode != 0 ? std::optional<int>(ofCode) : std::nullopt;
}

QString unknownLanguageMessage(const QString& text) {
    return QStringLiteral("unknown language id: %1 (lexiweave-cli languages lists the ids and codes)")
        .arg(text);
}

// A bare "--" ends option parsing, so everything after it is positional even when it starts with
// "--". An argument with a single dash, such as "-o", is positional here. A flag is stored with an
// empty value so that has() is true. A value option takes the next argument whatever it is, so
// "--out --json" sets out to "--json". A repeated option keeps its last value because insert
// replaces the earlier one.
std::optional<CommandLine> CommandLine::parse(const QStringList& args, const QStringList& valueOptions,
                                              const QStringList& flagOptions, QString& error) {
    CommandLine line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--")) {
            line.FPositional << args.mid(i + 1);
            break;
        }
        if (!arg.startsWith(QStringLiteral("--"))) {
            line.FPositional << arg;
            continue;
        }
        // Only the "--" prefix is removed, so "--title=x" becomes the name "title=x" and is
        // reported as an unknown option.
        const QString name = arg.mid(2);
        if (flagOptions.contains(name)) {
            line.FValues.insert(name, QString());
        } else if (valueOptions.contains(name)) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("option %1 needs a value").arg(arg);
                return std::nullopt;
            }
            line.FValues.insert(name, args[++i]);
        } else {
            error = QStringLiteral("unknown option %1").arg(arg);
            return std::nullopt;
        }
    }
    return line;
}

namespace {

// A process-wide map from an argument's decoded text to its original bytes, filled by
// commandArguments and read by openablePath.
QHash<QString, QByteArray>& rawArguments() {
    static QHash<QString, QByteArray> arguments;
    return arguments;
}

} // namespace

QStringList commandArguments(int argc, char* argv[]) {
    QStringList arguments;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString text = QFile::decodeName(raw);
        // Only arguments whose decoding does not round-trip are recorded. If two arguments decode
        // to the same text, the later one's bytes replace the earlier ones.
        if (QFile::encodeName(text) != raw)
            rawArguments().insert(text, raw);
        arguments << text;
    }
    return arguments;
}

// An argument with no recorded bytes is returned unchanged. Otherwise a symbolic link to the raw
// bytes is made in a temporary folder that lives until the process ends. The counter gives every
// call a new name, argument-1, argument-2, and so on, so asking twice for the same argument makes
// two links.
QString openablePath(const QString& argument) {
    const auto raw = rawArguments().constFind(argument);
    if (raw == rawArguments().cend())
        return argument;
    static QTemporaryDir links;
    static int made = 0;
    QByteArray target = *raw;
    // A relative target is made absolute from the current folder, because a link resolves relative
    // to its own folder, which here is the temporary one.
    if (!target.startsWith('/'))
        target = QFile::encodeName(QDir::currentPath()) + '/' + target;
    const QString link = links.filePath(QStringLiteral("argument-%1").arg(++made));
    ::symlink(target.constData(), QFile::encodeName(link).constData());
    return link;
}

// The access check runs on the user's path before anything is created. The copy's path is
// registered for removal on a signal before the snapshot writes it, so an interrupt during copying
// still cleans up. Any DatabaseError from the snapshot or the checks becomes a cannot-open message
// naming the user's file.
bool PrivateProjectCopy::make(const QString& projectFile) {
    const auto cannotOpen = [&projectFile](const QString& reason) {
        printError(cannotOpenMessage(projectFile, reason));
        return false;
    };
    const QString source = openablePath(projectFile);
    if (const QString problem = projectFileAccessProblem(source); !problem.isEmpty())
        return cannotOpen(problem);
    if (!FFolder.isValid()) {
        printError(QStringLiteral("Can not create a temporary folder: ") + FFolder.errorString());
        return false;
    }
    // The file name comes from the argument as typed, not from the link, so the copy keeps the
    // user's file name.
    FPath = FFolder.filePath(QFileInfo(projectFile).fileName());
    removeOnSignal(FFolder.path(), FPath);
    try {
        SqliteConnection::snapshot(source, FPath);
        SqliteConnection copy;
        copy.open(FPath, SqliteConnection::Mode::ReadOnlyImmutable);
        if (!ProjectSchema::hasTable(copy, QStringLiteral("content")))
            return cannotOpen(QStringLiteral("not a project"));
        // A damaged file may still name its tables; reading every page tells.
        if (const QString damage = ProjectSchema::damage(copy); !damage.isEmpty())
            return cannotOpen(QStringLiteral("damaged: ") + damage);
    } catch (const DatabaseError& error) {
        return cannotOpen(databaseProblem(error));
    }
    return true;
}
