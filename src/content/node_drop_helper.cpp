/*
 * Classifies one tree item once, at construction, and answers the placement questions of the moves
 * and drops from that snapshot. mayPlace combines the document and root-level checks with an
 * ancestry test, and mayDropAt adds the row range and the no-op check on top of it.
 */
#include "content/node_drop_helper.h"

#include "content/content_tree.h"

TNodeDropHelper::TNodeDropHelper(const TreeItem* sNode) : node(sNode) {
    // An item without data stays invalid, so every flag stays false and id and idOwner read 0.
    FisValid = node && node->data();
    if (!FisValid)
        return;
    FisChidExists = node->hasChildren();
    FisDocument = node->data()->idType() == idTypeDocument;
    // Root items have level 1, so level below 2 means the item sits at the root level.
    FisRootLevel = node->level() < 2;
}

int TNodeDropHelper::id() const {
    return FisValid ? node->data()->id() : 0;
}

int TNodeDropHelper::idOwner() const {
    return FisValid ? node->data()->idOwner() : 0;
}

void TNodeDropHelper::setIdOwner(int value) {
    if (FisValid)
        node->data()->setIdOwner(value);
}

// A null parent is the root level, which takes any document; otherwise only a root-level document
// may be a parent.
bool mayHoldDocuments(const TreeItem* parent) {
    if (!parent)
        return true;
    const TNodeDropHelper helper(parent);
    return helper.isDocument() && helper.isRootLevel();
}

bool mayPlace(const TreeItem* item, const TreeItem* newParent) {
    const TNodeDropHelper helper(item);
    if (!helper.isDocument() || !mayHoldDocuments(newParent))
        return false;
    return newParent != item && !(newParent && item->isAncestorOf(newParent));
}

// Groups carry a tag at or below idOwnerRoot, and the scan stops at the first one.
int rootContentsEnd(const ContentTree& tree) {
    const int count = tree.rootCount();
    for (int row = 0; row < count; ++row)
        if (tree.rootItem(row)->tag() <= idOwnerRoot)
            return row;
    return count;
}

bool mayDropAt(const ContentTree& tree, const TreeItem* item, const TreeItem* parent, int row) {
    if (!item || !mayPlace(item, parent))
        return false;
    const int end = parent ? parent->count() : rootContentsEnd(tree);
    if (row < -1 || row > end)
        return false;
    // Row -1 becomes end first; then an item at index 3 dropped under its own parent at row 3 or 4
    // is refused.
    const int place = row < 0 ? end : row;
    // Just before or just after itself the item would stay where it is.
    return !(item->parent() == parent && (place == item->index() || place == item->index() + 1));
}
