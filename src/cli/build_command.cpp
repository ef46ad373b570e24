// "build": makes a project file from a text source (the demo and the help live in the repository
// so, and "dump" writes one from any project). The format is described in source/source_reader.h
// and the README.

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "project/database_error.h"
#include "project/document_properties.h"
#include "project/project_file.h"
#include "project/project_rows.h"
#include "project/sqlite_connection.h"
#include "source/source_paths.h"
#include "source/source_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <filesystem>

namespace {

// Makes the project under a temporary name beside the target, so that a failure leaves neither a
// half-built file nor a damaged old one, and a rebuild replaces the old file in one rename.
bool writeProject(const ProjectRows& rows, const QString& projectFile) {
    // The random suffix keeps two builds of the same target from sharing a temporary file.
    const QString building =
        projectFile + QStringLiteral(".build-") + QUuid::createUuid().toString(QUuid::Id128);
    TDocumentProperties properties;
    properties.setFilename(building);
    StderrMessages messages;
    ProjectFile creator(&messages);
    if (!creator.createDocument(properties))
        return false;
    try {
        SqliteConnection connection;
        connection.open(building, SqliteConnection::Mode::ReadWrite);
        replaceProjectRows(connection, rows);
        // The connection is closed before the rename, so every write is in the file by the time it
        // takes the target's name.
        connection.close();
        // rename replaces an existing project file, so a rebuild swaps old for new in one step.
        std::filesystem::rename(building.toStdString(), projectFile.toStdString());
    } catch (const DatabaseError& error) {
        // Both failure paths delete the temporary file before reporting.
        QFile::remove(building);
        printError(QStringLiteral("Can not create file: %1 (%2)").arg(projectFile, error.message()));
        return false;
    } catch (const std::filesystem::filesystem_error& error) {
        QFile::remove(building);
        printError(QStringLiteral("Can not create file: %1 (%2)")
                       .arg(projectFile, QString::fromLocal8Bit(error.what())));
        return false;
    }
    return true;
}

} // namespace

int runBuildCommand(const QStringList& args) {
    QString error;
    const auto line =
        CommandLine::parse(args, {QStringLiteral("image-folder")}, {QStringLiteral("replace")}, error);
    // A parse failure prints the parser's message; a wrong count of positional arguments prints
    // the usage.
    if (!line || line->positional().size() != 2) {
        printError(
            line ? QStringLiteral("usage: lexiweave-cli build SOURCE FILE [--image-folder DIR] [--replace]")
                 : error);
        return exitUsage;
    }
    const QString sourceFile = line->positional().at(0);
    // The project path is made absolute, so its folder is known for the temporary file and the
    // stored image paths.
    const QString projectFile = QFileInfo(line->positional().at(1)).absoluteFilePath();
    QFile file(openablePath(sourceFile));
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("Can not open file: ") + sourceFile);
        return exitFailure;
    }
    // Without --image-folder, images are looked for beside the source file.
    const QString imageFolder =
        QDir(line->has(QStringLiteral("image-folder")) ? line->value(QStringLiteral("image-folder"))
                                                       : QFileInfo(sourceFile).absolutePath())
            .absolutePath();
    SourceReadResult source = readProjectSource(file.readAll(), imageFolder);
    if (!source.rows) {
        // The line number is printed only when the reader gives one above 0.
        printError(sourceFile + QStringLiteral(": ") +
                   (source.errorLine > 0 ? QStringLiteral("line %1: ").arg(source.errorLine) : QString()) +
                   source.error);
        return exitFailure;
    }
    // The source is read and parsed before this test, so a bad source is reported even when the
    // target exists.
    if (QFileInfo::exists(projectFile)) {
        if (!line->has(QStringLiteral("replace"))) {
            printError(QStringLiteral("File exists! Please choose new filename."));
            return exitFailure;
        }
        // Both files exist at this point, so the canonical paths compare the real files, through
        // symbolic links too.
        if (QFileInfo(projectFile).canonicalFilePath() == QFileInfo(sourceFile).canonicalFilePath()) {
            printError(QStringLiteral("The project file is the source file: ") + projectFile);
            return exitUsage;
        }
    }
    // The image rows' paths are stored relative to the folder the project file will live in.
    storeImagePathsFor(source.rows->images, QFileInfo(projectFile).absolutePath());
    if (!writeProject(*source.rows, projectFile))
        return exitFailure;
    // On success only the absolute project path is printed.
    printOut(projectFile);
    return 0;
}
