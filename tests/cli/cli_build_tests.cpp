#include "cli_runner.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(CliBuild, makesAProjectFromATextSource) {
    QTemporaryDir folder;
    writeText(folder.filePath("pic.png"), "png");
    writeText(folder.filePath("guide.lwsrc"), "@@ project\n"
                                              "title: Guide\n"
                                              "description: About it\n"
                                              "language: 220\n"
                                              "languages: 260\n"
                                              "@@ image pic.png | A picture\n"
                                              "@@ topic Start\n"
                                              "\n"
                                              "Hello ![p]({img-id:1})\n"
                                              "@@ translation 260 Anfang\n"
                                              "Hallo\n"
                                              "@@ subtopic Details\n"
                                              "More.\n"
                                              "@@ variable PRODUCT\n"
                                              "Widget\n");
    const QString project = folder.filePath("guide.lwdoc");
    const CliResult built = runCli({"build", folder.filePath("guide.lwsrc"), project});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();

    const CliResult tree = runCli({"tree", project});
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    EXPECT_TRUE(tree.out.startsWith("Start #")) << tree.out.toStdString();
    EXPECT_TRUE(tree.out.contains("\n  Details #"));
    EXPECT_TRUE(tree.out.contains("  PRODUCT #"));
    // The built translation is current: the build records the source it belongs to.
    EXPECT_EQ(runCli({"stats", project, "--translation", "260"}).out.trimmed(),
              "English (Source): 2 / 2, German (Translate): 50%\nGerman: 1 of 2 current, 0 outdated, 1 to do "
              "(50%)");

    const CliResult exported = runCli({"export", project, "--out", folder.filePath("site")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("site/images/img1.png")));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("site/index-de-de.html")));

    const CliResult again = runCli({"build", folder.filePath("guide.lwsrc"), project});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.startsWith("File exists! Please choose new filename."));
}

TEST(CliBuild, reportsAFaultySourceAndWritesNothing) {
    QTemporaryDir folder;
    writeText(folder.filePath("bad.lwsrc"), "@@ nonsense\ntext\n");
    const QString project = folder.filePath("bad.lwdoc");
    const CliResult result = runCli({"build", folder.filePath("bad.lwsrc"), project});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith(folder.filePath("bad.lwsrc") + ": ")) << result.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(project));
    EXPECT_EQ(runCli({"build", folder.filePath("missing.lwsrc"), project}).exitCode, 1);
}
