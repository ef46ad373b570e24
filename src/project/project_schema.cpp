/*
 * Builds and checks the tables of a project file. createTableStatements holds the five CREATE
 * TABLE statements and createTables runs them on a fresh file. upgrade adds two default variables
 * when none exist, and adds the options table or its idType column when missing. verifyTables
 * prepares a read of each used column so a missing one throws. damage runs SQLite's quick_check.
 * At open, upgrade runs before verifyTables, so an older file without options passes the check.
 */
#include "project/project_schema.h"

#include "project/content_repository.h"
#include "project/option_repository.h"
#include "project/sqlite_connection.h"

namespace {

// Used by both createTableStatements and upgrade, so new and upgraded files get the same options
// table.
const QString optionsTableStatement = QStringLiteral(
    "CREATE TABLE \"options\" (\t\"id\"\tINTEGER,\t\"idType\"\tINTEGER DEFAULT 0,\t\"idKey\"\tTEXT NOT "
    "NULL,\t"
    "\"intValue\"\tINTEGER DEFAULT 0,\t\"txtValue\"\tTEXT NOT NULL,\tPRIMARY KEY(\"id\" AUTOINCREMENT))");

bool hasColumn(SqliteConnection& connection, const QString& table, const QString& column) {
    SqliteStatement row =
        connection.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2"));
    row.bindValues({table, column});
    return row.step();
}

} // namespace

// Built once on first call; the options entry is the shared optionsTableStatement.
const QStringList& ProjectSchema::createTableStatements() {
    static const QStringList statements{
        QStringLiteral(
            "CREATE TABLE \"content\" (\t\"id\"\tINTEGER,\t\"sortPosition\"\tINTEGER DEFAULT 0,\t"
            "\"title\"\tTEXT NOT NULL,\t\"value\"\tTEXT NOT NULL,\t\"idType\"\tINTEGER DEFAULT 0,\t"
            "\"idOwner\"\tINTEGER DEFAULT 0,\t\"idTemplate\"\tINTEGER DEFAULT 0,\t\"skipContent\"\t"
            "INTEGER DEFAULT 0,\t\"skipTranslate\"\tINTEGER DEFAULT 0,\t\"isOpen\"\tINTEGER DEFAULT 0,"
            "\t\"keywords\"\tTEXT DEFAULT \"\",\tPRIMARY KEY(\"id\" AUTOINCREMENT))"),
        QStringLiteral(
            "CREATE TABLE \"translates\" (\t\"id\"\tINTEGER,\t\"idLanguage\"\tINTEGER DEFAULT 0,\t"
            "\"idOwner\"\tINTEGER DEFAULT 0,\t\"idType\"\tINTEGER DEFAULT 0,\t\"title\"\tTEXT NOT NULL,"
            "\t\"value\"\tTEXT NOT NULL,\t\"keywords\"\tTEXT DEFAULT \"\",\tPRIMARY KEY(\"id\" "
            "AUTOINCREMENT))"),
        QStringLiteral("CREATE TABLE \"languages\" (\t\"id\"\tINTEGER,\t\"idLanguage\"\tINTEGER DEFAULT 0,\t"
                       "\"sortPosition\"\tINTEGER DEFAULT 0,\tPRIMARY KEY(\"id\" AUTOINCREMENT))"),
        optionsTableStatement,
        QStringLiteral(
            "CREATE TABLE \"images\" (\t\"id\"\tINTEGER UNIQUE,\t\"filename\"\tTEXT,\t\"altText\"\t"
            "TEXT,\t\"title\"\tTEXT,\tPRIMARY KEY(\"id\" AUTOINCREMENT))"),
    };
    return statements;
}

// Runs the statements in list order on the open connection.
void ProjectSchema::createTables(SqliteConnection& connection) {
    for (const QString& statement : createTableStatements())
        connection.execute(statement);
}

// Exact-name match against sqlite_master, bound by position to ?1.
bool ProjectSchema::hasTable(SqliteConnection& connection, const QString& table) {
    SqliteStatement row =
        connection.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"));
    row.bindValues({table});
    return row.step();
}

// quick_check's first row holds "ok" for a sound file, otherwise its first finding. No row at all
// is also reported as empty.
QString ProjectSchema::damage(SqliteConnection& connection) {
    SqliteStatement check = connection.prepare(QStringLiteral("PRAGMA quick_check"));
    if (!check.step())
        return QString();
    const QString finding = check.columnValue(0).toString();
    return finding == QLatin1String("ok") ? QString() : finding;
}

// Variables are added only when the file has none, so running upgrade on every open never
// duplicates them.
void ProjectSchema::upgrade(SqliteConnection& connection) {
    ContentRepository content(connection);
    if (content.variables().empty()) {
        content.insertVariable(QStringLiteral("PROJECT_TITLE"), QStringLiteral("Project Title"), 1);
        content.insertVariable(QStringLiteral("PROJECT_DESCR"), QStringLiteral("Project description"), 2);
    }
    // A missing options table is made with one defLanguage row holding intValue 1; idType takes
    // its column default of 0.
    if (!hasTable(connection, QStringLiteral("options"))) {
        connection.execute(optionsTableStatement);
        connection.run(
            QStringLiteral("INSERT INTO options (idKey, intValue, txtValue) VALUES ('defLanguage', 1, '')"),
            {});
    } else if (!hasColumn(connection, QStringLiteral("options"), QStringLiteral("idType"))) {
        // Older files have an options table without the value kind; every option write names it.
        connection.execute(QStringLiteral("ALTER TABLE options ADD COLUMN \"idType\" INTEGER DEFAULT 0"));
    }
}

// Statements are prepared but never stepped, so no rows are read here.
void ProjectSchema::verifyTables(SqliteConnection& connection) {
    // Preparing a read of every column the program uses finds a missing table or column; the
    // rows themselves are checked as they are read.
    static const QStringList reads{
        QStringLiteral("SELECT id, idOwner, sortPosition, idType, title, value FROM content"),
        QStringLiteral("SELECT id, idLanguage, idOwner, idType, title, value FROM translates"),
        QStringLiteral("SELECT id, idLanguage FROM languages"),
        QStringLiteral("SELECT id, idType, idKey, intValue, txtValue FROM options"),
        QStringLiteral("SELECT id, filename, title, altText FROM images"),
    };
    // A table or column missing from the file makes its prepare fail.
    for (const QString& read : reads)
        connection.prepare(read);
}
