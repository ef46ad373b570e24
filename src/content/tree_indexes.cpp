/*
 * Rewrites each item's caption in place to show its level, its index among siblings, its global
 * index, its tag and its stored sort position, followed by its title; items without data keep
 * their caption.
 */
#include "content/tree_indexes.h"

#include "content/content_tree.h"

void showTreeIndexes(ContentTree& tree) {
    for (TreeItem* item : tree.allItems()) {
        const TTreeItemData* data = item->data();
        if (!data)
            continue;
        item->setCaption(QStringLiteral("lvl: %1, i: %2, g: %3, db: %4, sort: %5, title: ")
                             .arg(item->level())
                             .arg(item->index())
                             .arg(item->globalIndex())
                             .arg(item->tag())
                             .arg(data->sortPosition()) +
                         data->title());
    }
}
