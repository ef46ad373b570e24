#pragma once
// A builder that turns named, typed values into INSERT and UPDATE statement texts (or URL query
// parameters). Text is quoted in double quotes with embedded double quotes doubled.

#include "project/sqlite_connection.h"

#include <QString>
#include <memory>
#include <vector>

constexpr int valueTypeInt = 0;
constexpr int valueTypeBool = 1;
constexpr int valueTypeString = 2;

class TSQLField {
public:
    TSQLField(const QString& fName, int UniValue);
    TSQLField(const QString& fName, const QString& UniValue);
    TSQLField(const QString& fName, bool UniValue);

    const QString& FieldName() const { return FFieldName; }
    bool ValueBool() const { return FValueBool; }
    int ValueInt() const { return FValueInt; }
    const QString& ValueString() const { return FValueString; }
    int ValyeType() const { return FValyeType; }
    void setValueBool(bool value);
    void setValueInt(int value);
    void setValueString(const QString& value);

    // The value as SQL text: decimal, 1 or 0, or the quoted text.
    QString UniValue() const;
    // The value as a URL query value: decimal, 1 or 0, or the percent-encoded text.
    QString asUrlParameter() const;
    // The value as it is bound to a statement parameter.
    QVariant boundValue() const;

    static QString escapeQuotes(const QString& text);

private:
    QString FFieldName;
    bool FValueBool = false;
    int FValueInt = 0;
    QString FValueString;
    int FValyeType = valueTypeInt;
};

// A statement text with the values it binds to its named parameters.
struct BoundStatement {
    QString sql;
    SqlParams params;
};

class TSQLHelper {
public:
    void add(const QString& fName, int fValue);
    void add(const QString& fName, const QString& fValue);
    void add(const QString& fName, const char* fValue) { add(fName, QString::fromUtf8(fValue)); }
    void add(const QString& fName, bool fValue);
    void reset() { fields.clear(); }
    int fieldsCount() const { return static_cast<int>(fields.size()); }

    QString getFieldList() const;
    QString getValuesList() const;
    QString getList() const;
    QString asInsert(const QString& sTable) const;
    QString asUpdate(const QString& sTable, const QString& sWhere) const;
    // The same UPDATE with every value bound as a parameter, so that a text equal to a column name
    // is stored as that text and not read as the column.
    BoundStatement asUpdateBound(const QString& sTable, const QString& sWhere) const;
    QString asUrlParams(const QString& url) const;

private:
    std::vector<std::unique_ptr<TSQLField>> fields;
};
