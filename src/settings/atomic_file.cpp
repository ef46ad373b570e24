/*
 * Builds AtomicFile from POSIX calls. The constructor opens a fresh temporary file in the target's
 * folder, write appends to it, and commit flushes, closes and renames it over the target. Each
 * step records only the first errno, and later steps skip their work once one is recorded. The
 * destructor deletes the temporary file unless commit renamed it.
 */
#include "settings/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

} // namespace

QString AtomicFile::resolvedTarget(const QString& path) {
    QFileInfo info(path);
    // A chain of links is followed one link at a time, so a link to a file not made yet still
    // leads to where that file will be; a loop ends after a generous number of steps.
    for (int step = 0; step < 40 && info.isSymLink(); ++step)
        info = QFileInfo(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

AtomicFile::AtomicFile(const QString& path) : FPath(path), FTarget(resolvedTarget(path)) {
    const QFileInfo target(FTarget);
    struct stat existing {};
    const bool exists = ::stat(nativePath(FTarget).constData(), &existing) == 0;
    // O_EXCL never reuses an existing file: a name clash (EEXIST) draws a new random name, up to
    // 100 tries, and any other error ends the loop. The file sits beside the target so that the
    // rename stays on one file system.
    for (int attempt = 0; attempt < 100 && FFd < 0; ++attempt) {
        FTemporary = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') +
                     QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        FFd = ::open(nativePath(FTemporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FFd < 0 && errno != EEXIST)
            break;
    }
    if (FFd < 0) {
        FTemporary.clear();
        fail(errno);
        return;
    }
    // The mask 07777 keeps the permission, set-id and sticky bits and drops the file type bits.
    if (exists) {
        // The owner can only be kept by a privileged process; the mode is kept in any case.
        if (::fchown(FFd, existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
            fail(errno);
        if (::fchmod(FFd, existing.st_mode & 07777) != 0)
            fail(errno);
    }
}

AtomicFile::~AtomicFile() {
    if (FFd >= 0)
        ::close(FFd);
    if (!FCommitted && !FTemporary.isEmpty())
        ::unlink(nativePath(FTemporary).constData());
}

void AtomicFile::fail(int error) {
    if (FError == 0)
        FError = error;
}

void AtomicFile::write(const char* data, qsizetype size) {
    while (FError == 0 && size > 0) {
        // After a short write the loop continues with the remaining bytes; an interrupted call
        // (EINTR) is retried.
        const ssize_t written = ::write(FFd, data, size_t(size));
        if (written < 0) {
            if (errno != EINTR)
                fail(errno);
            continue;
        }
        data += written;
        size -= written;
    }
}

bool AtomicFile::commit() {
    // The data is flushed before the close and the rename, so it is on disk before the target name
    // refers to it.
    if (FError == 0 && ::fsync(FFd) != 0)
        fail(errno);
    if (FFd >= 0) {
        if (::close(FFd) != 0)
            fail(errno);
        FFd = -1;
    }
    if (FError == 0 && ::rename(nativePath(FTemporary).constData(), nativePath(FTarget).constData()) != 0)
        fail(errno);
    if (FError != 0)
        return false;
    FCommitted = true;
    // The folder is flushed only after a successful rename, so that the new entry survives a
    // crash.
    syncFolderOf(FTarget);
    return true;
}

QString AtomicFile::error() const {
    if (FError == 0)
        return {};
    return QStringLiteral("Can not write file: ") + FPath + QStringLiteral(" (") +
           QString::fromLocal8Bit(std::strerror(FError)) + QLatin1Char(')');
}

void syncFolderOf(const QString& path) {
    const int folder = ::open(nativePath(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    file.write(bytes);
    return file.commit() ? QString() : file.error();
}
