#pragma once
// The tables of a project file: creating them in a new file, the upgrade step that adds what
// older files lack, and the check at open that every table the program reads is there with the
// columns it reads, so that a damaged file is refused with SQLite's reason instead of being read
// as an empty project part.

#include <QStringList>

class SqliteConnection;

namespace ProjectSchema {

// The statements that make the five tables of a new project file.
const QStringList& createTableStatements();
void createTables(SqliteConnection& connection);
// Adds the two default variables to a file without variables, and the options table or its value
// kind column to files made before them.
void upgrade(SqliteConnection& connection);
// Throws DatabaseError when a table or a column the program reads is missing.
void verifyTables(SqliteConnection& connection);
bool hasTable(SqliteConnection& connection, const QString& table);
// SQLite's own check of every page: empty when the file is sound, otherwise its first finding.
QString damage(SqliteConnection& connection);

} // namespace ProjectSchema
