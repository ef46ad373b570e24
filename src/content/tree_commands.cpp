/*
 * Carries out the table-of-contents edits: insert, delete, the four moves and drops. Each edit
 * checks that a document is open, writes the rows in one SQLite transaction, marks the project
 * modified, then changes the in-memory tree inside an UpdateScope and notifies the session. The
 * moves share one pipeline: siblingsOf lists the target siblings, the caller rearranges that list
 * into the intended order, renumbered turns it into the sort positions that differ, and store
 * writes them, with any new owner, before the tree item is moved.
 */
#include "content/tree_commands.h"

#include "content/content_row.h"
#include "content/content_session.h"
#include "content/node_drop_helper.h"
#include "project/sqlite_transaction.h"

#include <algorithm>
#include <optional>

namespace {

// Suspends painting for the length of a command.
class UpdateScope {
public:
    // Ending the update in the destructor resumes painting even when a tree call throws.
    explicit UpdateScope(ContentTree& tree) : FTree(tree) { FTree.beginUpdate(); }
    ~UpdateScope() { FTree.endUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    ContentTree& FTree;
};

} // namespace

TreeItem* TTreeCommands::insertItem() {
    if (!FSession.isDocumentOpened())
        return nullptr;
    ContentTree& tree = FSession.tree();
    TEngineDatabase& db = FSession.database();
    TreeItem* selected = tree.selected();
    // Beside a child only under a parent that may hold documents; otherwise at the root level.
    TreeItem* parent = selected && selected->level() > 1 && mayHoldDocuments(selected->parent())
                           ? selected->parent()
                           : nullptr;
    // The new row's owner is the parent's row id, or idOwnerRoot at the root level.
    const int owner = parent ? parent->tag() : idOwnerRoot;
    // The root count, groups included, numbers the new title and gives the stored sort position.
    const int count = tree.rootCount();

    std::optional<ContentRecord> row;
    {
        // The insert and the read-back share one transaction; if find returns nothing, the project
        // is still marked modified but nothing is added to the tree.
        SqliteTransaction transaction(db.connection());
        const int id = db.content().insertItem(QStringLiteral("Untitled-") + QString::number(count + 1),
                                               QString(), count + 1, owner);
        row = db.content().find(id);
        transaction.commit();
    }
    FSession.setProjectModified(true);
    if (!row)
        return nullptr;

    // With 5 root rows and index 2 selected the item goes to 3; with index 4, the last, it goes to
    // 3 (count - 2); with no selection or a deeper one it goes to 4 (count - 1). std::max clamps
    // the result to 0 when count is 0 or 1.
    int position = 0;
    if (parent)
        position = selected->index() + 1;
    else if (selected && selected->level() == 1)
        position = selected->index() < count - 1 ? selected->index() + 1 : count - 2;
    else
        position = count - 1;
    // The caption and tag are read before the data is moved into the tree.
    std::unique_ptr<TTreeItemData> data = itemDataOf(std::move(*row));
    const QString caption = data->title();
    const int tag = data->id();
    TreeItem* item = tree.insertItem(parent, std::max(position, 0), caption, tag, std::move(data));
    FSession.values().updateNodesIcons();
    FSession.updateStatistics();
    FSession.treeEdited();
    return item;
}

QString TTreeCommands::deleteQuestion(const QString& caption) {
    return QStringLiteral("Do you really want to delete: %1? (No undo)").arg(caption);
}

bool TTreeCommands::deleteSelectedItem() {
    TreeItem* selected = FSession.isDocumentOpened() ? FSession.tree().selected() : nullptr;
    if (!selected)
        return false;
    ContentTree& tree = FSession.tree();
    TEngineDatabase& db = FSession.database();
    {
        SqliteTransaction transaction(db.connection());
        // Only direct children are visited, last to first, and their rows are deleted before the
        // item's own.
        for (int i = selected->count() - 1; i >= 0; --i)
            db.deleteContentItem(selected->child(i)->tag());
        db.deleteContentItem(selected->tag());
        transaction.commit();
    }
    FSession.setProjectModified(true);
    {
        UpdateScope updating(tree);
        // A throw inside the transaction block leaves before the tree is touched.
        for (int i = selected->count() - 1; i >= 0; --i)
            tree.removeItem(selected->child(i));
        tree.removeItem(selected);
    }
    FSession.updateStatistics();
    FSession.treeEdited();
    return true;
}

std::vector<TreeItem*> TTreeCommands::siblingsOf(TreeItem* parent) const {
    const ContentTree& tree = FSession.tree();
    std::vector<TreeItem*> siblings;
    const int count = tree.childCount(parent);
    // The spare slot is for the item that moveToEnd and dropItem insert.
    siblings.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i)
        siblings.push_back(tree.childAt(parent, i));
    return siblings;
}

TTreeCommands::RowChanges TTreeCommands::renumbered(const std::vector<TreeItem*>& siblings) {
    RowChanges changes;
    for (size_t i = 0; i < siblings.size(); ++i) {
        const TTreeItemData* data = siblings[i]->data();
        const int position = static_cast<int>(i);
        // The folder and "[Unsorted]" have no row to store a place in.
        if (data && siblings[i]->tag() > 0 && data->sortPosition() != position)
            changes.positions.emplace_back(siblings[i], position);
    }
    return changes;
}

