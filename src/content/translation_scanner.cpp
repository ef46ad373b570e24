/*
 * Sets the translated flag of every item that has data from one language's translation rows,
 * through an id lookup built from the tree.
 */
#include "content/translation_scanner.h"

#include "project/translation_repository.h"

#include <QHash>

bool isCompleteTranslation(const TranslationRecord& row) {
    // Both the title and the text must pass hasVisibleText, and a row of any other type never
    // counts.
    return (row.idType == idTypeDocument || row.idType == idTypeVariable) && hasVisibleText(row.title) &&
           hasVisibleText(row.value);
}

void TTranslationScanner::readTranslation(const TranslationRepository& translations, int idLanguage) {
    // Read first, so a failing read leaves the marks as they were.
    const std::vector<TranslationRecord> rows = translations.forLanguage(idLanguage);
    // Clearing each flag while building the map means an item with no row ends unmarked.
    QHash<int, TTreeItemData*> itemsById;
    const std::vector<TreeItem*> items = tree.allItems();
    itemsById.reserve(static_cast<qsizetype>(items.size()));
    for (TreeItem* item : items) {
        if (TTreeItemData* data = item->data()) {
            data->setTranslated(false);
            itemsById.insert(data->id(), data);
        }
    }
    for (const TranslationRecord& row : rows) {
        if (row.idType != idTypeDocument && row.idType != idTypeVariable)
            continue;
        // Rows whose owner is not in the tree are ignored.
        if (TTreeItemData* data = itemsById.value(row.idOwner, nullptr))
            data->setTranslated(isCompleteTranslation(row));
    }
}
