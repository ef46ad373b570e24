#include "project/file_open_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool syncFile(QFile& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

void syncFolderOf(const QString& path) {
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// Copies source to target, which must not exist, and flushes the copy to disk.
bool copyCompletely(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    constexpr qint64 chunkSize = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(chunkSize);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size()) {
            out.close();
            QFile::remove(target);
            return false;
        }
    }
    const bool complete = in.error() == QFileDevice::NoError && syncFile(out);
    out.close();
    if (!complete)
        QFile::remove(target);
    return complete;
}

} // namespace

void TFileOpenHelper::removeDatabaseFile(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString file = path + QLatin1String(suffix);
        if (QFileInfo::exists(file))
            QFile::remove(file);
    }
}

bool TFileOpenHelper::isCanOpenProject(const QString& projFilename) {
    const QString workingCopy = projFilename + QLatin1Char('~');
    removeDatabaseFile(workingCopy);
    if (!QFileInfo(projFilename).isFile() || !copyCompletely(projFilename, workingCopy))
        return false;
    if (!QFileInfo::exists(workingCopy))
        return false;
    FSourceFilename = projFilename;
    FDocumentFilename = workingCopy;
    FTempFilename = projFilename + QStringLiteral(".temp");
    return true;
}

bool TFileOpenHelper::SaveChanges() {
    if (FSourceFilename.isEmpty())
        return false;
    if (QFileInfo::exists(FTempFilename) && !QFile::remove(FTempFilename))
        return false;
    if (!copyCompletely(FDocumentFilename, FTempFilename))
        return false;
    if (::rename(QFile::encodeName(FTempFilename).constData(),
                 QFile::encodeName(FSourceFilename).constData()) != 0)
        return false;
    syncFolderOf(FSourceFilename);
    return true;
}

void TFileOpenHelper::CloseProject() {
    if (!FDocumentFilename.isEmpty())
        removeDatabaseFile(FDocumentFilename);
}
