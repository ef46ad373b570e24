#include "project/project_options.h"

#include "project/engine_database.h"
#include "project/sql_query.h"

namespace {
const QString insertNumberPattern =
    QStringLiteral("INSERT INTO options (idKey, idType, intValue, txtValue) VALUES (\"%1\", %2, %3, \"\")");
}

TProjectOptions::TProjectOptions(TEngineDatabase& sdbEngine) : EngineDB(sdbEngine) {}

void TProjectOptions::readOptions() {
    // Start from nothing, so that a previous project's values never carry over.
    FidFocused = 0;
    FidLanguageSource = 0;
    FextendedMarkdown = false;
    EngineDB.sqlQuery(QStringLiteral("SELECT * FROM options"));
    SqlQuery& query = EngineDB.query();
    if (query.isActive()) {
        for (query.first(); !query.eof(); query.next()) {
            const QString key = EngineDB.getString(QStringLiteral("idKey"));
            if (key == QLatin1String("defLanguage"))
                FidLanguageSource = EngineDB.getInteger(QStringLiteral("intValue"));
            else if (key == QLatin1String("idFocused"))
                FidFocused = EngineDB.getInteger(QStringLiteral("intValue"));
            else if (key == extendedMarkdownKey)
                FextendedMarkdown = EngineDB.getInteger(QStringLiteral("intValue")) != 0;
        }
    }
    query.close();
}

void TProjectOptions::setExtendedMarkdown(bool value) {
    updateOptionBool(extendedMarkdownKey, value);
    FextendedMarkdown = value;
}

int TProjectOptions::readOptionInt(const QString& keyName, int defaultValue) {
    // The last row wins, as in readOptions.
    SqlQuery query;
    query.open(EngineDB.connection(),
               QStringLiteral("SELECT intValue FROM options WHERE idKey = :key ORDER BY id DESC LIMIT 1"),
               {{QStringLiteral(":key"), keyName}});
    return query.eof() ? defaultValue : query.fieldInt(QStringLiteral("intValue"));
}

int TProjectOptions::findOptionId(const QString& keyName) {
    EngineDB.sqlQuery(QStringLiteral("SELECT id FROM options WHERE idKey =\"%1\"").arg(keyName));
    if (EngineDB.isEmptyRecords())
        return -1;
    return EngineDB.getInteger(QStringLiteral("id"));
}

bool TProjectOptions::updateOptionInt(const QString& keyName, int Value) {
    const int id = findOptionId(keyName);
    if (id == -1)
        EngineDB.sqlExecute(insertNumberPattern.arg(keyName, QStringLiteral("0"), QString::number(Value)));
    else
        EngineDB.sqlExecute(
            QStringLiteral("UPDATE options SET intValue = %1 WHERE id = %2").arg(Value).arg(id));
    return true;
}

bool TProjectOptions::updateOptionBool(const QString& keyName, bool Value) {
    const int id = findOptionId(keyName);
    const int value = TEngineDatabase::boolToInt(Value);
    if (id == -1)
        EngineDB.sqlExecute(insertNumberPattern.arg(keyName, QStringLiteral("0"), QString::number(value)));
    else
        EngineDB.sqlExecute(
            QStringLiteral("UPDATE options SET intValue = %1 WHERE id=%2").arg(value).arg(id));
    return true;
}

bool TProjectOptions::updateOptionString(const QString& keyName, const QString& Value) {
    const int id = findOptionId(keyName);
    if (id == -1) {
        EngineDB.sqlExecute(
            QStringLiteral(
                "INSERT INTO options (idKey, idType, intValue, txtValue) VALUES (\"%1\", %2, 0, \"%3\")")
                .arg(keyName, QString::number(valueTypeString), TEngineDatabase::sqlFilter(Value)));
    } else {
        // The value is bound, not quoted: a double-quoted text equal to a column name would be read
        // as that column.
        EngineDB.sqlExecute(
            BoundStatement{QStringLiteral("UPDATE options SET txtValue = :txtValue WHERE id=%1").arg(id),
                           {{QStringLiteral(":txtValue"), Value}}});
    }
    return true;
}
