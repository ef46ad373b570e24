/*
 * Picks one icon per item from its data and applies it while the scanner walks the tree.
 */
#include "content/node_images.h"

int TNodeImages::imageFor(const TTreeItemData& data) {
    switch (data.idType()) {
    case idTypeDocument:
    case idTypeVariable:
        // An outdated translation takes precedence over the icons based on text, whatever the
        // source holds.
        if (data.translated() && data.translationState() == TranslationState::Outdated)
            return imageItemOutdated;
        if (!data.isEmptySource())
            return data.translated() ? imageItemSourceTranslated : imageItemSourceNotTranslated;
        return data.translated() ? imageItemNoSourceTranslated : imageItemEmpty;
    case idTypeVariablesFolder:
        return imageVariablesFolder;
    default:
        return -1;
    }
}

void TNodeImages::DoScanNode(TreeItem* node) {
    if (!node->data())
        return;
    const int image = imageFor(*node->data());
    // A negative index means the type has no icon of its own, so the item's current one stays.
    if (image >= 0)
        node->setImageIndex(image);
}
