#include "content/translation_scanner.h"

#include "project/engine_database.h"

#include <QHash>

void TTranslationScanner::readTranslation(TEngineDatabase& db, int idLanguage) {
    QHash<int, TTreeItemData*> itemsById;
    const std::vector<TreeItem*> items = tree.allItems();
    itemsById.reserve(static_cast<qsizetype>(items.size()));
    for (TreeItem* item : items) {
        if (TTreeItemData* data = item->data()) {
            data->setTranslated(false);
            itemsById.insert(data->id(), data);
        }
    }
    db.sqlQuery(
        QStringLiteral("SELECT id, idType, idOwner, title, value FROM translates WHERE idLanguage = %1")
            .arg(idLanguage));
    SqlQuery& query = db.query();
    if (query.isActive()) {
        const int idType = query.columnIndex(QStringLiteral("idType"));
        const int idOwner = query.columnIndex(QStringLiteral("idOwner"));
        const int title = query.columnIndex(QStringLiteral("title"));
        const int value = query.columnIndex(QStringLiteral("value"));
        for (query.first(); !query.eof(); query.next()) {
            const int type = query.value(idType).toInt();
            if (type != idTypeDocument && type != idTypeVariable)
                continue;
            if (TTreeItemData* data = itemsById.value(query.value(idOwner).toInt(), nullptr))
                data->setTranslated(hasVisibleText(query.value(title).toString()) &&
                                    hasVisibleText(query.value(value).toString()));
        }
    }
    query.close();
}

void TTranslationScanner::UpdateNodeTranslation(int idOwner, bool titleTranslated, bool valueTranslated) {
    currentIdOwner = idOwner;
    currentTitleTranslated = titleTranslated;
    currentValueTranslated = valueTranslated;
    ScanRootLevel();
}

void TTranslationScanner::DoScanNode(TreeItem* node) {
    if (node->data() && node->data()->id() == currentIdOwner)
        node->data()->setTranslated(currentTitleTranslated && currentValueTranslated);
}
