// lexiweave-cli tree and stats: what they print, and that they read only a private copy.

#include "cli/cli_runner.h"
#include "content_fixture.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// SHA-256 of the whole file, or empty if it cannot be read. Tests compare it before and after to
// show the commands do not write the project.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Empty lines are dropped, so a trailing newline does not matter in comparisons.
QStringList outLines(const CliResult& result) {
    return QString::fromUtf8(result.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(ContentFixture, treeAndStatsOfANewProject) {
    const QString file = newProjectFile();
    const QByteArray before = fileHash(file);
    const CliResult tree = runCli({"tree", file});
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    // Children are indented by two spaces, and each title is followed by " #" and its id;
    // variables come last under "[Project variables]".
    EXPECT_EQ(outLines(tree), (QStringList{"Group-1 #1", "  Document-1 #3", "Group-2 #2", "  Document-2 #4",
                                           "[Project variables]", "  PROJECT_TITLE #5", "  PROJECT_DESCR #6",
                                           "  PROJECT_COPYRIGHT #7", "  PROJECT_URL #8"}));
    const CliResult stats = runCli({"stats", file});
    ASSERT_EQ(stats.exitCode, 0) << stats.err.toStdString();
    // "4 / 4" is items / items with text. The two groups and two documents count here, while the
    // four variables do not.
    EXPECT_EQ(outLines(stats), QStringList{"English (Source): 4 / 4"});
    EXPECT_EQ(fileHash(file), before);
    // No "~" working copy is left beside the project.
    EXPECT_FALSE(QFile::exists(file + QLatin1Char('~')));
}

TEST_F(ContentFixture, treeAndStatsOfAHandMadeFileLeaveAWorkingCopyAlone) {
    // Item 2's owner 40 is no item, so the tree puts it under "[Unsorted]". Item 3 has owner -1
    // and type 1 and appears as a project variable, and only item 1 has a translation, in language
    // 260.
    const QString file = handMadeFile(
        {QStringLiteral(
             "INSERT INTO content (id, title, value, sortPosition) VALUES (1, \"Intro\", \"x\", 1)"),
         QStringLiteral("INSERT INTO content (id, title, value, idOwner) VALUES (2, \"Lost\", \"\", 40)"),
         QStringLiteral(
             "INSERT INTO content (id, title, value, idOwner, idType) VALUES (3, \"V\", \"\", -1, 1)"),
         QStringLiteral(
             "INSERT INTO translates (idLanguage, idOwner, title, value) VALUES (260, 1, \"E\", \"T\")")});
    const QString workingCopy = file + QLatin1Char('~');
    {
        QFile stale(workingCopy);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("a running program's working copy");
    }
    const QByteArray before = fileHash(file);
    const QByteArray copyBefore = fileHash(workingCopy);

    const CliResult tree = runCli({"tree", file});
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    EXPECT_EQ(outLines(tree),
              (QStringList{"Intro #1", "[Unsorted]", "  Lost #2", "[Project variables]", "  V #3"}));
    const CliResult stats = runCli({"stats", file, "--translation", "260"});
    ASSERT_EQ(stats.exitCode, 0) << stats.err.toStdString();
    // "2 / 1": Intro and Lost are items, but only Intro has a value. German covers 1 of those 2,
    // which gives 50%.
    EXPECT_EQ(outLines(stats), (QStringList{"English (Source): 2 / 1, German (Translate): 50%",
                                            "German: 1 of 2 current, 0 outdated, 1 to do (50%)"}));
    EXPECT_EQ(fileHash(file), before);
    // The stale "~" file keeps its bytes, so the commands leave it alone.
    EXPECT_EQ(fileHash(workingCopy), copyBefore);
}

TEST_F(ContentFixture, treeAndStatsFailWithAMessageAndTouchNothing) {
    const QString notProject = folder.filePath(QStringLiteral("notes.lwdoc"));
    {
        QFile file(notProject);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    const QString missing = folder.filePath(QStringLiteral("missing.lwdoc"));
    // In every case standard output must stay empty, and the trimmed standard error must equal the
    // message exactly.
    const struct {
        QStringList args;
        int exitCode;
        QString message;
    } cases[] = {
        {{"tree", notProject},
         1,
         QStringLiteral("Can not open file: ") + notProject + QStringLiteral(" (not a project)")},
        {{"stats", missing},
         1,
         QStringLiteral("Can not open file: ") + missing + QStringLiteral(" (missing)")},
        {{"stats", newProjectFile(), "--translation", "7"},
         2,
         QStringLiteral("unknown language id: 7 (lexiweave-cli languages lists the ids and codes)")},
        {{"tree"}, 2, QStringLiteral("usage: lexiweave-cli tree FILE")},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(result.err.trimmed(), c.message);
        EXPECT_TRUE(result.out.isEmpty());
    }
    // 14 is the length of "not a database", so the file was not written.
    EXPECT_EQ(QFile(notProject).size(), 14);
    EXPECT_FALSE(QFile::exists(notProject + QLatin1Char('~')));
    // A failed stats call does not create the missing file.
    EXPECT_FALSE(QFile::exists(missing));
}

// German complete but one outdated, French with one of three; the languages table names German
// twice and French once.
class CliStatsTest : public ContentFixture {
protected:
    // Language 260 is inserted twice, yet the expected output names German once. All three items
    // get German text, and only item 1 gets French.
    void SetUp() override {
        QStringList statements{
            QStringLiteral("INSERT INTO languages (idLanguage) VALUES (260), (240), (260)")};
        for (int id = 1; id <= 3; ++id) {
            statements << QStringLiteral("INSERT INTO content (id, title, value, sortPosition) VALUES "
                                         "(%1, 'T%1', 'Body %1', %1)")
                              .arg(id)
                       << QStringLiteral("INSERT INTO translates (idLanguage, idOwner, title, value) VALUES "
                                         "(260, %1, 'D%1', 'Text %1')")
                              .arg(id);
        }
        statements << QStringLiteral(
            "INSERT INTO translates (idLanguage, idOwner, title, value) VALUES (240, 1, 'F1', 'Texte')");
        file = handMadeFile(statements);
        // Opening records today's source; the change after it leaves German's T2 outdated.
        open(file);
        ASSERT_TRUE(session->saveDocument());
        session->closeDocument();
        SqliteConnection other;
        other.open(file);
        other.execute(QStringLiteral("UPDATE content SET value = 'Body 2, changed' WHERE id = 2"));
    }

    QString file;
};

TEST_F(CliStatsTest, textAndJsonListEveryProjectLanguageOnce_orTheOneNamed) {
    const CliResult text = runCli({"stats", file});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Changing item 2 after the save leaves German with 2 current and 1 outdated, and 2 × 100 / 3
    // gives 66%. French has 1 of 3, which gives 33%, so the shown percentages are rounded down.
    EXPECT_EQ(outLines(text),
              (QStringList{"English (Source): 3 / 3", "German: 2 of 3 current, 1 outdated, 0 to do (66%)",
                           "French: 1 of 3 current, 0 outdated, 2 to do (33%)"}));
    const CliResult json = runCli({"stats", file, "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // The JSON keys come in alphabetical order, and the source entry gives code, item count,
    // language id and items with text.
    EXPECT_EQ(json.out.trimmed(),
              "{\"source\":{\"code\":\"en-US\",\"items\":3,\"language\":220,\"withText\":3},"
              "\"translations\":[{\"code\":\"de-DE\",\"current\":2,\"items\":3,\"language\":260,"
              "\"outdated\":1,\"percent\":66,\"untranslated\":0},{\"code\":\"fr-FR\",\"current\":1,"
              "\"items\":3,\"language\":240,\"outdated\":0,\"percent\":33,\"untranslated\":2}]}");
    // --translation limits the translations array to the named language.
    const CliResult named = runCli({"stats", file, "--translation", "240", "--json"});
    EXPECT_TRUE(named.out.contains("\"translations\":[{\"code\":\"fr-FR\"")) << named.out.toStdString();
    EXPECT_FALSE(named.out.contains("de-DE"));
}

TEST_F(CliStatsTest, thresholdsFailWithTheReasonOnStandardError) {
    const struct {
        QStringList options;
        int exitCode;
        QString err;
    } cases[] = {
        {{"--fail-under", "33"}, 0, QString()},
        {{"--fail-under", "34"}, 1, QStringLiteral("French: 33% current, below 34%")},
        {{"--fail-under", "67"},
         1,
         QStringLiteral("German: 66% current, below 67%\nFrench: 33% current, below 67%")},
        {{"--fail-on-outdated"}, 1, QStringLiteral("German: 1 outdated")},
        {{"--translation", "240", "--fail-on-outdated"}, 0, QString()},
        {{"--fail-under", "101"}, 2, QStringLiteral("--fail-under needs a whole percent from 0 to 100: 101")},
        {{"--fail-under", "half"},
         2,
         QStringLiteral("--fail-under needs a whole percent from 0 to 100: half")},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(QStringList{"stats", file, "--json"} + c.options);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.options.join(' ').toStdString();
        EXPECT_EQ(result.err.trimmed(), c.err);
        // A failed threshold (1) still prints the JSON. Only usage errors (2) print nothing.
        EXPECT_EQ(result.out.isEmpty(), c.exitCode == 2);
    }
}

TEST_F(CliStatsTest, damagedRecordGivesUnknownAndFailsEveryThreshold) {
    {
        SqliteConnection other;
        other.open(file);
        // The translation_basis table is swapped for one with only an unrelated column, so the
        // status cannot be read.
        other.execute(QStringLiteral("DROP TABLE translation_basis"));
        other.execute(QStringLiteral("CREATE TABLE translation_basis (broken TEXT)"));
    }
    const CliResult text = runCli({"stats", file, "--translation", "260"});
    // An unknown status alone is no failure: the exit status is 0, with a warning on standard
    // error and "status unknown" on German's line.
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(outLines(text).last(), QStringLiteral("German: status unknown"));
    EXPECT_TRUE(text.err.startsWith("The translation status table is damaged (")) << text.err.toStdString();
    // With a threshold set, the unknown status fails the run (1), and "current" is null in the
    // JSON.
    const CliResult json = runCli({"stats", file, "--translation", "260", "--json", "--fail-on-outdated"});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_TRUE(json.out.contains("\"current\":null")) << json.out.toStdString();
    EXPECT_TRUE(json.err.endsWith("German: translation status unknown\n")) << json.err.toStdString();
}

} // namespace
