#pragma once
// A file written completely or not at all: the bytes go to a new file beside the target, which is
// flushed to disk, closed and renamed over the target only when every step succeeded. A failure at
// any step (a full disk shows at the write, the flush or the close) leaves the target as it was and
// is reported with the file's name and the system's reason. A target that is a symbolic link is
// written where the link points, and an existing target's mode (and owner, where allowed) is kept.

#include <QByteArray>
#include <QString>

class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Each step does nothing after a failure; commit reports the first one.
    void write(const char* data, qsizetype size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    // True when the target now holds every byte written.
    bool commit();
    // "Can not write file: " + the path + " (" + the system's reason + ")"; empty without a failure.
    QString error() const;

    // The file a write to path lands in: the end of its chain of symbolic links.
    static QString resolvedTarget(const QString& path);

private:
    void fail(int error);

    QString FPath;
    QString FTarget;
    QString FTemporary;
    int FFd = -1;
    int FError = 0;
    bool FCommitted = false;
};

// Flushes the entry of path in its folder to disk, so a rename into the folder outlives a crash.
void syncFolderOf(const QString& path);

// Writes bytes to path through an AtomicFile; the error text, or an empty one on success.
QString writeWholeFile(const QString& path, const QByteArray& bytes);
