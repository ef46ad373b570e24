#include "project/engine_database.h"

#include "settings/message_sink.h"

TEngineDatabase::TEngineDatabase(SqliteConnection& sConnection, SqlQuery& sQuery, MessageSink* messages)
    : dbConnection(sConnection), dbQuery(sQuery), FMessages(messages), FTranslationBasis(sConnection) {}

void TEngineDatabase::sqlExecute(const QString& sql) {
    dbConnection.execute(sql);
}

void TEngineDatabase::sqlExecute(const BoundStatement& statement) {
    dbConnection.execute(statement.sql, statement.params);
}

void TEngineDatabase::sqlQuery(const QString& sql) {
    try {
        dbQuery.open(dbConnection, sql);
    } catch (const DatabaseError&) {
        dbQuery.close();
        if (FMessages)
            FMessages->showMessage(QStringLiteral("Can not open SQL query: ") + sql);
    }
}

int TEngineDatabase::getInteger(const QString& sFieldName, int /*defValue*/) const {
    return dbQuery.fieldInt(sFieldName);
}

QString TEngineDatabase::getString(const QString& sFieldName) const {
    return dbQuery.fieldString(sFieldName);
}

bool TEngineDatabase::isEmptyRecords() const {
    return !dbQuery.isActive() || dbQuery.recordCount() <= 0;
}

QString TEngineDatabase::sqlFilter(const QString& text) {
    return TSQLField::escapeQuotes(text);
}

void TEngineDatabase::addProjectVar(const QString& vTitle, const QString& vValue, int oPosition) {
    Fsql.reset();
    Fsql.add(QStringLiteral("title"), vTitle);
    Fsql.add(QStringLiteral("value"), vValue);
    Fsql.add(QStringLiteral("sortPosition"), oPosition);
    Fsql.add(QStringLiteral("idOwner"), -1);
    Fsql.add(QStringLiteral("idType"), 1);
    const QString statement = Fsql.asInsert(QStringLiteral("content"));
    Fsql.reset();
    sqlExecute(statement);
}

void TEngineDatabase::addOption(const QString& keyName, int valueType, int intValue,
                                const QString& txtValue) {
    Fsql.reset();
    Fsql.add(QStringLiteral("idType"), valueType);
    Fsql.add(QStringLiteral("idKey"), keyName);
    Fsql.add(QStringLiteral("intValue"), intValue);
    Fsql.add(QStringLiteral("txtValue"), txtValue);
    const QString statement = Fsql.asInsert(QStringLiteral("options"));
    Fsql.reset();
    sqlExecute(statement);
}

void TEngineDatabase::addOptionsInt(const QString& keyName, int value) {
    addOption(keyName, valueTypeInt, value, QString());
}

void TEngineDatabase::addOptionsBool(const QString& keyName, bool value) {
    addOption(keyName, valueTypeBool, boolToInt(value), QString());
}

void TEngineDatabase::addOptionsString(const QString& keyName, const QString& value) {
    addOption(keyName, valueTypeString, 0, value);
}

void TEngineDatabase::addImageFile(const QString& sFilename, const QString& sTitle, const QString& sAltText) {
    Fsql.reset();
    Fsql.add(QStringLiteral("filename"), sFilename);
    Fsql.add(QStringLiteral("title"), sTitle);
    Fsql.add(QStringLiteral("altText"), sAltText);
    const QString statement = Fsql.asInsert(QStringLiteral("images"));
    Fsql.reset();
    sqlExecute(statement);
}

bool TEngineDatabase::deleteContentItem(int id) {
    try {
        sqlExecute(QStringLiteral("DELETE FROM %1 WHERE id = %2").arg(QStringLiteral("content")).arg(id));
        sqlExecute(
            QStringLiteral("DELETE FROM %1 WHERE idOwner = %2").arg(QStringLiteral("translates")).arg(id));
    } catch (const DatabaseError&) {
        return false;
    }
    return true;
}

void TEngineDatabase::UpdateNodeOwnerID(int idNode, int idNewOwner) {
    sqlExecute(QStringLiteral("UPDATE %1 SET idOwner = %2 WHERE id = %3")
                   .arg(QStringLiteral("content"))
                   .arg(idNewOwner)
                   .arg(idNode));
}

void TEngineDatabase::UpdateNodeSortPosition(int idNode, int newPosition) {
    sqlExecute(QStringLiteral("UPDATE %1 SET sortPosition = %2 WHERE id = %3")
                   .arg(QStringLiteral("content"))
                   .arg(newPosition)
                   .arg(idNode));
}

void TEngineDatabase::executeParameterStatement(const QString& sql, const SqlParams& params) {
    dbQuery.close();
    dbConnection.execute(sql, params);
}

