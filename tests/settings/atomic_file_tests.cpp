/*
 * Tests writing a whole file in one step. The new content either replaces the target completely,
 * keeping its permission bits, and goes through a symbolic link to the real file, or the old file
 * stays untouched with no leftover temporary file. A failed write returns an error text naming the
 * path and the system's reason. The settings writer is checked on a full disk too.
 */
#include "settings/atomic_file.h"
#include "settings/ini_file.h"
#include "small_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Keeps the permission, setuid, setgid and sticky bits only. If stat fails, the zeroed struct
// gives 0.
mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(AtomicFileTest, replacesTheTargetKeepingItsModeAndWritesThroughALink) {
    QTemporaryDir folder;
    const QString target = folder.filePath("data/real.txt");
    QDir().mkpath(folder.filePath("data"));
    writeAll(target, "old");
    // A mode other than the usual default, so keeping it is visible after the replace.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    const QString link = folder.filePath("link.txt");
    // The link target is relative, so the write must resolve it against the link's own folder.
    ASSERT_TRUE(QFile::link("data/real.txt", link));

    EXPECT_EQ(writeWholeFile(link, "new"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    EXPECT_EQ(readAll(target), "new");
    EXPECT_EQ(modeOf(target), mode_t(0600));
    // Hidden files are listed too, so any temporary file left beside the target would show here.
    EXPECT_EQ(QDir(folder.filePath("data")).entryList(QDir::Files | QDir::Hidden), QStringList{"real.txt"});

    EXPECT_EQ(writeWholeFile(folder.filePath("fresh.txt"), "x"), QString());
    EXPECT_EQ(readAll(folder.filePath("fresh.txt")), "x");
}

TEST(AtomicFileTest, fullDisk_leavesTheOldFileAndNamesTheReason) {
    SmallDisk disk(64);
    // The small disk needs a mount that may be unavailable where the tests run. The test is then
    // skipped, not failed.
    if (!disk.mounted())
        GTEST_SKIP() << SmallDisk::skipMessage;
    const QString target = disk.filePath("page.html");
    writeAll(target, "old page");
    EXPECT_EQ(writeWholeFile(target, QByteArray(200 * 1024, 'x')),
              "Can not write file: " + target + " (No space left on device)");
    EXPECT_EQ(readAll(target), "old page");
    EXPECT_EQ(QDir(disk.filePath("")).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"})
        << "no partial file is left";

    // The settings writer: the disk is full, the file keeps its values and the caller hears why.
    writeAll(disk.filePath("filler"), QByteArray(60 * 1024, 'f'));
    IniFile ini(disk.filePath("settings.ini"));
    const QString error = ini.writeValue("COMMON", "key", QString(8 * 1024, 'v'));
    EXPECT_TRUE(error.endsWith("settings.ini (No space left on device)")) << error.toStdString();
    // The failed write leaves no value behind in the IniFile object either.
    EXPECT_FALSE(ini.hasValue("COMMON", "key"));
}
