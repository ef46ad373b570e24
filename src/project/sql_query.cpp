/*
 * Runs a statement once and copies every row into memory; columns are found by case-insensitive
 * name and a row cursor is moved by first and next.
 */
#include "project/sql_query.h"

void SqlQuery::open(SqliteConnection& connection, const QString& sql, const SqlParams& params) {
    close();
    FText = sql;
    SqliteStatement statement = connection.prepare(sql);
    statement.bindAll(params);
    const int columns = statement.columnCount();
    FColumnCount = columns;
    // Names are lowercased to match hasField and columnIndex; when two columns share a name, the
    // later column's index wins.
    for (int i = 0; i < columns; ++i)
        FColumns.insert(statement.columnName(i).toLower(), i);
    while (statement.step()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(statement.columnValue(i));
        FRows.push_back(std::move(row));
    }
    FActive = true;
}

void SqlQuery::close() {
    FActive = false;
    FColumns.clear();
    FColumnCount = 0;
    FRows.clear();
    FRow = 0;
}

QVariant SqlQuery::field(const QString& name) const {
    const int column = columnIndex(name);
    // The name is checked before the cursor, so an unknown field throws even on an empty result.
    if (column < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name), 1, 1);
    if (eof())
        throw DatabaseError(QStringLiteral("No current record for field '%1'").arg(name), 1, 1);
    return value(column);
}

int SqlQuery::fieldInt(const QString& name) const {
    return field(name).toInt();
}

QString SqlQuery::fieldString(const QString& name) const {
    return field(name).toString();
}
