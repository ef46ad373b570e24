#pragma once
// Finds the item whose tag is a given id (0 finds "[Unsorted]", -2 the variables folder).

#include "content/tree_scanner.h"

class TTreeNodeSearch : public TTreeScanner {
public:
    using TTreeScanner::TTreeScanner;

    void SearchByID(int id);
    bool isNodeFound() const { return FnodeResult != nullptr; }
    TreeItem* nodeResult() const { return FnodeResult; }

protected:
    void DoScanNode(TreeItem* node) override;

private:
    TreeItem* FnodeResult = nullptr;
    int number = 0;
    int searchType = 0;
};
