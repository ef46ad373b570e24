#include "content/tree_commands.h"

#include "content/content_row.h"
#include "content/content_session.h"
#include "content/node_drop_helper.h"
#include "content/write_transaction.h"

#include <algorithm>

namespace {

// Suspends painting for the length of a command.
class UpdateScope {
public:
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
    const int owner = parent ? parent->tag() : idOwnerRoot;
    const int count = tree.rootCount();

    TSQLHelper& sql = db.sql();
    sql.reset();
    sql.add(QStringLiteral("title"), QStringLiteral("Untitled-") + QString::number(count + 1));
    sql.add(QStringLiteral("value"), QString());
    sql.add(QStringLiteral("sortPosition"), count + 1);
    sql.add(QStringLiteral("idOwner"), owner);
    const QString statement = sql.asInsert(QStringLiteral("content"));
    sql.reset();
    db.sqlExecute(statement);
    FSession.setProjectModified(true);

    db.sqlQuery(QStringLiteral("SELECT * FROM content ORDER BY id DESC LIMIT 1"));
    if (db.isEmptyRecords())
        return nullptr;
    std::unique_ptr<TTreeItemData> data = ContentRowReader(db.query()).read();
    db.query().close();

    int position = 0;
    if (parent)
        position = selected->index() + 1;
    else if (selected && selected->level() == 1)
        position = selected->index() < count - 1 ? selected->index() + 1 : count - 2;
    else
        position = count - 1;
    const QString caption = data->title();
    const int tag = data->id();
    TreeItem* item = tree.insertItem(parent, std::max(position, 0), caption, tag, std::move(data));
    FSession.values().updateNodesIcons();
    FSession.updateStatistics();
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
    FSession.setProjectModified(true);
    {
        UpdateScope updating(tree);
        for (int i = selected->count() - 1; i >= 0; --i) {
            TreeItem* child = selected->child(i);
            if (db.deleteContentItem(child->tag()))
                tree.removeItem(child);
        }
        if (db.deleteContentItem(selected->tag()))
            tree.removeItem(selected);
    }
    FSession.updateStatistics();
    return true;
}

bool TTreeCommands::moveAmongSiblings(int step) {
    TreeItem* item = FSession.isDocumentOpened() ? FSession.tree().selected() : nullptr;
    if (!item)
        return false;
    ContentTree& tree = FSession.tree();
    const int target = item->index() + step;
    if (target < 0 || target >= tree.childCount(item->parent()))
        return false;
    {
        UpdateScope updating(tree);
        tree.moveItem(item, item->parent(), target);
    }
    WriteTransaction transaction(FSession.database());
    renumberSiblings(item);
    transaction.commit();
    finishMove(item);
    return true;
}

bool TTreeCommands::moveUp() {
    return moveAmongSiblings(-1);
}

bool TTreeCommands::moveDown() {
    return moveAmongSiblings(1);
}

bool TTreeCommands::moveLeft() {
    TreeItem* item = FSession.isDocumentOpened() ? FSession.tree().selected() : nullptr;
    if (!item || item->level() != 2 || !mayPlace(item, nullptr))
        return false;
    ContentTree& tree = FSession.tree();
    {
        UpdateScope updating(tree);
        tree.moveItem(item, nullptr, tree.rootCount());
    }
    item->data()->setIdOwner(idOwnerRoot);
    WriteTransaction transaction(FSession.database());
    storeItemOwner(item);
    transaction.commit();
    finishMove(item);
    return true;
}

bool TTreeCommands::moveRight() {
    TreeItem* item = FSession.isDocumentOpened() ? FSession.tree().selected() : nullptr;
    if (!item || item->level() != 1 || item->index() == 0)
        return false;
    ContentTree& tree = FSession.tree();
    TreeItem* above = tree.rootItem(item->index() - 1);
    if (!mayPlace(item, above))
        return false;
    {
        UpdateScope updating(tree);
        tree.moveItem(item, above, above->count());
    }
    item->data()->setIdOwner(above->tag());
    WriteTransaction transaction(FSession.database());
    storeItemOwner(item);
    transaction.commit();
    finishMove(item);
    return true;
}

void TTreeCommands::finishMove(TreeItem* item) {
    FSession.tree().select(item);
    FSession.setProjectModified(true);
}

bool TTreeCommands::dropItem(TreeItem* source, TreeItem* destination) {
    if (!FSession.isDocumentOpened() || !source)
        return false;
    TNodeDropHelper from(source);
    const TNodeDropHelper to(destination);
    if (!from.isDocument())
        return false;
    FSession.setProjectModified(true);
    if (!to.isDocument() || !to.isRootLevel() || !mayPlace(source, destination))
        return false;
    from.setIdOwner(to.id());
    {
        // The owner is stored and the siblings at the old place renumbered before the move, so
        // the item keeps its old sortPosition among its new siblings.
        WriteTransaction transaction(FSession.database());
        storeItemOwner(source);
        transaction.commit();
    }
    ContentTree& tree = FSession.tree();
    tree.moveItem(source, destination, destination->count());
    destination->setExpanded(true);
    return true;
}

void TTreeCommands::renumberSiblings(TreeItem* item) {
    if (!FSession.isDocumentOpened() || !item)
        return;
    const ContentTree& tree = FSession.tree();
    TreeItem* parent = item->parent();
    const int count = tree.childCount(parent);
    for (int i = 0; i < count; ++i)
        updateItemPosition(tree.childAt(parent, i));
}

void TTreeCommands::updateItemPosition(TreeItem* item) {
    TTreeItemData* data = item->data();
    // The folder and "[Unsorted]" have no row to store a place in.
    if (!data || item->tag() <= 0 || data->sortPosition() == item->index())
        return;
    FSession.database().UpdateNodeSortPosition(item->tag(), item->index());
    data->setSortPosition(item->index());
}

void TTreeCommands::storeItemOwner(TreeItem* item) {
    if (item->data() && item->tag() > 0)
        FSession.database().UpdateNodeOwnerID(item->tag(), item->data()->idOwner());
    renumberSiblings(item);
}
