// lexiweave-cli tree and stats: what they print, and that they read only a private copy.

#include "cli/cli_runner.h"
#include "content_fixture.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QStringList outLines(const CliResult& result) {
    return QString::fromUtf8(result.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(ContentFixture, treeAndStatsOfANewProject) {
    const QString file = newProjectFile();
    const QByteArray before = fileHash(file);
    const CliResult tree = runCli({"tree", file});
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    EXPECT_EQ(outLines(tree), (QStringList{"Group-1 #1", "  Document-1 #3", "Group-2 #2", "  Document-2 #4",
                                           "[Project variables]", "  PROJECT_TITLE #5", "  PROJECT_DESCR #6",
                                           "  PROJECT_COPYRIGHT #7", "  PROJECT_URL #8"}));
    const CliResult stats = runCli({"stats", file});
    ASSERT_EQ(stats.exitCode, 0) << stats.err.toStdString();
    EXPECT_EQ(outLines(stats), QStringList{"English (Source): 4 / 4"});
    EXPECT_EQ(fileHash(file), before);
    EXPECT_FALSE(QFile::exists(file + QLatin1Char('~')));
}

TEST_F(ContentFixture, treeAndStatsOfAHandMadeFileLeaveAWorkingCopyAlone) {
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
    EXPECT_EQ(outLines(stats), QStringList{"English (Source): 2 / 1, German (Translate): 50%"});
    EXPECT_EQ(fileHash(file), before);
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
    const struct {
        QStringList args;
        int exitCode;
        QString message;
    } cases[] = {
        {{"tree", notProject}, 1, QStringLiteral("Can not open file: ") + notProject},
        {{"stats", missing}, 1, QStringLiteral("Can not open file: ") + missing},
        {{"stats", newProjectFile(), "--translation", "7"}, 2, QStringLiteral("unknown language id: 7")},
        {{"tree"}, 2, QStringLiteral("usage: lexiweave-cli tree FILE")},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(result.err.trimmed(), c.message);
        EXPECT_TRUE(result.out.isEmpty());
    }
    EXPECT_EQ(QFile(notProject).size(), 14);
    EXPECT_FALSE(QFile::exists(notProject + QLatin1Char('~')));
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
