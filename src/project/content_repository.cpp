/*
 * Maps rows of the content table to ContentRecord values and runs the changes back, each method
 * preparing its own statement on the borrowed connection and binding values by position. The
 * readers share recordColumns and recordOf, so the select list and the indexes that recordOf reads
 * must stay in step. The writers only run a statement. The inserts then read the connection's last
 * row id to return the new id.
 */
#include "project/content_repository.h"

#include "project/sqlite_connection.h"

namespace {

// The order here fixes the indexes recordOf reads (0 id, 1 idOwner, 2 sortPosition, 3 idType, 4
// title, 5 value); reordering one side only would put columns into the wrong fields.
const QString recordColumns = QStringLiteral("id, idOwner, sortPosition, idType, title, value");

// The braces fill ContentRecord in its declared field order, which matches the column list above.
ContentRecord recordOf(const SqliteStatement& row) {
    return {row.columnInt(0), row.columnInt(1),  row.columnInt(2),
            row.columnInt(3), row.columnText(4), row.columnText(5)};
}

} // namespace

// Each row is built and handed over as it is stepped, and none are kept, so the visitor may move
// the record's strings away.
void ContentRepository::forEachByPositionDescending(const std::function<void(ContentRecord&&)>& visit) const {
    SqliteStatement rows = FConnection.prepare(QStringLiteral("SELECT ") + recordColumns +
                                               QStringLiteral(" FROM content ORDER BY sortPosition DESC"));
    while (rows.step())
        visit(recordOf(rows));
}

// Selects only three columns, so recordOf and its indexes do not apply here.
void ContentRepository::forEachText(
    const std::function<void(int id, QString&& title, QString&& value)>& visit) const {
    SqliteStatement rows = FConnection.prepare(QStringLiteral("SELECT id, title, value FROM content"));
    while (rows.step())
        visit(rows.columnInt(0), rows.columnText(1), rows.columnText(2));
}

std::optional<ContentRecord> ContentRepository::find(int id) const {
    SqliteStatement row = FConnection.prepare(QStringLiteral("SELECT ") + recordColumns +
                                              QStringLiteral(" FROM content WHERE id = ?1"));
    row.bindValues({id});
    // An id with no row gives nullopt, not a default-constructed record.
    if (!row.step())
        return std::nullopt;
    return recordOf(row);
}

std::optional<QString> ContentRepository::title(int id) const {
    SqliteStatement row = FConnection.prepare(QStringLiteral("SELECT title FROM content WHERE id = ?1"));
    row.bindValues({id});
    if (!row.step())
        return std::nullopt;
    return row.columnText(0);
}

// Selects by idOwner -1 only; idType is not tested, so any row given owner -1 by updateOwner is
// also returned.
std::vector<ContentRecord> ContentRepository::variables() const {
    SqliteStatement rows = FConnection.prepare(QStringLiteral("SELECT ") + recordColumns +
                                               QStringLiteral(" FROM content WHERE idOwner = -1"));
    std::vector<ContentRecord> result;
    while (rows.step())
        result.push_back(recordOf(rows));
    return result;
}

// idType is not listed, so the new row takes whatever the table gives that column by default.
int ContentRepository::insertItem(const QString& title, const QString& value, int sortPosition, int idOwner) {
    FConnection.run(
        QStringLiteral("INSERT INTO content (title, value, sortPosition, idOwner) VALUES (?1, ?2, ?3, ?4)"),
        {title, value, sortPosition, idOwner});
    // The id is read right after the insert; another insert on the same connection in between
    // would return that row's id instead.
    return static_cast<int>(FConnection.lastInsertRowId());
}

// The owner -1 written here is what variables() selects on.
int ContentRepository::insertVariable(const QString& name, const QString& value, int sortPosition) {
    FConnection.run(
        QStringLiteral(
            "INSERT INTO content (title, value, sortPosition, idOwner, idType) VALUES (?1, ?2, ?3, -1, 1)"),
        {name, value, sortPosition});
    return static_cast<int>(FConnection.lastInsertRowId());
}

void ContentRepository::updateSource(int id, const QString& title, const QString& value) {
    FConnection.run(QStringLiteral("UPDATE content SET title = ?1, value = ?2 WHERE id = ?3"),
                    {title, value, id});
}

void ContentRepository::updateValue(int id, const QString& value) {
    FConnection.run(QStringLiteral("UPDATE content SET value = ?1 WHERE id = ?2"), {value, id});
}

void ContentRepository::updateOwner(int id, int idOwner) {
    FConnection.run(QStringLiteral("UPDATE content SET idOwner = ?1 WHERE id = ?2"), {idOwner, id});
}

void ContentRepository::updateSortPosition(int id, int sortPosition) {
    FConnection.run(QStringLiteral("UPDATE content SET sortPosition = ?1 WHERE id = ?2"), {sortPosition, id});
}

void ContentRepository::remove(int id) {
    FConnection.run(QStringLiteral("DELETE FROM content WHERE id = ?1"), {id});
}
