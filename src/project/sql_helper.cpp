/*
 * Collects named int, bool or text values in add order and renders them as INSERT or UPDATE text,
 * as an UPDATE with bound parameters, or as a URL query. Each TSQLField holds one value plus a
 * type tag set by whichever setter ran last, and that tag picks the form every renderer gives.
 * TSQLHelper owns the fields and walks them in add order, so column names and values line up by
 * position.
 */
#include "project/sql_helper.h"

#include <QStringList>
#include <QUrl>

// Each constructor goes through its setter, so the type tag matches the value given; a later
// setter of another type switches the tag and leaves the old value field unread.
TSQLField::TSQLField(const QString& fName, int UniValue) : FFieldName(fName) {
    setValueInt(UniValue);
}

TSQLField::TSQLField(const QString& fName, const QString& UniValue) : FFieldName(fName) {
    setValueString(UniValue);
}

TSQLField::TSQLField(const QString& fName, bool UniValue) : FFieldName(fName) {
    setValueBool(UniValue);
}

void TSQLField::setValueBool(bool value) {
    FValueBool = value;
    FValyeType = valueTypeBool;
}

void TSQLField::setValueInt(int value) {
    FValueInt = value;
    FValyeType = valueTypeInt;
}

void TSQLField::setValueString(const QString& value) {
    FValueString = value;
    FValyeType = valueTypeString;
}

// Doubles each double quote so the text can sit between double quotes in SQL: He said "hi" becomes
// He said ""hi"".
QString TSQLField::escapeQuotes(const QString& text) {
    QString result = text;
    return result.replace(QLatin1Char('"'), QStringLiteral("\"\""));
}

QString TSQLField::UniValue() const {
    switch (FValyeType) {
    case valueTypeBool:
        return FValueBool ? QStringLiteral("1") : QStringLiteral("0");
    case valueTypeString:
        // For a"b this gives "a""b".
        return QLatin1Char('"') + escapeQuotes(FValueString) + QLatin1Char('"');
    default:
        return QString::number(FValueInt);
    }
}

QString TSQLField::asUrlParameter() const {
    switch (FValyeType) {
    case valueTypeBool:
        return FValueBool ? QStringLiteral("1") : QStringLiteral("0");
    case valueTypeString:
        // Percent-encodes every byte outside the URL-unreserved set, so a b&c becomes a%20b%26c
        // and cannot split the query; empty text gives an empty result.
        return QString::fromLatin1(QUrl::toPercentEncoding(FValueString));
    default:
        return QString::number(FValueInt);
    }
}

QVariant TSQLField::boundValue() const {
    switch (FValyeType) {
    case valueTypeBool:
        // A bool goes out as the int 1 or 0, so it binds as an integer, matching UniValue.
        return FValueBool ? 1 : 0;
    case valueTypeString:
        return FValueString;
    default:
        return FValueInt;
    }
}

void TSQLHelper::add(const QString& fName, int fValue) {
    fields.push_back(std::make_unique<TSQLField>(fName, fValue));
}

void TSQLHelper::add(const QString& fName, const QString& fValue) {
    fields.push_back(std::make_unique<TSQLField>(fName, fValue));
}

void TSQLHelper::add(const QString& fName, bool fValue) {
    fields.push_back(std::make_unique<TSQLField>(fName, fValue));
}

QString TSQLHelper::getFieldList() const {
    QStringList names;
    for (const auto& field : fields)
        names << field->FieldName();
    return names.join(QStringLiteral(", "));
}

QString TSQLHelper::getValuesList() const {
    QStringList values;
    for (const auto& field : fields)
        values << field->UniValue();
    return values.join(QStringLiteral(", "));
}

QString TSQLHelper::getList() const {
    QStringList pairs;
    for (const auto& field : fields)
        pairs << field->FieldName() + QStringLiteral(" = ") + field->UniValue();
    return pairs.join(QStringLiteral(", "));
}

QString TSQLHelper::asInsert(const QString& sTable) const {
    return QStringLiteral("INSERT INTO ") + sTable + QStringLiteral(" (") + getFieldList() +
           QStringLiteral(") VALUES (") + getValuesList() + QLatin1Char(')');
}

QString TSQLHelper::asUpdate(const QString& sTable, const QString& sWhere) const {
    return QStringLiteral("UPDATE ") + sTable + QStringLiteral(" SET ") + getList() +
           QStringLiteral(" WHERE ") + sWhere;
}

BoundStatement TSQLHelper::asUpdateBound(const QString& sTable, const QString& sWhere) const {
    BoundStatement result;
    QStringList pairs;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Parameters are named by position (:v0, :v1, ...), so two fields with the same name still
        // get distinct parameters; sWhere is appended untouched and none of its own parameters are
        // bound here.
        const QString parameter = QStringLiteral(":v%1").arg(i);
        pairs << fields[i]->FieldName() + QStringLiteral(" = ") + parameter;
        result.params.emplace_back(parameter, fields[i]->boundValue());
    }
    result.sql = QStringLiteral("UPDATE ") + sTable + QStringLiteral(" SET ") +
                 pairs.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + sWhere;
    return result;
}

QString TSQLHelper::asUrlParams(const QString& url) const {
    QString result = url + QLatin1Char('?');
    for (size_t i = 0; i < fields.size(); ++i) {
        const QString value = fields[i]->asUrlParameter();
        // A field whose value renders empty, such as empty text, is left out of the query.
        if (value.isEmpty())
            continue;
        if (i > 0)
            result += QLatin1Char('&');
        result += fields[i]->FieldName() + QLatin1Char('=') + value;
    }
    return result;
}
