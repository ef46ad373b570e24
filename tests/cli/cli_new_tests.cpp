#include "cli_runner.h"

#include "project/project_file.h"
#include "project/sqlite_connection.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CliNew, createsTheProjectAsTheNewCommandDoes) {
    QTemporaryDir folder;
    // The relative name resolves against the working folder given as third argument; " Guide " is
    // stored trimmed as "Guide", and standard output shows the absolute path.
    const CliResult result =
        runCli({"new", "guide.lwdoc", "--title", " Guide ", "--description", "About", "--language", "260"},
               {}, folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString file = folder.filePath("guide.lwdoc");
    EXPECT_EQ(result.out.trimmed(), file.toUtf8());

    SqliteConnection connection;
    connection.open(file, SqliteConnection::Mode::ReadOnlyImmutable);
    const auto rows = [&connection](const char* sql) {
        SqliteStatement statement = connection.prepare(QString::fromUtf8(sql));
        QStringList result;
        while (statement.step())
            result << statement.columnText(0);
        return result;
    };
    // A new project has five tables besides the one SQLite keeps for autoincrement counters.
    EXPECT_EQ(rows("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'"),
              QStringList{"5"});
    // The variable rows (idOwner -1) have ids 5 to 8: title, description and two empty values,
    // joined by group_concat into one result row.
    EXPECT_EQ(rows("SELECT group_concat(id || ':' || value, ',') FROM content WHERE idOwner = -1"),
              QStringList{"5:Guide,6:About,7:,8:"});
    // The --language value becomes defLanguage, and extendedMarkdown is set to 1.
    EXPECT_EQ(rows("SELECT idKey || ':' || intValue FROM options"),
              (QStringList{"defLanguage:260", "extendedMarkdown:1"}));
}

TEST(CliNew, refusesBadInputWithAMessage) {
    QTemporaryDir folder;
    const QString existing = folder.filePath("a.lwdoc");
    ASSERT_EQ(runCli({"new", existing, "--title", "T", "--description", "D", "--language", "220"}).exitCode,
              0);

    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // Validation failures exit 1 and are all reported, one per line, as the third case shows with
    // 205 refused as a language. Missing options, unknown options and unknown commands exit 2.
    const Case cases[] = {
        {{"new", existing, "--title", "T", "--description", "D", "--language", "220"},
         1,
         "File exists! Please choose new filename."},
        {{"new", folder.filePath("b.lwdoc"), "--title", "  ", "--description", "D", "--language", "220"},
         1,
         "Empty title."},
        {{"new", folder.filePath("b.lwdoc"), "--title", "", "--description", "", "--language", "205"},
         1,
         "Empty title.\nEmpty description.\nNo default language."},
        {{"new", folder.filePath("b.lwdoc"), "--title", "T"}, 2, "usage: lexiweave-cli new"},
        {{"new", folder.filePath("b.lwdoc"), "--bogus"}, 2, "unknown option --bogus"},
        {{"frobnicate"}, 2, "unknown command: frobnicate"},
    };
    for (const Case& c : cases) {
        const CliResult result = runCli(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith(c.message)) << result.err.toStdString();
    }
    // None of the failing cases may leave b.lwdoc behind.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("b.lwdoc")));
}

TEST(CliLanguages, areListedAndTakenByIdOrCode) {
    const CliResult list = runCli({"languages"});
    EXPECT_EQ(list.exitCode, 0);
    const QStringList rows = QString::fromUtf8(list.out).trimmed().split('\n');
    // Each listed row holds an id, a code and a name; 42 languages in all.
    EXPECT_EQ(rows.size(), 42);
    EXPECT_TRUE(rows.contains("260  de-DE   German (Germany)")) << list.out.toStdString();

    QTemporaryDir folder;
    // Codes match regardless of case, so DE-de selects 260.
    ASSERT_EQ(runCli({"new", "guide.lwdoc", "--title", "T", "--description", "D", "--language", "DE-de"}, {},
                     folder.path())
                  .exitCode,
              0);
    const QString project = folder.filePath("guide.lwdoc");
    SqliteConnection connection;
    connection.open(project, SqliteConnection::Mode::ReadOnlyImmutable);
    SqliteStatement language =
        connection.prepare(QStringLiteral("SELECT intValue FROM options WHERE idKey = 'defLanguage'"));
    ASSERT_TRUE(language.step());
    EXPECT_EQ(language.columnText(0), "260");

    // --translation also takes a code; the JSON reports it in canonical case, en-US.
    const CliResult stats = runCli({"stats", project, "--translation", "en-us", "--json"});
    EXPECT_EQ(stats.exitCode, 0) << stats.err.toStdString();
    EXPECT_TRUE(stats.out.contains("\"translations\":[{\"code\":\"en-US\"")) << stats.out.toStdString();
    // "en" alone is neither an id nor a known code, so the command exits 2 and points to the
    // languages command.
    const CliResult unknown = runCli({"export-translation", project, "--language", "en", "-o", "x.xlf"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.startsWith("unknown language id: en (lexiweave-cli languages"))
        << unknown.err.toStdString();
}

TEST(CliHelp, listsTheCommands) {
    const CliResult result = runCli({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.contains("new FILE --title TEXT"));
}
