#include "content/content_row.h"

#include "project/database_error.h"

ContentRowReader::ContentRowReader(const SqlQuery& query)
    : FQuery(query), FId(column("id")), FIdOwner(column("idOwner")), FSortPosition(column("sortPosition")),
      FIdType(column("idType")), FTitle(column("title")), FValue(column("value")) {}

int ContentRowReader::column(const char* name) const {
    if (!FQuery.isActive())
        throw DatabaseError(QStringLiteral("The content query has no result"), 1, 1);
    const int index = FQuery.columnIndex(QLatin1String(name));
    if (index < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(QLatin1String(name)), 1, 1);
    return index;
}

std::unique_ptr<TTreeItemData> ContentRowReader::read() const {
    auto data = std::make_unique<TTreeItemData>(FQuery.value(FId).toInt(), FQuery.value(FIdOwner).toInt());
    data->setSortPosition(FQuery.value(FSortPosition).toInt());
    data->setIdType(FQuery.value(FIdType).toInt());
    data->setTitle(FQuery.value(FTitle).toString());
    data->setValue(FQuery.value(FValue).toString());
    return data;
}
