// A snapshot is the database as its last commit left it, whatever another connection is doing.
#include "project/sqlite_connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts the rows of t in a copy opened read-only and immutable, and returns -1 if the count query
// yields no row.
int rowCount(const QString& path) {
    SqliteConnection copy;
    copy.open(path, SqliteConnection::Mode::ReadOnlyImmutable);
    SqliteStatement count = copy.prepare(QStringLiteral("SELECT count(*) FROM t"));
    return count.step() ? count.columnValue(0).toInt() : -1;
}

TEST(SnapshotTest, aWriterInTheMiddleOfATransaction_isLeftOutUntilItCommits) {
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("a.db"));
    SqliteConnection writer;
    writer.open(database);
    writer.execute(QStringLiteral("CREATE TABLE t (v TEXT)"));
    writer.execute(QStringLiteral("INSERT INTO t VALUES ('committed')"));
    // The writer holds an open BEGIN IMMEDIATE with one pending row, so a snapshot taken now must
    // hold only the committed row.
    writer.execute(QStringLiteral("BEGIN IMMEDIATE"));
    writer.execute(QStringLiteral("INSERT INTO t VALUES ('pending')"));

    SqliteConnection::snapshot(database, folder.filePath(QStringLiteral("during.db")));
    writer.execute(QStringLiteral("COMMIT"));
    // After the commit, a snapshot includes both rows.
    SqliteConnection::snapshot(database, folder.filePath(QStringLiteral("after.db")));

    EXPECT_EQ(rowCount(folder.filePath(QStringLiteral("during.db"))), 1);
    EXPECT_EQ(rowCount(folder.filePath(QStringLiteral("after.db"))), 2);
}

TEST(SnapshotTest, failures_sayWhyAndLeaveTheSourceAlone) {
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("a.db"));
    SqliteConnection writer;
    writer.open(database);
    writer.execute(QStringLiteral("CREATE TABLE t (v TEXT)"));
    writer.close();
    const QString taken = folder.filePath(QStringLiteral("taken.db"));
    SqliteConnection::snapshot(database, taken);
    try {
        // A snapshot onto an existing file must throw with the system's "File exists" text.
        SqliteConnection::snapshot(database, taken); // the target must be new
        ADD_FAILURE() << "an existing target was overwritten";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("File exists"))) << error.message().toStdString();
    }
    try {
        // A target in a missing folder must throw with the system's "No such file or directory"
        // text.
        SqliteConnection::snapshot(database, folder.filePath(QStringLiteral("no such folder/b.db")));
        ADD_FAILURE() << "a copy into a missing folder succeeded";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("No such file or directory")))
            << error.message().toStdString();
    }
    // After both failures the source still holds its empty table t.
    EXPECT_EQ(rowCount(database), 0);
}

} // namespace
