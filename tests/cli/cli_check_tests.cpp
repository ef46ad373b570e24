/*
 * Exercises the check command on projects built from format-2 sources with source language 220 and
 * German 260. It covers exit statuses: 0 for a clean project, 0 for an only-untranslated project
 * even with --strict, 1 when errors are found, and 2 without a file. It also checks the plain
 * summary and the layout of the --json report.
 */
#include "cli_runner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every call writes the same guide.lwsrc, with a fixed header for language row 260 and defLanguage
// 220 before the given sections, then builds it with --replace into the same path. Each project
// therefore overwrites the previous one, so the path must be used before the next call. EXPECT is
// used because ASSERT cannot return from a function with a value.
QString project(const QTemporaryDir& folder, const QByteArray& source) {
    QFile file(folder.filePath("guide.lwsrc"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("@@ format 2\n@@ language #1 260\n@@ option #1 defLanguage type=0 int=220\n" + source);
    file.close();
    const QString path = folder.filePath("guide.lwdoc");
    const CliResult built = runCli({"build", file.fileName(), path, "--replace"});
    EXPECT_EQ(built.exitCode, 0) << built.err.toStdString();
    return path;
}

TEST(CliCheck, errorsFailWarningsFailOnlyWhenStrict) {
    QTemporaryDir folder;
    const QString clean = project(folder, "@@ topic #1 Start\nSee [next](#doc2).\n\n"
                                          "@@ translation 260 #1 Anfang\nSiehe [weiter](#doc2).\n\n"
                                          "@@ topic #2 Next\nText\n\n"
                                          "@@ translation 260 #2 Weiter\nText\n\n");
    const CliResult fine = runCli({"check", clean, "--strict"});
    EXPECT_EQ(fine.exitCode, 0) << fine.out.constData();
    EXPECT_EQ(QString::fromUtf8(fine.out).trimmed(), "English (source): 2 topics\n"
                                                     "German: 2 topics, 0 untranslated, 0 outdated\n"
                                                     "0 errors, 0 warnings");

    const QString warned =
        project(folder, "@@ topic #1 Start\nSee [next](#doc2).\n\n@@ topic #2 Next\nText\n\n");
    EXPECT_EQ(runCli({"check", warned}).exitCode, 0);
    EXPECT_EQ(runCli({"check", warned, "--strict"}).exitCode, 0); // untranslated is a count, not a warning

    // #doc9 leads to no topic in either text. basis=none leaves the translation without a recorded
    // source, so German shows 1 outdated.
    const QString broken =
        project(folder, "@@ topic #1 Start\nSee [gone](#doc9) by {NOBODY}.\n\n"
                        "@@ translation 260 #1 basis=none Anfang\nSiehe [weg](#doc9) und [mehr](#doc1).\n\n");
    const CliResult text = runCli({"check", broken});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_TRUE(text.out.contains("  error: #doc1 \"Start\": the link #doc9 leads to no topic\n"))
        << text.out.constData();
    EXPECT_TRUE(text.out.contains("German: 1 topic, 0 untranslated, 1 outdated\n")) << text.out.constData();

    const CliResult json = runCli({"check", broken, "--json"});
    EXPECT_EQ(json.exitCode, 1);
    const QJsonObject report = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(report.value("errors").toInt(), 2);
    EXPECT_EQ(report.value("warnings").toInt(), 2);
    const QJsonArray languages = report.value("languages").toArray();
    ASSERT_EQ(languages.size(), 2);
    // Languages come in report order, source first, each with its code; German is de-DE.
    EXPECT_EQ(languages[1].toObject().value("code").toString(), "de-DE");
    EXPECT_EQ(languages[1].toObject().value("outdated").toInt(), 1);
    const QJsonObject first = languages[0].toObject().value("problems").toArray().first().toObject();
    EXPECT_EQ(first.value("kind").toString(), "missing-topic");
    EXPECT_EQ(first.value("item").toInt(), 1);

    // A missing file argument is a usage error (2), while a file that cannot be opened gives 1.
    EXPECT_EQ(runCli({"check"}).exitCode, 2);
    EXPECT_EQ(runCli({"check", folder.filePath("missing.lwdoc")}).exitCode, 1);
}

} // namespace
