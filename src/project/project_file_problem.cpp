/*
 * Finds why a path cannot be opened as a project and puts it into words for a message. File-system
 * checks come first, then a read-only look for the content table. SQLite error codes are mapped to
 * short reasons.
 */
#include "project/project_file_problem.h"

#include "project/database_error.h"
#include "project/project_schema.h"
#include "project/sqlite_connection.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

QString projectFileAccessProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("missing");
    if (!info.isFile())
        return QStringLiteral("not a file");
    // access checks read permission with the process's real user and group, and on failure errno
    // holds the reason.
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // SQLite takes an empty file for an empty database; saying so is clearer than "not a project".
    if (info.size() == 0)
        return QStringLiteral("empty file");
    return {};
}

QString databaseProblem(const DatabaseError& error) {
    // The out-of-space and permission codes get the system's wording, such as "Permission denied",
    // matching what projectFileAccessProblem reports. Every other code keeps SQLite's message.
    switch (error.code()) {
    case SQLITE_NOTADB:
        return QStringLiteral("not a project");
    case SQLITE_CORRUPT:
        return QStringLiteral("damaged: ") + error.message();
    case SQLITE_FULL:
        return QString::fromLocal8Bit(std::strerror(ENOSPC));
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QString::fromLocal8Bit(std::strerror(EACCES));
    default:
        return error.message();
    }
}

QString projectFileProblem(const QString& path) {
    if (const QString problem = projectFileAccessProblem(path); !problem.isEmpty())
        return problem;
    try {
        SqliteConnection probe;
        // The probe opens the file read-only. A database without a content table is not taken as a
        // project.
        probe.open(path, SqliteConnection::Mode::ReadOnlyImmutable);
        if (!ProjectSchema::hasTable(probe, QStringLiteral("content")))
            return QStringLiteral("not a project");
    } catch (const DatabaseError& error) {
        return databaseProblem(error);
    }
    return {};
}

QString cannotOpenMessage(const QString& path, const QString& problem) {
    return QStringLiteral("Can not open file: %1 (%2)").arg(path, problem);
}
