#include "cli/cli_support.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

void StderrMessages::showMessage(const QString& text) {
    printError(text);
}

void printError(const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

void printOut(const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
}

std::optional<CommandLine> CommandLine::parse(const QStringList& args, const QStringList& valueOptions,
                                              const QStringList& flagOptions, QString& error) {
    CommandLine line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QStringLiteral("--")) || arg == QLatin1String("--")) {
            line.FPositional << arg;
            continue;
        }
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

bool PrivateProjectCopy::make(const QString& projectFile) {
    if (!QFileInfo(projectFile).isFile()) {
        printError(QStringLiteral("Can not open file: ") + projectFile);
        return false;
    }
    if (!FFolder.isValid()) {
        printError(QStringLiteral("Can not create a temporary folder: ") + FFolder.errorString());
        return false;
    }
    FPath = FFolder.filePath(QFileInfo(projectFile).fileName());
    if (!QFile::copy(projectFile, FPath)) {
        printError(QStringLiteral("Can not open file: ") + projectFile);
        return false;
    }
    return true;
}
