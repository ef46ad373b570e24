/*
 * Copies every row of a project's tables into ProjectRows and writes such a set back.
 * readProjectRows reads content, translates and languages, then options, images and
 * translation_basis when the file has them, and keeps the sqlite_sequence counters of the five
 * tables projectRowTables names. replaceProjectRows works inside one BEGIN/COMMIT. It empties
 * those tables and their counters and inserts the rows with their own ids. It then creates
 * translation_basis if it is missing, refills it and finally restores the saved counters. Any
 * exception rolls the transaction back and is rethrown. TableReader finds columns by lowercased
 * name, so a table lacking a column still reads.
 */
#include "project/project_rows.h"

#include "project/sqlite_connection.h"

#include <QHash>

namespace {

// One table read with "SELECT *", so files that lack a later column still read (it takes its
// default).
class TableReader {
public:
    // Each result column's lowercased name maps to its index, so the lowercase names used below
    // (such as "sortposition") find the schema's "sortPosition". ORDER BY id gives rows in the
    // ascending id order ProjectRows promises.
    TableReader(SqliteConnection& connection, const QString& table)
        : FStatement(connection, QStringLiteral("SELECT * FROM \"%1\" ORDER BY id").arg(table)) {
        for (int column = 0; column < FStatement.columnCount(); ++column)
            FColumns.insert(FStatement.columnName(column).toLower(), column);
    }

    // True while another row is ready; the read loops below stop at the first false.
    bool next() { return FStatement.step(); }

    // A column the table lacks reads as 0. For example, a file without skipTranslate gives every
    // row skipTranslate = 0.
    int integer(const char* name) const {
        const int column = FColumns.value(QLatin1String(name), -1);
        return column < 0 ? 0 : FStatement.columnValue(column).toInt();
    }

