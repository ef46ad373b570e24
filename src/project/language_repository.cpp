/*
 * Lists, adds and removes the language ids held in the languages table, in row-id order, with
 * every value bound as a parameter.
 */
#include "project/language_repository.h"

#include "project/sqlite_connection.h"

std::vector<int> LanguageRepository::all() const {
    SqliteStatement rows =
        FConnection.prepare(QStringLiteral("SELECT idLanguage FROM languages ORDER BY id"));
    std::vector<int> result;
    while (rows.step())
        result.push_back(rows.columnInt(0));
    return result;
}

int LanguageRepository::insert(int idLanguage) {
    FConnection.run(QStringLiteral("INSERT INTO languages (idLanguage) VALUES (?1)"), {idLanguage});
    return static_cast<int>(FConnection.lastInsertRowId());
}

void LanguageRepository::remove(int idLanguage) {
    // This matches idLanguage, not the row id, so every duplicate row of a language is deleted.
    FConnection.run(QStringLiteral("DELETE FROM languages WHERE idLanguage = ?1"), {idLanguage});
}
