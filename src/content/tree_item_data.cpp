#include "content/tree_item_data.h"

#include "settings/text_utils.h"

QString TTreeItemData::getDebugInfo() const {
    return QStringLiteral("id: %1, owner: %2, type: %3, title: %4")
        .arg(Fid)
        .arg(FidOwner)
        .arg(FidType)
        .arg(Ftitle);
}

bool TTreeItemData::isEmptySource() const {
    return trimLowChars(Fvalue).isEmpty();
}
