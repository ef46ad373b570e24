#pragma once
// Sets the icon of every item from whether its body has text and whether its translation is
// missing, current or outdated.

#include "content/tree_scanner.h"

// Indexes into the tree's icon list.
constexpr int imageItemEmpty = 0;
constexpr int imageItemSourceTranslated = 1;
constexpr int imageItemSourceNotTranslated = 2;
constexpr int imageItemNoSourceTranslated = 3;
// The folder's index, for which the list has no image: the folder is drawn without an icon.
constexpr int imageVariablesFolder = 4;
// A translation made from an older source than today's.
constexpr int imageItemOutdated = 5;

class TNodeImages : public TTreeScanner {
public:
    using TTreeScanner::TTreeScanner;
    void UpdateImages() { ScanRootLevel(); }
    // The icon an item with this data gets, or -1 for one left unchanged.
    static int imageFor(const TTreeItemData& data);

protected:
    void DoScanNode(TreeItem* node) override;
};
