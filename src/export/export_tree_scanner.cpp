/*
 * Drives the scanner's callbacks depth-first over the content tree, in child order.
 */
#include "export/export_tree_scanner.h"

#include "content/tree_item_data.h"

void TExportTreeScanner::scanTree() {
    onScanStart();
    for (int i = 0; i < tree.rootCount(); ++i)
        scanLevel(*tree.rootItem(i));
    onScanComplete();
}

void TExportTreeScanner::scanLevel(const ContentTreeNode& node) {
    if (nodeId(node) == idVariablesFolder)
        return;
    onStartLevel(node);
    for (int i = 0; i < node.count(); ++i) {
        const ContentTreeNode& child = *node.child(i);
        // A child that has children is reported as an item first and then walked as its own level.
        onLevelItem(child);
        if (child.hasChildren())
            scanLevel(child);
    }
    onEndLevel(node);
}
