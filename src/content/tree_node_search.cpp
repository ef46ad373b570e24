/*
 * Walks the tree in order and stops at the first item whose tag equals the requested id.
 */
#include "content/tree_node_search.h"

void TTreeNodeSearch::SearchByID(int id) {
    number = id;
    searchType = 0;
    FnodeResult = nullptr;
    ScanRootLevel();
}

void TTreeNodeSearch::DoScanNode(TreeItem* node) {
    if (searchType == 0 && node->tag() == number) {
        FnodeResult = node;
        setCancel(true);
    }
}