bool TEngineDatabase::updateSource(bool /*useTitle*/, const QString& sTitle, bool /*useValue*/,
                                   const QString& sValue, int id) {
    executeParameterStatement(
        QStringLiteral("UPDATE content SET title = :uTitle, value = :uValue where id = :uID"),
        {{QStringLiteral(":uTitle"), sTitle},
         {QStringLiteral(":uValue"), sValue},
         {QStringLiteral(":uID"), id}});
    return true;
}

bool TEngineDatabase::updateTranslation(bool useTitle, const QString& sTitle, bool /*useValue*/,
                                        const QString& sValue, int idOwner, int idLanguage) {
    SqlParams params{{QStringLiteral(":uValue"), sValue},
                     {QStringLiteral(":uOwner"), idOwner},
                     {QStringLiteral(":uLanguage"), idLanguage}};
    QString sql;
    if (useTitle) {
        sql = QStringLiteral(
            "UPDATE translates SET title = :uTitle, value = :uValue WHERE (idOwner = :uOwner) AND "
            "(idLanguage = :uLanguage)");
        params.emplace_back(QStringLiteral(":uTitle"), sTitle);
    } else {
        sql = QStringLiteral(
            "UPDATE translates SET value = :uValue WHERE (idOwner = :uOwner) AND (idLanguage = :uLanguage)");
    }
    executeParameterStatement(sql, params);
    return true;
}

bool TEngineDatabase::insertTranslation(const QString& sTitle, const QString& sValue, int idOwner,
                                        int idLanguage, int idType) {
    executeParameterStatement(
        QStringLiteral("INSERT INTO translates (idLanguage, idOwner, idType, title, value) "
                       "VALUES (:uLanguage, :uOwner, :uType, :uTitle, :uValue)"),
        {{QStringLiteral(":uLanguage"), idLanguage},
         {QStringLiteral(":uOwner"), idOwner},
         {QStringLiteral(":uType"), idType},
         {QStringLiteral(":uTitle"), sTitle},
         {QStringLiteral(":uValue"), sValue}});
    return true;
}

QString TEngineDatabase::BuildIDFilter(int id, const QString& sField) {
    return sField + QStringLiteral(" = ") + QString::number(id);
}

QString TEngineDatabase::BuildSQLSelectByID(const QString& sTable, int id, const QString& idField) {
    return QStringLiteral("SELECT * FROM ") + sTable + QStringLiteral(" WHERE ") + idField +
           QStringLiteral(" = ") + QString::number(id);
}

QString TEngineDatabase::BuildSQLSelectByNumber2(const QString& sTable, const QString& sField1, int sValue1,
                                                 const QString& sField2, int sValue2) {
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = %3 AND %4 = %5")
        .arg(sTable, sField1, QString::number(sValue1), sField2, QString::number(sValue2));
}

QString TEngineDatabase::BuildSQLUpdate1(const QString& sTable, const QString& sField, const QString& sValue,
                                         int id, const QString& idField) {
    return QStringLiteral("UPDATE ") + sTable + QStringLiteral(" SET ") + sField + QStringLiteral(" = \"") +
           sqlFilter(sValue) + QStringLiteral("\" WHERE ") + idField + QStringLiteral(" = ") +
           QString::number(id);
}

QString TEngineDatabase::BuildSQLUpdate2F1(const QString& sTable, const QString& sField1,
                                           const QString& sValue1, const QString& sField2,
                                           const QString& sValue2, int id, const QString& idField) {
    return QStringLiteral("update %1 set %2 = \"%3\", %4 = \"%5\" where %6 = %7")
        .arg(sTable, sField1, sqlFilter(sValue1), sField2, sqlFilter(sValue2), idField, QString::number(id));
}

QString TEngineDatabase::BuildSQLUpdate2F2(const QString& sTable, const QString& sField1,
                                           const QString& sValue1, const QString& sField2,
                                           const QString& sValue2, const QString& wField1, int wValue1,
                                           const QString& wField2, int wValue2) {
    return QStringLiteral("UPDATE %1 SET %2 = \"%3\", %4 = \"%5\" WHERE (%6 = %7) AND (%8 = %9)")
        .arg(sTable, sField1, sqlFilter(sValue1), sField2, sqlFilter(sValue2), wField1,
             QString::number(wValue1), wField2, QString::number(wValue2));
}

QString TEngineDatabase::BuildSQLUpdate1F2(const QString& sTable, const QString& sField1,
                                           const QString& sValue1, const QString& wField1, int wValue1,
                                           const QString& wField2, int wValue2) {
    return QStringLiteral("UPDATE %1 SET %2 = \"%3\" WHERE (%4 = %5) AND (%6 = %7)")
        .arg(sTable, sField1, sqlFilter(sValue1), wField1, QString::number(wValue1), wField2,
             QString::number(wValue2));
}
