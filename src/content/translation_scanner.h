#pragma once
// Marks the items that have a complete translation (title and body not empty) in one language.

#include "content/tree_scanner.h"

class TranslationRepository;

class TTranslationScanner : public TTreeScanner {
public:
    using TTreeScanner::TTreeScanner;

    // Clears every mark, then marks the items from the language's translation rows; when an item
    // has several rows the last one decides. Linear in items plus rows.
    void readTranslation(const TranslationRepository& translations, int idLanguage);
    // Sets the mark of the item with that id.
    void UpdateNodeTranslation(int idOwner, bool titleTranslated, bool valueTranslated);

protected:
    void DoScanNode(TreeItem* node) override;

private:
    int currentIdOwner = 0;
    bool currentTitleTranslated = false;
    bool currentValueTranslated = false;
};
