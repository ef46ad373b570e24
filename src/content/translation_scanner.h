#pragma once
// Marks the items that have a complete translation (title and body not empty) in one language.

#include "content/content_tree.h"

class TranslationRepository;
struct TranslationRecord;

// Whether a translation row counts as translated: a document or variable row whose title and
// text both hold visible characters.
bool isCompleteTranslation(const TranslationRecord& row);

class TTranslationScanner {
public:
    // The tree is not owned.
    explicit TTranslationScanner(ContentTree& tree) : tree(tree) {}

    // Clears every mark, then marks the items from the language's translation rows; when an item
    // has several rows the last one decides. Linear in items plus rows.
    void readTranslation(const TranslationRepository& translations, int idLanguage);

private:
    ContentTree& tree;
};