    // A column the table lacks reads as a null QString rather than failing.
    QString text(const char* name) const {
        const int column = FColumns.value(QLatin1String(name), -1);
        return column < 0 ? QString() : FStatement.columnValue(column).toString();
    }

private:
    // The open SELECT that next() steps through; integer() and text() read from its current row.
    SqliteStatement FStatement;
    // Lowercased column name to result index; a name not present looks up as -1.
    QHash<QString, int> FColumns;
};

// Matches the exact table name among sqlite_master's tables; true when the query yields a row.
bool tableExists(SqliteConnection& connection, const QString& table) {
    SqliteStatement statement(
        connection, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :name"));
    statement.bind(QStringLiteral(":name"), table);
    return statement.step();
}

// One prepared statement serves every row: bind, step, then reset so the next row's parameters
// replace the last. An empty vector executes nothing.
void insertAll(SqliteConnection& connection, const QString& sql, const std::vector<SqlParams>& rows) {
    SqliteStatement statement(connection, sql);
    for (const SqlParams& params : rows) {
        statement.bindAll(params);
        statement.step();
        statement.reset();
    }
}

// Turns rows into parameter sets in the same order, reserving room for all of them first.
template <typename Row, typename ToParams>
std::vector<SqlParams> paramsOf(const std::vector<Row>& rows, ToParams toParams) {
    std::vector<SqlParams> result;
    result.reserve(rows.size());
    for (const Row& row : rows)
        result.push_back(toParams(row));
    return result;
}

} // namespace

// The fixed list is built once and used both to clear tables and counters and to pick which
// sqlite_sequence entries are kept.
const std::vector<QString>& projectRowTables() {
    static const std::vector<QString> tables{QStringLiteral("content"), QStringLiteral("images"),
                                             QStringLiteral("languages"), QStringLiteral("options"),
                                             QStringLiteral("translates")};
    return tables;
}

// content, translates and languages are read without a presence check, so a file lacking one fails
// in TableReader's statement. options, images and translation_basis are read only when present;
// otherwise their vectors stay empty.
ProjectRows readProjectRows(SqliteConnection& connection) {
    ProjectRows rows;
    // The reader lives only for its loop, so each table's statement is finished before the next
    // table is read.
    for (TableReader table(connection, QStringLiteral("content")); table.next();)
        rows.content.push_back({table.integer("id"), table.integer("sortposition"), table.text("title"),
                                table.text("value"), table.integer("idtype"), table.integer("idowner"),
                                table.integer("idtemplate"), table.integer("skipcontent"),
                                table.integer("skiptranslate"), table.integer("isopen"),
                                table.text("keywords")});
    for (TableReader table(connection, QStringLiteral("translates")); table.next();)
        rows.translations.push_back({table.integer("id"), table.integer("idlanguage"),
                                     table.integer("idowner"), table.integer("idtype"), table.text("title"),
                                     table.text("value"), table.text("keywords")});
    for (TableReader table(connection, QStringLiteral("languages")); table.next();)
        rows.languages.push_back(
            {table.integer("id"), table.integer("idlanguage"), table.integer("sortposition")});
    // The options row's idKey is text; the other columns read as integers or text as the table
    // gives them.
    if (tableExists(connection, QStringLiteral("options")))
        for (TableReader table(connection, QStringLiteral("options")); table.next();)
            rows.options.push_back({table.integer("id"), table.integer("idtype"), table.text("idkey"),
                                    table.integer("intvalue"), table.text("txtvalue")});
    if (tableExists(connection, QStringLiteral("images")))
        for (TableReader table(connection, QStringLiteral("images")); table.next();)
            rows.images.push_back(
                {table.integer("id"), table.text("filename"), table.text("alttext"), table.text("title")});

    // Columns here are named in the SELECT and read by position 0 to 4 in that order. idOwner
    // fills the basis's item id, the same field replaceProjectRows writes back as :owner.
    if (tableExists(connection, QStringLiteral("translation_basis"))) {
        SqliteStatement bases(connection, QStringLiteral("SELECT idLanguage, idOwner, digest, sourceTitle, "
                                                         "sourceValue FROM translation_basis "
                                                         "ORDER BY idLanguage, idOwner"));
        while (bases.step())
            rows.bases.push_back({bases.columnValue(0).toInt(), bases.columnValue(1).toInt(),
                                  bases.columnValue(2).toString(), bases.columnValue(3).toString(),
                                  bases.columnValue(4).toString()});
    }

    // Only counters of tables in projectRowTables are kept. Any other table's counter, such as one
    // translation_basis might have, is skipped.
    SqliteStatement sequences(connection,
                              QStringLiteral("SELECT name, seq FROM sqlite_sequence ORDER BY name"));
    while (sequences.step()) {
        const QString table = sequences.columnValue(0).toString();
        if (std::find(projectRowTables().begin(), projectRowTables().end(), table) !=
            projectRowTables().end())
            rows.sequences.push_back({table, sequences.columnValue(1).toLongLong()});
    }
    return rows;
}

// Everything between BEGIN and COMMIT is one transaction, so a throw anywhere in the try leaves
// the file as it was.
void replaceProjectRows(SqliteConnection& connection, const ProjectRows& rows) {
    connection.execute(QStringLiteral("BEGIN"));
    try {
        // Rows and counters are cleared first, so inserting rows with explicit ids cannot collide
        // with rows already there.
        for (const QString& table : projectRowTables()) {
            connection.execute(QStringLiteral("DELETE FROM \"%1\"").arg(table));
            connection.execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = :name"),
                               {{QStringLiteral(":name"), table}});
        }
        // Each insert names the id column, so rows come back with the ids that links and image
        // references use.
        insertAll(connection,
                  QStringLiteral(
                      "INSERT INTO content (id, sortPosition, title, value, idType, idOwner, idTemplate, "
                      "skipContent, skipTranslate, isOpen, keywords) VALUES (:id, :position, :title, "
                      ":value, :type, :owner, :template, :skipContent, :skipTranslate, :open, :keywords)"),
                  paramsOf(rows.content, [](const ContentRow& row) -> SqlParams {
                      return {{QStringLiteral(":id"), row.id},
                              {QStringLiteral(":position"), row.sortPosition},
                              {QStringLiteral(":title"), row.title},
                              {QStringLiteral(":value"), row.value},
                              {QStringLiteral(":type"), row.idType},
                              {QStringLiteral(":owner"), row.idOwner},
                              {QStringLiteral(":template"), row.idTemplate},
                              {QStringLiteral(":skipContent"), row.skipContent},
                              {QStringLiteral(":skipTranslate"), row.skipTranslate},
                              {QStringLiteral(":open"), row.isOpen},
                              {QStringLiteral(":keywords"), row.keywords}};
                  }));
        insertAll(
            connection,
            QStringLiteral("INSERT INTO translates (id, idLanguage, idOwner, idType, title, value, keywords) "
                           "VALUES (:id, :language, :owner, :type, :title, :value, :keywords)"),
            paramsOf(rows.translations, [](const TranslationRecord& row) -> SqlParams {
                return {{QStringLiteral(":id"), row.id},
                        {QStringLiteral(":language"), row.idLanguage},
                        {QStringLiteral(":owner"), row.idOwner},
                        {QStringLiteral(":type"), row.idType},
                        {QStringLiteral(":title"), row.title},
                        {QStringLiteral(":value"), row.value},
                        {QStringLiteral(":keywords"), row.keywords}};
            }));
        insertAll(
            connection,
            QStringLiteral(
                "INSERT INTO languages (id, idLanguage, sortPosition) VALUES (:id, :language, :position)"),
            paramsOf(rows.languages, [](const LanguageRow& row) -> SqlParams {
                return {{QStringLiteral(":id"), row.id},
                        {QStringLiteral(":language"), row.idLanguage},
                        {QStringLiteral(":position"), row.sortPosition}};
            }));
        insertAll(connection,
                  QStringLiteral("INSERT INTO options (id, idType, idKey, intValue, txtValue) "
                                 "VALUES (:id, :type, :key, :int, :text)"),
                  paramsOf(rows.options, [](const OptionRow& row) -> SqlParams {
                      return {{QStringLiteral(":id"), row.id},
                              {QStringLiteral(":type"), row.idType},
                              {QStringLiteral(":key"), row.idKey},
                              {QStringLiteral(":int"), row.intValue},
                              {QStringLiteral(":text"), row.txtValue}};
                  }));
        insertAll(connection,
                  QStringLiteral("INSERT INTO images (id, filename, altText, title) "
                                 "VALUES (:id, :filename, :alt, :title)"),
                  paramsOf(rows.images, [](const ImageRow& row) -> SqlParams {
                      return {{QStringLiteral(":id"), row.id},
                              {QStringLiteral(":filename"), row.filename},
                              {QStringLiteral(":alt"), row.altText},
                              {QStringLiteral(":title"), row.title}};
                  }));
        // A file read without translation_basis gets the table here; it stays empty when
        // rows.bases is empty.
        if (!tableExists(connection, QStringLiteral("translation_basis")))
            connection.execute(TranslationBasisRepository::createTableStatement());
        // translation_basis is not in projectRowTables, so it is cleared separately; its rows are
        // inserted without an id column.
        connection.execute(QStringLiteral("DELETE FROM translation_basis"));
        insertAll(connection,
                  QStringLiteral("INSERT INTO translation_basis (idLanguage, idOwner, digest, sourceTitle, "
                                 "sourceValue) VALUES (:language, :owner, :digest, :title, :value)"),
                  paramsOf(rows.bases, [](const TranslationBasis& basis) -> SqlParams {
                      return {{QStringLiteral(":language"), basis.idLanguage},
                              {QStringLiteral(":owner"), basis.idItem},
                              {QStringLiteral(":digest"), basis.digest},
                              {QStringLiteral(":title"), basis.sourceTitle},
                              {QStringLiteral(":value"), basis.sourceValue}};
                  }));
        // Inserting with explicit ids leaves each counter at the highest id; a counter that had
        // passed deleted ids is put back so those ids stay unused.
        for (const QString& table : projectRowTables())
            connection.execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = :name"),
                               {{QStringLiteral(":name"), table}});
        // Example: content held ids 1 to 5 with a counter of 9 after ids 6 to 9 were deleted. The
        // inserts leave the counter at 5, and putting back 9 makes the next new row take id 10.
        insertAll(
            connection, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:name, :seq)"),
            paramsOf(rows.sequences, [](const TableSequence& sequence) -> SqlParams {
                return {{QStringLiteral(":name"), sequence.table}, {QStringLiteral(":seq"), sequence.value}};
            }));
        // COMMIT comes only after the counters are restored, so no partial state is ever
        // committed.
        connection.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // After the rollback the original exception is rethrown, so the caller sees the failure
        // that stopped the write.
        connection.tryExecute(QStringLiteral("ROLLBACK"));
        throw;
    }
}
