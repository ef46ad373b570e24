#include "content/content_row.h"

#include "project/database_error.h"

ContentRowReader::ContentRowReader(const SqlQuery& query) {
    if (!query.isActive())
        throw DatabaseError(QStringLiteral("The content query has no result"), 1, 1);
    findColumns([&query](const QString& name) { return query.columnIndex(name); });
    FValue = [&query](int column) { return query.value(column); };
}

ContentRowReader::ContentRowReader(const SqliteStatement& statement) {
    findColumns([&statement](const QString& name) {
        for (int i = 0; i < statement.columnCount(); ++i) {
            if (statement.columnName(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    });
    FValue = [&statement](int column) { return statement.columnValue(column); };
}

void ContentRowReader::findColumns(const std::function<int(const QString&)>& columnIndex) {
    const auto find = [&columnIndex](const char* name) {
        const int index = columnIndex(QLatin1String(name));
        if (index < 0)
            throw DatabaseError(QStringLiteral("Field '%1' not found").arg(QLatin1String(name)), 1, 1);
        return index;
    };
    FId = find("id");
    FIdOwner = find("idOwner");
    FSortPosition = find("sortPosition");
    FIdType = find("idType");
    FTitle = find("title");
    FValueColumn = find("value");
}

std::unique_ptr<TTreeItemData> ContentRowReader::read() const {
    auto data = std::make_unique<TTreeItemData>(FValue(FId).toInt(), FValue(FIdOwner).toInt());
    data->setSortPosition(FValue(FSortPosition).toInt());
    data->setIdType(FValue(FIdType).toInt());
    data->setTitle(FValue(FTitle).toString());
    data->setValue(FValue(FValueColumn).toString());
    return data;
}
