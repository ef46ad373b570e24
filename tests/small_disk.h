#pragma once
// A disk that fills up: a tmpfs of a few kilobytes mounted over a temporary folder for the life of
// the object. Mounting needs root (as in CI); elsewhere `mounted()` is false and the test skips.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/mount.h>

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        FMounted = FFolder.isValid() && ::mount("tmpfs", QFile::encodeName(FFolder.path()).constData(),
                                                "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk() {
        if (FMounted)
            ::umount2(QFile::encodeName(FFolder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return FMounted; }
    QString filePath(const QString& name) const { return FFolder.filePath(name); }
    static constexpr const char* skipMessage =
        "a small disk can only be mounted by root; full-disk case not run";

private:
    QTemporaryDir FFolder;
    bool FMounted = false;
};
