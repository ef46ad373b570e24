/*
 * Reads and writes rows of the options table. A key may have several rows, so each read takes the
 * row with the highest id, and lastId names that same row, so updates land where later reads look.
 */
#include "project/option_repository.h"

#include "project/sqlite_connection.h"

std::optional<int> OptionRepository::lastInt(const QString& key) const {
    // ORDER BY id DESC LIMIT 1 picks the newest row: with rows 3 and 7 for a key, row 7 is read.
    // When no row matches, step fails and nothing is returned.
    SqliteStatement row = FConnection.prepare(
        QStringLiteral("SELECT intValue FROM options WHERE idKey = ?1 ORDER BY id DESC LIMIT 1"));
    row.bindValues({key});
    if (!row.step())
        return std::nullopt;
    return row.columnInt(0);
}

std::optional<QString> OptionRepository::lastText(const QString& key) const {
    SqliteStatement row = FConnection.prepare(
        QStringLiteral("SELECT txtValue FROM options WHERE idKey = ?1 ORDER BY id DESC LIMIT 1"));
    row.bindValues({key});
    if (!row.step())
        return std::nullopt;
    return row.columnText(0);
}

std::optional<int> OptionRepository::lastId(const QString& key) const {
    SqliteStatement row = FConnection.prepare(
        QStringLiteral("SELECT id FROM options WHERE idKey = ?1 ORDER BY id DESC LIMIT 1"));
    row.bindValues({key});
    if (!row.step())
        return std::nullopt;
    return row.columnInt(0);
}

// Values are bound in the order of the column list: idType, key, intValue, txtValue. Callers pass
// 0 or an empty text for the value the row's kind does not use.
int OptionRepository::insert(const QString& key, int idType, int intValue, const QString& txtValue) {
    FConnection.run(
        QStringLiteral("INSERT INTO options (idType, idKey, intValue, txtValue) VALUES (?1, ?2, ?3, ?4)"),
        {idType, key, intValue, txtValue});
    return static_cast<int>(FConnection.lastInsertRowId());
}

void OptionRepository::updateInt(int id, int value) {
    FConnection.run(QStringLiteral("UPDATE options SET intValue = ?1 WHERE id = ?2"), {value, id});
}

void OptionRepository::updateText(int id, const QString& value) {
    FConnection.run(QStringLiteral("UPDATE options SET txtValue = ?1 WHERE id = ?2"), {value, id});
}
