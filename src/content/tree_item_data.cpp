/*
 * Implements the visible-text check and the cached source digest of an item's data; setTitle and
 * setValue clear the cache, so the next sourceDigest call computes it again.
 */
#include "content/tree_item_data.h"

#include "project/translation_basis_repository.h"

#include <algorithm>

bool hasVisibleText(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x20; });
}

bool TTreeItemData::isEmptySource() const {
    return !hasVisibleText(Fvalue);
}

const QString& TTreeItemData::sourceDigest() const {
    if (FsourceDigest.isEmpty())
        FsourceDigest = TranslationBasisRepository::digestOf(Ftitle, Fvalue);
    return FsourceDigest;
}
