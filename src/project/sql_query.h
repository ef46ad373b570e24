#pragma once
// A query result read completely into memory, with a current row, as the data access layer's
// shared query. Holding no open statement between calls keeps the file free to be copied.

#include "project/sqlite_connection.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <vector>

class SqlQuery {
public:
    // Runs the statement and keeps all its rows; the current row is the first. Throws DatabaseError.
    void open(SqliteConnection& connection, const QString& sql, const SqlParams& params = {});
    void close();

    bool isActive() const { return FActive; }
    const QString& text() const { return FText; }
    int recordCount() const { return static_cast<int>(FRows.size()); }
    int columnCount() const { return FColumnCount; }

    bool eof() const { return FRow >= FRows.size(); }
    void next() { ++FRow; }
    void first() { FRow = 0; }

    bool hasField(const QString& name) const { return FColumns.contains(name.toLower()); }
    // The named field of the current row; an unknown field or a read past the end throws.
    QVariant field(const QString& name) const;
    int fieldInt(const QString& name) const;
    QString fieldString(const QString& name) const;

    // Column index by name (-1 when missing) and direct access, for loops over many rows.
    int columnIndex(const QString& name) const { return FColumns.value(name.toLower(), -1); }
    const QVariant& value(int column) const { return FRows[FRow][static_cast<size_t>(column)]; }

private:
    QString FText;
    bool FActive = false;
    QHash<QString, int> FColumns;
    int FColumnCount = 0;
    std::vector<std::vector<QVariant>> FRows;
    size_t FRow = 0;
};
