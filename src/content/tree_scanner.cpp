/*
 * Walks the tree depth first, handing each item to DoScanNode before its children are walked
 * recursively; the cancel flag is checked after each item's whole subtree, so a cancel ends every
 * level of the loop.
 */
#include "content/tree_scanner.h"

void TTreeScanner::ScanRootLevel() {
    FtimeScanner = 0;
    FneedBreak = false;
    const int count = tree.rootCount();
    for (int i = 0; i < count; ++i) {
        TreeItem* item = tree.rootItem(i);
        DoScanNode(item);
        if (item->hasChildren())
            ScanChildren(item);
        if (FneedBreak)
            return;
    }
}

void TTreeScanner::ScanChildren(TreeItem* node) {
    const int count = node->count();
    for (int i = 0; i < count; ++i) {
        TreeItem* item = node->child(i);
        DoScanNode(item);
        if (item->hasChildren())
            ScanChildren(item);
        if (FneedBreak)
            return;
    }
}
