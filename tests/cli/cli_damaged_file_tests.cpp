// Commands on damaged project files: every read failure ends the command with status 1 and
// SQLite's reason on standard error, and the file stays as it was.

#include "cli_runner.h"
#include "project/sqlite_connection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be read.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns -1 when the query yields no row.
int intOf(SqliteConnection& connection, const QString& sql) {
    SqliteStatement statement = connection.prepare(sql);
    return statement.step() ? statement.columnInt(0) : -1;
}

// Points the first cell of the content table's page into the page header, where no cell can start.
void corruptContentPage(const QString& path) {
    int page = 0;
    int pageSize = 0;
    {
        // The connection lives in its own block so it is closed before the file is opened for raw
        // writing.
        SqliteConnection connection;
        connection.open(path);
        page = intOf(connection, "SELECT rootpage FROM sqlite_master WHERE name = 'content'");
        pageSize = intOf(connection, "PRAGMA page_size");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages are numbered from 1, so page n starts at (n - 1) times the page size; root page 2 with
    // 4096-byte pages starts at byte 4096.
    const qint64 pageStart = qint64(page - 1) * pageSize;
    ASSERT_TRUE(file.seek(pageStart));
    ASSERT_EQ(file.read(1), QByteArray(1, '\x0d')) << "a table leaf page";
    ASSERT_TRUE(file.seek(pageStart + 8)); // the first entry of the cell pointer array
    // Cell pointers are big-endian 16-bit offsets, so this writes offset 3, inside the 8-byte leaf
    // page header.
    file.write(QByteArray("\x00\x03", 2));
}

TEST(CliDamagedFile, everyReadingCommandFailsWithTheReason) {
    QTemporaryDir folder;
    const QString sound = folder.filePath("sound.lwdoc");
    ASSERT_EQ(runCli({"new", sound, "--title", "T", "--description", "D", "--language", "220"}).exitCode, 0);
    // Each damage names its copy, the SQL run on it and the text expected in the error; an empty
    // statement list selects page corruption instead.
    const struct {
        const char* name;
        QStringList statements;
        QString reason;
    } damages[] = {
        {"renamedLanguages", {"ALTER TABLE languages RENAME TO old_languages"}, "no such table: languages"},
        {"languagesWithoutTheirColumn",
         {"DROP TABLE languages", "CREATE TABLE languages (id INTEGER PRIMARY KEY, sortPosition INTEGER)"},
         "no such column: idLanguage"},
        {"missingImages", {"DROP TABLE images"}, "no such table: images"},
        {"corruptPage", {}, "damaged: "},
    };
    for (const auto& damage : damages) {
        const QString file = folder.filePath(QString::fromUtf8(damage.name) + ".lwdoc");
        // Each damage gets a fresh copy of the sound project, so damages never combine.
        ASSERT_TRUE(QFile::copy(sound, file));
        {
            SqliteConnection connection;
            connection.open(file);
            for (const QString& statement : damage.statements)
                connection.execute(statement);
        }
        if (damage.statements.isEmpty())
            corruptContentPage(file);
        // The bytes are taken after damaging, so the final comparison shows that none of the three
        // commands wrote to the file.
        const QByteArray before = fileBytes(file);
        for (const QStringList& command :
             {QStringList{"tree", file}, QStringList{"stats", file, "--translation", "260"},
              QStringList{"export", file, "--out", folder.filePath("out")}}) {
            const CliResult result = runCli(command);
            const std::string what = command.first().toStdString() + " on " + damage.name;
            EXPECT_EQ(result.exitCode, 1) << what;
            EXPECT_TRUE(result.err.startsWith("Can not open file: " + file))
                << what << ": " << result.err.toStdString();
            EXPECT_TRUE(result.err.contains(damage.reason)) << what << ": " << result.err.toStdString();
            EXPECT_TRUE(result.out.isEmpty()) << what;
        }
        EXPECT_EQ(fileBytes(file), before) << damage.name;
    }
    // No export produced a page, because every export failed.
    EXPECT_FALSE(QFile::exists(folder.filePath("out/index-en-us.html")));
}

} // namespace
