#pragma once
// The exporter's own walk over the content tree: every root item as a level, its children as
// level items, children with children again as levels; the project-variables folder and what is
// below it are skipped. The tree belongs to the caller.

#include "content/content_tree.h"

using ContentTreeNode = TreeItem;

class TExportTreeScanner {
public:
    explicit TExportTreeScanner(const ContentTree& tree) : tree(tree) {}
    virtual ~TExportTreeScanner() = default;

    void scanTree();

protected:
    virtual void onStartLevel(const ContentTreeNode& node) = 0;
    virtual void onEndLevel(const ContentTreeNode& node) = 0;
    virtual void onLevelItem(const ContentTreeNode& node) = 0;
    virtual void onScanStart() = 0;
    virtual void onScanComplete() = 0;

    static int nodeId(const ContentTreeNode& node) { return node.tag(); }
    const ContentTree& contentTree() const { return tree; }

private:
    void scanLevel(const ContentTreeNode& node);

    const ContentTree& tree;
};
