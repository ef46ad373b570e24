#include "content/engine_tree.h"

#include "content/content_row.h"

#include <QHash>

void TEngineTree::readFromDB(const ContentRepository& content) {
    std::vector<std::unique_ptr<TTreeItemData>> rows;
    content.forEachByPositionDescending(
        [&rows](ContentRecord&& row) { rows.push_back(itemDataOf(std::move(row))); });
    build(rows);
}

void TEngineTree::readRows(std::vector<ContentRecord>&& records) {
    std::vector<std::unique_ptr<TTreeItemData>> rows;
    rows.reserve(records.size());
    for (ContentRecord& record : records)
        rows.push_back(itemDataOf(std::move(record)));
    build(rows);
}

// The rows are placed as if each root row were inserted at the front of the root level, every
// other row appended below "[Unsorted]", and those then attached to their owners from the last to
// the first; building the final order directly keeps the load linear.
void TEngineTree::build(std::vector<std::unique_ptr<TTreeItemData>>& rows) {
    tree.beginUpdate();
    tree.beginReset();
    tree.clear();
    QHash<int, TreeItem*> rootByTag;
    rootByTag.reserve(static_cast<qsizetype>(rows.size()) + 2);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if ((*row)->idOwner() != idOwnerRoot)
            continue;
        const QString caption = (*row)->title();
        const int tag = (*row)->id();
        TreeItem* item = tree.appendItem(nullptr, caption, tag, std::move(*row));
        rootByTag.insert(tag, item);
    }
    FnodeUnsorted = tree.appendItem(nullptr, unsortedCaption(), idOwnerRoot, nullptr);
    rootByTag.insert(idOwnerRoot, FnodeUnsorted);
    auto folder = std::make_unique<TTreeItemData>(idVariablesFolder, idOwnerRoot);
    folder->setIdType(idTypeVariablesFolder);
    folder->setSortPosition(99999);
    folder->setTitle(variablesCaption());
    FnodeVariables = tree.appendItem(nullptr, variablesCaption(), idVariablesFolder, std::move(folder));
    rootByTag.insert(idVariablesFolder, FnodeVariables);

    // Attach from the last row to the first; a root item with the same tag as a row is found
    // only among the root rows, so an attached child never becomes a parent here.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!*row)
            continue;
        TreeItem* owner =
            (*row)->idType() == idTypeVariable ? FnodeVariables : rootByTag.value((*row)->idOwner(), nullptr);
        if (!owner)
            continue;
        const QString caption = (*row)->title();
        const int tag = (*row)->id();
        tree.appendItem(owner, caption, tag, std::move(*row));
    }
    // What stays unsorted keeps the order of the query.
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (!*row)
            continue;
        const QString caption = (*row)->title();
        const int tag = (*row)->id();
        tree.appendItem(FnodeUnsorted, caption, tag, std::move(*row));
    }
    if (!FnodeUnsorted->hasChildren()) {
        tree.removeItem(FnodeUnsorted);
        FnodeUnsorted = nullptr;
    }
    tree.endReset();
    tree.endUpdate();
}
