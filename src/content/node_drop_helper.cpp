#include "content/node_drop_helper.h"

#include "content/content_tree.h"

TNodeDropHelper::TNodeDropHelper(const TreeItem* sNode) : node(sNode) {
    FisValid = node && node->data();
    if (!FisValid)
        return;
    FisChidExists = node->hasChildren();
    FisDocument = node->data()->idType() == idTypeDocument;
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
