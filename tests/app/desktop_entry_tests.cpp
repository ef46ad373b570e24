// The desktop entry and the project files' type it claims, read by the desktop's own tool.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty string when the file cannot be opened, so the checks that follow fail instead of
// stopping the run.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(DesktopEntry, claimsTheProjectTypeThatTheMimeDatabaseMapsLwdocFilesTo) {
    const QString entry = readText(QStringLiteral(LEXIWEAVE_RESOURCE_DIR "/lexiweave.desktop"));
    // MultilineOption makes ^ and $ work per line. The capture takes a single type that ends in
    // exactly one semicolon, so a line listing several types does not match.
    const QRegularExpressionMatch claimed =
        QRegularExpression(QStringLiteral("^MimeType=([^;\\n]+);$"), QRegularExpression::MultilineOption)
            .match(entry);
    ASSERT_TRUE(claimed.hasMatch()) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=lexiweave %f\n")));

    // The database as a desktop builds it from the installed package file.
    QTemporaryDir mime;
    ASSERT_TRUE(QDir(mime.path()).mkpath(QStringLiteral("packages")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEXIWEAVE_RESOURCE_DIR "/lexiweave-mime.xml"),
                            mime.filePath(QStringLiteral("packages/lexiweave.xml"))));
    // Runs the system tool on a private folder holding only the copied package file, and waits up
    // to 60 seconds.
    QProcess update;
    update.start(QStringLiteral("/usr/bin/update-mime-database"), {mime.path()});
    ASSERT_TRUE(update.waitForFinished(60000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    const QString globs = readText(mime.filePath(QStringLiteral("globs2")));
    // Each globs2 line reads weight:type:pattern, so the claimed type followed by ":*.lwdoc" must
    // appear.
    EXPECT_TRUE(globs.contains(claimed.captured(1) + QStringLiteral(":*.lwdoc"))) << globs.toStdString();
}

} // namespace