void TTreeCommands::store(const RowChanges& changes) {
    ContentRepository& content = FSession.database().content();
    // The owner is written to the database only for an item with its own row, tag above 0, while
    // the memory below is updated for any item with data.
    const bool ownerStored = changes.ownerItem && changes.ownerItem->data() && changes.ownerItem->tag() > 0;
    {
        SqliteTransaction transaction(FSession.database().connection());
        if (ownerStored)
            content.updateOwner(changes.ownerItem->tag(), changes.owner);
        for (const auto& [item, position] : changes.positions)
            content.updateSortPosition(item->tag(), position);
        transaction.commit();
    }
    // Memory follows the database only after the transaction has finished.
    if (changes.ownerItem && changes.ownerItem->data())
        changes.ownerItem->data()->setIdOwner(changes.owner);
    for (const auto& [item, position] : changes.positions)
        item->data()->setSortPosition(position);
}

bool TTreeCommands::moveAmongSiblings(int step) {
    TreeItem* item = FSession.isDocumentOpened() ? FSession.tree().selected() : nullptr;
    if (!item)
        return false;
    ContentTree& tree = FSession.tree();
    const int target = item->index() + step;
    if (target < 0 || target >= tree.childCount(item->parent()))
        return false;
    std::vector<TreeItem*> siblings = siblingsOf(item->parent());
    // The list is swapped before renumbering so both items get their new positions; the tree moves
    // only afterwards.
    std::swap(siblings[static_cast<size_t>(item->index())], siblings[static_cast<size_t>(target)]);
    store(renumbered(siblings));
    {
        UpdateScope updating(tree);
        tree.moveItem(item, item->parent(), target);
    }
    finishMove(item);
    return true;
}

bool TTreeCommands::moveUp() {
    return moveAmongSiblings(-1);
}

bool TTreeCommands::moveDown() {
    return moveAmongSiblings(1);
}

bool TTreeCommands::moveToEnd(TreeItem* item, TreeItem* parent) {
    ContentTree& tree = FSession.tree();
    std::vector<TreeItem*> siblings = siblingsOf(parent);
    // At the root level the item goes before the groups, so the stored order keeps every group
    // last.
    const int position = parent ? tree.childCount(parent) : rootContentsEnd(tree);
    siblings.insert(siblings.begin() + position, item);
    RowChanges changes = renumbered(siblings);
    changes.ownerItem = item;
    changes.owner = parent ? parent->tag() : idOwnerRoot;
    store(changes);
    {
        UpdateScope updating(tree);
        tree.moveItem(item, parent, position);
    }
    finishMove(item);
    return true;
}

bool TTreeCommands::moveLeft() {
    TreeItem* item = FSession.isDocumentOpened() ? FSession.tree().selected() : nullptr;
    // Only a level-2 document can move out to the root, where it lands at the end of the contents.
    if (!item || item->level() != 2 || !mayPlace(item, nullptr))
        return false;
    return moveToEnd(item, nullptr);
}

bool TTreeCommands::moveRight() {
    TreeItem* item = FSession.isDocumentOpened() ? FSession.tree().selected() : nullptr;
    // A root item moves under the root item directly above it and becomes its last child; the
    // first root item has none above it.
    if (!item || item->level() != 1 || item->index() == 0)
        return false;
    TreeItem* above = FSession.tree().rootItem(item->index() - 1);
    if (!mayPlace(item, above))
        return false;
    return moveToEnd(item, above);
}

void TTreeCommands::finishMove(TreeItem* item) {
    FSession.tree().select(item);
    FSession.setProjectModified(true);
    FSession.treeEdited();
}

bool TTreeCommands::dropItem(TreeItem* source, TreeItem* parent, int row) {
    if (!FSession.isDocumentOpened() || !mayDropAt(FSession.tree(), source, parent, row))
        return false;
    ContentTree& tree = FSession.tree();
    const bool sameParent = source->parent() == parent;
    int position = row < 0 ? (parent ? parent->count() : rootContentsEnd(tree)) : row;
    std::vector<TreeItem*> siblings = siblingsOf(parent);
    if (sameParent) {
        // Within the same parent the item leaves the list first, so a row past its old index
        // shifts down by one: moving index 1 to row 4 among five places it at 3, still before the
        // old fifth item.
        siblings.erase(siblings.begin() + source->index());
        if (position > source->index())
            --position;
    }
    siblings.insert(siblings.begin() + position, source);
    RowChanges changes = renumbered(siblings);
    // The owner is rewritten only when the parent changes.
    if (!sameParent) {
        changes.ownerItem = source;
        changes.owner = parent ? parent->tag() : idOwnerRoot;
    }
    store(changes);
    {
        UpdateScope updating(tree);
        tree.moveItem(source, parent, position);
    }
    // The new parent is expanded so the dropped item is visible.
    if (parent)
        parent->setExpanded(true);
    FSession.setProjectModified(true);
    FSession.treeEdited();
    return true;
}
