#pragma once
// The base of the walkers over the content tree: visits every item in tree order, an item before
// its children, until a walker asks to stop. The tree is not owned.

#include "content/content_tree.h"

class TTreeScanner {
public:
    explicit TTreeScanner(ContentTree& sTree) : tree(sTree) {}
    virtual ~TTreeScanner() = default;
    TTreeScanner(const TTreeScanner&) = delete;
    TTreeScanner& operator=(const TTreeScanner&) = delete;

    void ScanRootLevel();
    void setCancel(bool isCancel) { FneedBreak = isCancel; }
    bool needBreak() const { return FneedBreak; }
    int timeScanner() const { return FtimeScanner; }

protected:
    virtual void DoScanNode(TreeItem* node) = 0;

    ContentTree& tree;

private:
    void ScanChildren(TreeItem* node);

    bool FneedBreak = false;
    int FtimeScanner = 0;
};
