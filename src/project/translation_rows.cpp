/*
 * Reads one language's translations in id order through a named parameter. Each generic column
 * value is converted into a TranslationRow field, with the title and text as strings.
 */
#include "project/translation_rows.h"

#include "project/sqlite_connection.h"

std::vector<TranslationRow> readTranslationRows(SqliteConnection& connection, int idLanguage) {
    SqliteStatement statement = connection.prepare(QStringLiteral(
        "SELECT id, idOwner, idType, title, value FROM translates WHERE idLanguage = :language ORDER BY id"));
    statement.bind(QStringLiteral(":language"), idLanguage);
    std::vector<TranslationRow> rows;
    // A language with no rows gives an empty list.
    while (statement.step())
        rows.push_back({statement.columnValue(0).toInt(), statement.columnValue(1).toInt(),
                        statement.columnValue(2).toInt(), statement.columnValue(3).toString(),
                        statement.columnValue(4).toString()});
    return rows;
}
