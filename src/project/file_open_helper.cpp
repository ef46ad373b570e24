/*
 * Manages the files of an open project. Opening snapshots the project file into a "~" working copy
 * beside it. Saving streams that copy back through an AtomicFile, and closing deletes the copy
 * with its journal files. isCanOpenProject must succeed before SaveChanges, which otherwise fails
 * with "No project is open." partialFilename and putInPlace give other writers a hidden temporary
 * name and a one-step move into place.
 */
#include "project/file_open_helper.h"

#include "project/database_error.h"
#include "project/sqlite_connection.h"
#include "settings/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// Example: for /docs/a.prj the name looks like /docs/.a.prj.k3x9z.part. The random part is a
// 32-bit number written in base 36, and it is drawn again until no file has that name.
QString TFileOpenHelper::partialFilename(const QString& path) {
    const QFileInfo target(path);
    QString name;
    do {
        name = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') +
               QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".part");
    } while (QFileInfo::exists(name));
    return name;
}

QString TFileOpenHelper::putInPlace(const QString& from, const QString& to, bool replace) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // With replace, rename overwrites to in one step. Without it, link fails with EEXIST when to
    // exists, so an existing file is left alone.
    int result = replace ? ::rename(source.constData(), target.constData())
                         : ::link(source.constData(), target.constData());
    // A link failure other than EEXIST falls back to a rename after an existence check, and
    // setting errno to EEXIST gives the same reason as a refused link. After a successful link
    // both names refer to the file, so the temporary name is unlinked.
    if (!replace && result != 0 && errno != EEXIST) {
        // A file system without hard links: the existence check before the rename is the best left.
        result =
            QFileInfo::exists(to) ? (errno = EEXIST, -1) : ::rename(source.constData(), target.constData());
    } else if (!replace && result == 0) {
        ::unlink(source.constData());
    }
    // errno holds the code of the last failing step: link, rename or the EEXIST set above.
    if (result != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    syncFolderOf(to);
    return {};
}

void TFileOpenHelper::removeDatabaseFile(const QString& path) {
    // The empty suffix is the database itself; the others are SQLite's rollback journal,
    // write-ahead log and shared-memory files. Each is removed only when present.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString file = path + QLatin1String(suffix);
        if (QFileInfo::exists(file))
            QFile::remove(file);
    }
}

bool TFileOpenHelper::isCanOpenProject(const QString& projFilename, QString* reason) {
    const auto fail = [reason](const QString& text) {
        if (reason)
            *reason = text;
        return false;
    };
    // Example: /docs/a.prj gets /docs/a.prj~. A stale copy is deleted first; otherwise it could
    // pass the existence check below after a snapshot that made nothing.
    const QString workingCopy = projFilename + QLatin1Char('~');
    removeDatabaseFile(workingCopy);
    if (!QFileInfo(projFilename).isFile())
        return fail(QStringLiteral("not a file"));
    try {
        // On a DatabaseError, whatever part of the working copy was made is deleted again.
        SqliteConnection::snapshot(projFilename, workingCopy);
    } catch (const DatabaseError& error) {
        removeDatabaseFile(workingCopy);
        return fail(QStringLiteral("no working copy beside it: ") + error.message());
    }
    // A snapshot that returns without error but leaves no file still counts as a failure.
    if (!QFileInfo::exists(workingCopy))
        return fail(QStringLiteral("no working copy beside it"));
    // The paths are set only here, so a failed attempt leaves this helper's earlier paths as they
    // were.
    FSourceFilename = projFilename;
    FDocumentFilename = workingCopy;
    return true;
}

bool TFileOpenHelper::SaveChanges(QString* error) {
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (FSourceFilename.isEmpty())
        return fail(QStringLiteral("No project is open."));
    QFile in(FDocumentFilename);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Can not read file: %1 (%2)").arg(FDocumentFilename, in.errorString()));
    // The working copy is streamed in chunks of 1 MiB (1 << 20 bytes) into an AtomicFile for the
    // project path. The project file is not touched before commit.
    AtomicFile out(FSourceFilename);
    constexpr qint64 chunkSize = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(chunkSize);
        // An empty read with an error state is a read failure, and the method returns before
        // commit.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return fail(
                QStringLiteral("Can not read file: %1 (%2)").arg(FDocumentFilename, in.errorString()));
        out.write(chunk);
    }
    // fail stores commit's error text and also supplies the false result.
    return out.commit() || fail(out.error());
}

void TFileOpenHelper::CloseProject() {
    // Nothing is deleted when no working copy was ever made.
    if (!FDocumentFilename.isEmpty())
        removeDatabaseFile(FDocumentFilename);
}
