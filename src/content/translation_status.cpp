/*
 * Derives each item's translation state in a language in two passes: the scanner first sets the
 * translated flags, then each translated item's source digest is compared with the digest recorded
 * as its basis. readTranslationStatus does this for the whole tree and refreshTranslationState for
 * one item; markTranslationCurrent records a new basis, then refreshes. countTranslationProgress
 * only reads the states already set, so its counts reflect the last read.
 */
#include "content/translation_status.h"

#include "content/translation_scanner.h"
#include "project/engine_database.h"

int TranslationProgress::percent() const {
    if (items <= 0)
        return 0;
    // The product is taken in 64 bits so large counts cannot overflow before the division; 312
    // current of 400 gives 31200 / 400 = 78.
    return static_cast<int>(static_cast<long long>(current) * 100 / items);
}

QString TranslationProgress::text(const QString& languageTitle) const {
    if (!known)
        return languageTitle + QStringLiteral(": status unknown");
    return QStringLiteral("%1: %2 of %3 current, %4 outdated, %5 to do")
        .arg(languageTitle)
        .arg(current)
        .arg(items)
        .arg(outdated)
        .arg(untranslated);
}

void TranslationProgress::add(const TTreeItemData& item) {
    if (item.idType() != idTypeDocument)
        return;
    ++items;
    switch (item.translationState()) {
    case TranslationState::Untranslated:
        ++untranslated;
        break;
    case TranslationState::Current:
        ++current;
        break;
    case TranslationState::Outdated:
        ++outdated;
        break;
    // One Unknown item makes the whole count unknown, though the item still counts in items.
    case TranslationState::Unknown:
        known = false;
        break;
    }
}

TranslationState translationStateOf(bool translated, const QString* basisDigest, const TTreeItemData& item) {
    if (!translated)
        return TranslationState::Untranslated;
    // A missing digest and a different digest both give Outdated, so a translation with no
    // recorded basis is flagged for a look.
    if (basisDigest && *basisDigest == item.sourceDigest())
        return TranslationState::Current;
    return TranslationState::Outdated;
}

bool readTranslationStatus(TEngineDatabase& db, ContentTree& tree, int idLanguage) {
    TTranslationScanner(tree).readTranslation(db.translations(), idLanguage);
    TranslationBasisRepository& bases = db.translationBasis();
    QHash<int, QString> digests;
    // A failed read of the bases becomes the repository's unavailable state instead of
    // propagating; the translated flags set above stay.
    try {
        digests = bases.digests(idLanguage);
    } catch (const DatabaseError&) {
        bases.markUnavailable();
    }
    const bool known = bases.isAvailable();
    for (TreeItem* node : tree.allItems()) {
        TTreeItemData* item = node->data();
        if (!item)
            continue;
        // Without the bases, translated items become Unknown, while untranslated ones still reach
        // translationStateOf and get Untranslated.
        if (!known && item->translated()) {
            item->setTranslationState(TranslationState::Unknown);
            continue;
        }
        const auto found = digests.constFind(item->id());
        item->setTranslationState(
            translationStateOf(item->translated(), found == digests.constEnd() ? nullptr : &*found, *item));
    }
    return known;
}

void refreshTranslationState(TranslationBasisRepository& bases, TTreeItemData& item, int idLanguage) {
    if (!item.translated()) {
        item.setTranslationState(TranslationState::Untranslated);
        return;
    }
    // Untranslated is decided before availability, so an item without text never becomes Unknown.
    if (!bases.isAvailable()) {
        item.setTranslationState(TranslationState::Unknown);
        return;
    }
    const std::optional<TranslationBasis> basis = bases.find(idLanguage, item.id());
    item.setTranslationState(translationStateOf(true, basis ? &basis->digest : nullptr, item));
}

TranslationProgress countTranslationProgress(const ContentTree& tree, int idLanguage) {
    TranslationProgress progress;
    progress.idLanguage = idLanguage;
    for (TreeItem* node : tree.allItems()) {
        if (const TTreeItemData* item = node->data())
            progress.add(*item);
    }
    return progress;
}

bool markTranslationCurrent(TEngineDatabase& db, TTreeItemData& item, int idLanguage) {
    TranslationBasisRepository& bases = db.translationBasis();
    // recordStoredSource is not tried when the bases are unavailable, and a false from it leaves
    // the item's state untouched.
    if (!bases.isAvailable() || !bases.recordStoredSource(idLanguage, item.id()))
        return false;
    refreshTranslationState(bases, item, idLanguage);
    return true;
}
