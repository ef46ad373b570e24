/*
 * Checks how build stores image paths and how later commands find the files. Images below the
 * project file's folder are stored relative to it, and others keep an absolute path. Export, check
 * and dump resolve stored relative paths against the project's folder rather than the working
 * folder, so a folder moved together with its images still works.
 */
#include "cli_runner.h"

#include "project/project_rows.h"
#include "project/sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates any missing parent folders before writing.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads the stored image rows without changing the file, in stored order.
std::vector<ImageRow> imagesOf(const QString& project) {
    SqliteConnection connection;
    connection.open(project, SqliteConnection::Mode::ReadOnlyImmutable);
    return readProjectRows(connection).images;
}

const QByteArray png = "\x89PNG\r\n\x1A\npng";

// A project folder with an image below it, and an image outside any project folder.
TEST(CliImagePaths, projectFolderMovedWithItsImages_stillExportsChecksAndDumpsThem) {
    QTemporaryDir root;
    QTemporaryDir outside;
    const QString logo = outside.filePath("logo.png");
    writeFile(logo, png);
    writeFile(root.filePath("first/images/pic one.png"), png);
    // Image #1 is quoted because its path has a space; image #2 is an absolute path outside the
    // project's tree.
    writeFile(root.filePath("first/guide.lwsrc"), "@@ format 2\n"
                                                  "@@ option #1 defLanguage type=0 int=220\n"
                                                  "@@ image #1 \"images/pic one.png\" Inside\n"
                                                  "@@ image #2 " +
                                                      logo.toUtf8() +
                                                      " Outside\n\n"
                                                      "@@ topic #3 Start\n"
                                                      "![a]({img-id:1}) ![b]({img-id:2})\n");
    ASSERT_EQ(
        runCli({"build", root.filePath("first/guide.lwsrc"), root.filePath("first/guide.lwdoc")}).exitCode,
        0);
    const std::vector<ImageRow> stored = imagesOf(root.filePath("first/guide.lwdoc"));
    ASSERT_EQ(stored.size(), 2u);
    // The picture below the project's folder is stored relative to it, while the outside logo
    // keeps its absolute path.
    EXPECT_EQ(stored[0].filename, "images/pic one.png");
    EXPECT_EQ(stored[1].filename, logo);

    // Renaming moves the project and its images together, so a path stored absolute under "first"
    // would now point nowhere.
    ASSERT_TRUE(QDir(root.path()).rename("first", "moved"));
    const QString project = root.filePath("moved/guide.lwdoc");
    // Run from elsewhere: the project's folder, not the working folder, places its images.
    const CliResult exported =
        runCli({"export", project, "--out", root.filePath("site")}, {}, outside.path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // Export reports images it failed to copy with "not copied" on standard error.
    EXPECT_FALSE(exported.err.contains("not copied")) << exported.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(root.filePath("site/images/img1.png")));
    EXPECT_TRUE(QFileInfo::exists(root.filePath("site/images/img2.png")));

    const CliResult checked = runCli({"check", project}, {}, outside.path());
    // Status 0 means neither image was reported missing.
    EXPECT_EQ(checked.exitCode, 0) << checked.out.constData();

    const CliResult dumped = runCli({"dump", project, "-o", root.filePath("moved/again.lwsrc")});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    QFile again(root.filePath("moved/again.lwsrc"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    const QByteArray source = again.readAll();
    // Dump writes paths as stored, quoting again the one with a space.
    EXPECT_TRUE(source.contains("\n@@ image #1 \"images/pic one.png\" Inside\n")) << source.constData();
    EXPECT_TRUE(source.contains("\n@@ image #2 " + logo.toUtf8() + " Outside\n")) << source.constData();
}

// A project built into another folder than its source's keeps pointing at the same files.
TEST(CliImagePaths, buildIntoAnotherFolder_storesPathsRelativeToTheProjectFile) {
    QTemporaryDir root;
    writeFile(root.filePath("src/images/pic.png"), png);
    writeFile(root.filePath("src/guide.lwsrc"), "@@ format 2\n@@ image #1 images/pic.png P\n");
    // A project at the root stores src/images/pic.png, and one inside the images folder stores
    // pic.png. One in out/ has the image outside its folder and keeps the absolute path.
    for (const auto& [target, expected] :
         {std::pair{QStringLiteral("guide.lwdoc"), QStringLiteral("src/images/pic.png")},
          std::pair{QStringLiteral("src/images/guide.lwdoc"), QStringLiteral("pic.png")},
          std::pair{QStringLiteral("out/guide.lwdoc"), root.filePath("src/images/pic.png")}}) {
        SCOPED_TRACE(target.toStdString());
        QDir().mkpath(QFileInfo(root.filePath(target)).absolutePath());
        ASSERT_EQ(runCli({"build", root.filePath("src/guide.lwsrc"), root.filePath(target)}).exitCode, 0);
        const std::vector<ImageRow> stored = imagesOf(root.filePath(target));
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].filename, expected);
    }
}

} // namespace
