#pragma once
// Builds the content tree of an open project from its content rows: root items in ascending
// sortPosition, their children below them, "[Unsorted]" for rows whose parent is missing or is
// itself a child, and the "[Project variables]" folder with the variables. Made for one load; the
// tree is not owned.

#include "content/content_tree.h"
#include "project/sql_query.h"
#include "project/sqlite_connection.h"

#include <memory>
#include <vector>

class TEngineTree {
public:
    explicit TEngineTree(ContentTree& sTree) : tree(sTree) {}

    // Rebuilds the tree from the query, which the caller opened with
    // "SELECT * FROM content ORDER BY sortPosition DESC", and closes the query. Takes time linear
    // in the rows.
    void readFromDB(SqlQuery& query);
    // The same from a statement of that text, stepped to its end here; reading the rows as they
    // come saves holding them all twice.
    void readFromDB(SqliteStatement& statement);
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
