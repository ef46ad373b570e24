/*
 * Maps the translates table to TranslationRecord values. Reads share one fixed column list and add
 * a WHERE clause, and writes each run a single parameterized statement on the caller's connection.
 * Callers address rows by content row (idOwner) and language, and reads return them by ascending
 * id.
 */
#include "project/translation_repository.h"

#include "project/sqlite_connection.h"

namespace {

const QString selectRecords =
    QStringLiteral("SELECT id, idLanguage, idOwner, idType, title, value, keywords FROM translates WHERE ");

// The column order must follow selectRecords: id, language, owner, type, then title, value and
// keywords.
TranslationRecord recordOf(const SqliteStatement& row) {
    return {row.columnInt(0),  row.columnInt(1),  row.columnInt(2), row.columnInt(3),
            row.columnText(4), row.columnText(5), row.columnText(6)};
}

} // namespace

// When several rows share the owner and language, the one with the lowest id is returned; when
// there is none, the result is nullopt.
std::optional<TranslationRecord> TranslationRepository::find(int idOwner, int idLanguage) const {
    SqliteStatement row = FConnection.prepare(
        selectRecords + QStringLiteral("idOwner = ?1 AND idLanguage = ?2 ORDER BY id LIMIT 1"));
    row.bindValues({idOwner, idLanguage});
    if (!row.step())
        return std::nullopt;
    return recordOf(row);
}

// The clause is appended after WHERE as it stands and must refer to the language as ?1, the only
// value bound.
std::vector<TranslationRecord> TranslationRepository::select(const QString& where, int idLanguage) const {
    SqliteStatement rows = FConnection.prepare(selectRecords + where + QStringLiteral(" ORDER BY id"));
    rows.bindValues({idLanguage});
    std::vector<TranslationRecord> result;
    while (rows.step())
        result.push_back(recordOf(rows));
    return result;
}

std::vector<TranslationRecord> TranslationRepository::forLanguage(int idLanguage) const {
    return select(QStringLiteral("idLanguage = ?1"), idLanguage);
}

int TranslationRepository::insert(int idLanguage, int idOwner, int idType, const QString& title,
                                  const QString& value) {
    // The keywords column is not written here.
    FConnection.run(QStringLiteral("INSERT INTO translates (idLanguage, idOwner, idType, title, value) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5)"),
                    {idLanguage, idOwner, idType, title, value});
    return static_cast<int>(FConnection.lastInsertRowId());
}

void TranslationRepository::updateTitleAndValue(int idOwner, int idLanguage, const QString& title,
                                                const QString& value) {
    // Every row of the owner in that language is changed; when there is none, nothing changes.
    FConnection.run(
        QStringLiteral("UPDATE translates SET title = ?1, value = ?2 WHERE idOwner = ?3 AND idLanguage = ?4"),
        {title, value, idOwner, idLanguage});
}

void TranslationRepository::updateValue(int idOwner, int idLanguage, const QString& value) {
    FConnection.run(QStringLiteral("UPDATE translates SET value = ?1 WHERE idOwner = ?2 AND idLanguage = ?3"),
                    {value, idOwner, idLanguage});
}

void TranslationRepository::removeForOwner(int idOwner) {
    FConnection.run(QStringLiteral("DELETE FROM translates WHERE idOwner = ?1"), {idOwner});
}
