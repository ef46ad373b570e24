/*
 * Builds a two-language project from source text, exports it in the qthelp format and checks what
 * is written. The .qhp files are checked for sections, keywords and file lists per language,
 * help-map.json for page paths and namespaces, and the compressed .qch files for being non-empty.
 * Language 260 appears in the output as the "de-de" pages, and the English ones as "en-us".
 */
#include "cli_runner.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CliQtHelp, writesHelpProjectsAMapAndTheCompressedHelp) {
    QTemporaryDir folder;
    QFile source(folder.filePath("guide.lwsrc"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // Topic #9 has the keywords "alpha, beta", and the German translation adds "gamma", which the
    // German .qhp ties to topic 9's page. The title "Next & more" checks XML escaping, and the
    // PROJECT_TITLE variable "Guide" becomes the index section's title.
    source.write("@@ format 2\n@@ language #1 260\n@@ option #1 defLanguage type=0 int=220\n\n"
                 "@@ topic #9 keywords=\"alpha, beta\" Start\nHello [next](#doc10)\n\n"
                 "@@ translation 260 #1 keywords=gamma Anfang\nHallo\n\n"
                 "@@ topic > #10 Next & more\nText\n\n"
                 "@@ variable #5 PROJECT_TITLE\nGuide\n\n");
    source.close();
    const QString project = folder.filePath("guide.lwdoc");
    ASSERT_EQ(runCli({"build", source.fileName(), project}).exitCode, 0);

    const QString out = folder.filePath("help");
    const CliResult exported = runCli({"export", project, "--format", "qthelp", "--out", out});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();

    // Help project names are the project's base name plus the lowercase language code, for example
    // "guide" + "-en-us.qhp".
    const QByteArray english = readFile(out + "/guide-en-us.qhp");
    EXPECT_TRUE(english.contains("<section title=\"Guide\" ref=\"en-us/index.html\">"))
        << english.constData();
    EXPECT_TRUE(english.contains("<section title=\"Next &amp; more\" ref=\"en-us/topic-10.html\"/>"));
    EXPECT_TRUE(english.contains("<keyword name=\"Start\" id=\"topic.9\" ref=\"en-us/topic-9.html\"/>"));
    EXPECT_TRUE(english.contains("<keyword name=\"beta\" ref=\"en-us/topic-9.html\"/>"));
    EXPECT_TRUE(english.contains("<file>en-us/topic-9.html</file>"));
    const QByteArray german = readFile(out + "/guide-de-de.qhp");
    EXPECT_TRUE(german.contains("<keyword name=\"gamma\" ref=\"de-de/topic-9.html\"/>"))
        << german.constData();
    EXPECT_TRUE(QFileInfo::exists(out + "/guide-de-de.qhcp"));

    const QJsonObject map = QJsonDocument::fromJson(readFile(out + "/help-map.json")).object();
    // The map keys languages by a mixed-case code ("de-DE"), while page paths and the namespace
    // use the lowercase form.
    const QJsonObject germanMap = map.value("languages").toObject().value("de-DE").toObject();
    EXPECT_EQ(germanMap.value("pages").toObject().value("10").toString(), "de-de/topic-10.html");
    EXPECT_EQ(germanMap.value("namespace").toString(), "lexiweave.guide.de-de");

    // The generator is installed with Qt's documentation tools, as the set-up script does.
    ASSERT_TRUE(QFileInfo("/usr/lib/qt6/libexec/qhelpgenerator").isExecutable());
    // On failure, the export's standard output is printed.
    EXPECT_GT(QFileInfo(out + "/guide-en-us.qch").size(), 0) << exported.out.constData();
    EXPECT_GT(QFileInfo(out + "/guide-de-de.qch").size(), 0);
}

} // namespace
