#pragma once
// Builds the content tree of an open project from its content rows: root items in ascending
// sortPosition, their children below them, "[Unsorted]" for rows whose parent is missing or is
// itself a child, and the "[Project variables]" folder with the variables. Made for one load; the
// tree is not owned.

#include "content/content_tree.h"
#include "project/content_repository.h"

#include <memory>
#include <vector>

class TEngineTree {
public:
    explicit TEngineTree(ContentTree& sTree) : tree(sTree) {}

    // Rebuilds the tree from the content rows by descending sortPosition. Takes time linear in
    // the rows.
    void readFromDB(const ContentRepository& content);
    // The same from rows in the order given, as the repository would hand them.
    void readRows(std::vector<ContentRecord>&& rows);
    void clearTree() { tree.clear(); }

    TreeItem* nodeUnsorted() const { return FnodeUnsorted; }
    TreeItem* nodeVariables() const { return FnodeVariables; }

    static QString unsortedCaption() { return QStringLiteral("[Unsorted]"); }
    static QString variablesCaption() { return QStringLiteral("[Project variables]"); }

private:
    void build(std::vector<std::unique_ptr<TTreeItemData>>& rows);

    ContentTree& tree;
    TreeItem* FnodeUnsorted = nullptr;
    TreeItem* FnodeVariables = nullptr;
};
