#pragma once
// Frees the data of every item, before the tree is cleared at close.

#include "content/tree_scanner.h"

class TClearTagObjects : public TTreeScanner {
public:
    using TTreeScanner::TTreeScanner;

protected:
    void DoScanNode(TreeItem* node) override { node->takeData(); }
};
