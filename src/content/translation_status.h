#pragma once
// Whether the translations of a language can be trusted: per item untranslated (title or body
// empty), current (made from the source as it is today) or outdated (the source changed since),
// compared by content through the recorded basis of each translation; counts per language; and
// "mark translation as current". The tree and the data access object are not owned.

#include "content/content_tree.h"
#include "content/tree_item_data.h"

#include <QHash>
#include <QString>

class TEngineDatabase;
class TranslationBasisRepository;

// The documents of the tree (variables and groups are not counted) by translation state.
struct TranslationProgress {
    int idLanguage = 0;
    // False when the record of the bases cannot be read: current and outdated are then unknown.
    bool known = true;
    int items = 0;
    int current = 0;
    int outdated = 0;
    int untranslated = 0;

    // current * 100 / items in whole percent, rounded down, so 100 only when all are current.
    int percent() const;
    // "German: 312 of 400 current, 12 outdated, 76 to do", or "German: status unknown".
    QString text(const QString& languageTitle) const;
    // Counts one item when it is a document.
    void add(const TTreeItemData& item);
};

// The state of a translation from whether it has text, the digest recorded as its basis (null
// when none is recorded: made by a tool that keeps no record, so it needs a look) and the item.
TranslationState translationStateOf(bool translated, const QString* basisDigest, const TTreeItemData& item);

// Marks every item of the tree with its translation in the language: the translated flag and the
// state. Returns false when the bases could not be read (every translated item is then Unknown).
bool readTranslationStatus(TEngineDatabase& db, ContentTree& tree, int idLanguage);

// Recomputes one item's state after its source or translation was written.
void refreshTranslationState(TranslationBasisRepository& bases, TTreeItemData& item, int idLanguage);

// Counts the documents of the tree by the states last read.
TranslationProgress countTranslationProgress(const ContentTree& tree, int idLanguage);

// Records the item's stored source as the basis of its translation without touching the
// translation (for a source change that needs none), and updates the item's state. False when
// there is no such item or the record is unavailable.
bool markTranslationCurrent(TEngineDatabase& db, TTreeItemData& item, int idLanguage);
