#pragma once
// The single object through which the program reads and writes the open project: statement
// texts, queries into one shared query, and the prepared operations on the project tables.
// The connection, the shared query and the message sink belong to the caller.

#include "project/sql_helper.h"
#include "project/sql_query.h"
#include "project/sqlite_connection.h"
#include "project/translation_basis_repository.h"

#include <QString>

class MessageSink;

class TEngineDatabase {
public:
    TEngineDatabase(SqliteConnection& sConnection, SqlQuery& sQuery, MessageSink* messages);

    TSQLHelper& sql() { return Fsql; }
    SqliteConnection& connection() { return dbConnection; }
    SqlQuery& query() { return dbQuery; }
    TranslationBasisRepository& translationBasis() { return FTranslationBasis; }

    // Executes the text; a database error propagates to the caller.
    void sqlExecute(const QString& sql);
    void sqlExecute(const BoundStatement& statement);
    // Opens the text in the shared query; an error shows "Can not open SQL query: " and the text,
    // and leaves the query without a result.
    void sqlQuery(const QString& sql);

    int getInteger(const QString& sFieldName, int defValue = 0) const;
    QString getString(const QString& sFieldName) const;
    bool isEmptyRecords() const;

    static QString sqlFilter(const QString& text);
    static int boolToInt(bool value) { return value ? 1 : 0; }

    void addProjectVar(const QString& vTitle, const QString& vValue, int oPosition);
    void addOptionsInt(const QString& keyName, int value);
    void addOptionsBool(const QString& keyName, bool value);
    void addOptionsString(const QString& keyName, const QString& value);
    void addImageFile(const QString& sFilename, const QString& sTitle, const QString& sAltText);
    bool deleteContentItem(int id);
    void UpdateNodeOwnerID(int idNode, int idNewOwner);
    void UpdateNodeSortPosition(int idNode, int newPosition);

    bool updateSource(bool useTitle, const QString& sTitle, bool useValue, const QString& sValue, int id);
    bool updateTranslation(bool useTitle, const QString& sTitle, bool useValue, const QString& sValue,
                           int idOwner, int idLanguage);
    bool insertTranslation(const QString& sTitle, const QString& sValue, int idOwner, int idLanguage,
                           int idType);

    static QString BuildIDFilter(int id, const QString& sField);
    static QString BuildSQLSelectByID(const QString& sTable, int id, const QString& idField);
    static QString BuildSQLSelectByNumber2(const QString& sTable, const QString& sField1, int sValue1,
                                           const QString& sField2, int sValue2);
    static QString BuildSQLUpdate1(const QString& sTable, const QString& sField, const QString& sValue,
                                   int id, const QString& idField);
    static QString BuildSQLUpdate2F1(const QString& sTable, const QString& sField1, const QString& sValue1,
                                     const QString& sField2, const QString& sValue2, int id,
                                     const QString& idField);
    static QString BuildSQLUpdate2F2(const QString& sTable, const QString& sField1, const QString& sValue1,
                                     const QString& sField2, const QString& sValue2, const QString& wField1,
                                     int wValue1, const QString& wField2, int wValue2);
    static QString BuildSQLUpdate1F2(const QString& sTable, const QString& sField1, const QString& sValue1,
                                     const QString& wField1, int wValue1, const QString& wField2,
                                     int wValue2);

private:
    void addOption(const QString& keyName, int valueType, int intValue, const QString& txtValue);
    // Runs a parameter statement the way the shared query does: the query's previous result is gone.
    void executeParameterStatement(const QString& sql, const SqlParams& params);

    TSQLHelper Fsql;
    SqliteConnection& dbConnection;
    SqlQuery& dbQuery;
    MessageSink* FMessages;
    TranslationBasisRepository FTranslationBasis;
};
