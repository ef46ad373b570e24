#pragma once
// A thin RAII wrapper over one SQLite connection and its prepared statements. Failures throw
// DatabaseError; the try… forms report them through their result instead.

#include "project/database_error.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Values for named parameters, such as {":uTitle", "text"}.
using SqlParams = std::vector<std::pair<QString, QVariant>>;

class SqliteStatement;

class SqliteConnection {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnlyImmutable };

    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file, accepting double-quoted text literals and keeping a rollback journal
    // (never a write-ahead log, so the whole database is one file a save can copy). Every page is
    // checked as it is read, so a damaged page fails the read instead of giving garbage rows.
    void open(const QString& path, Mode mode = Mode::ReadWriteCreate);
    void close();
    bool isOpen() const { return FDb != nullptr; }
    const QString& path() const { return FPath; }

    void execute(const QString& sql, const SqlParams& params = {});
    // Runs a statement to its end with the values bound to ?1, ?2, ... in order.
    void run(const QString& sql, const std::vector<QVariant>& values);
    // Like execute, but returns false instead of throwing.
    bool tryExecute(const QString& sql, const SqlParams& params = {}) noexcept;

    SqliteStatement prepare(const QString& sql);
    // The row id of the last row this connection inserted.
    qint64 lastInsertRowId() const;

    // Writes a consistent copy of the database at source to target (which must not exist) under a
    // read lock: a writer at the same time shows either all or none of a commit. A database with a
    // rollback journal is copied byte for byte; one with a write-ahead log through SQLite's backup,
    // so rows still in the log are included. The copy keeps a rollback journal.
    static void snapshot(const QString& source, const QString& target);

    sqlite3* handle() const { return FDb; }
    [[noreturn]] void throwError() const;

private:
    sqlite3* FDb = nullptr;
    QString FPath;
};

class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    // Binds a named parameter (":name"); an unknown name is an error. Integers bind as integers,
    // null as NULL, everything else as text.
    void bind(const QString& name, const QVariant& value);
    void bindAll(const SqlParams& params);
    // Binds the values to the parameters ?1, ?2, ... in order.
    void bindValues(const std::vector<QVariant>& values);

    // Advances to the next row; false when the statement is done.
    bool step();
    // Makes the statement ready to run again; bound values stay until bound anew.
    void reset();

    int columnCount() const;
    QString columnName(int index) const;
    // The column of the current row: qlonglong, double, QString, QByteArray or null.
    QVariant columnValue(int index) const;
    int columnInt(int index) const;
    QString columnText(int index) const;

private:
    void bindAt(int index, const QVariant& value);

    SqliteConnection& FConnection;
    sqlite3_stmt* FStatement = nullptr;
};
