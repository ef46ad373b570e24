/*
 * Builds item data from a content row, moving the record's title and value out, so the record is
 * consumed.
 */
#include "content/content_row.h"

std::unique_ptr<TTreeItemData> itemDataOf(ContentRecord&& record) {
    auto data = std::make_unique<TTreeItemData>(record.id, record.idOwner);
    data->setSortPosition(record.sortPosition);
    data->setIdType(record.idType);
    data->setTitle(std::move(record.title));
    data->setValue(std::move(record.value));
    return data;
}
