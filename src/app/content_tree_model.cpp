/*
 * Adapts the observable content tree to Qt's item model. Every QModelIndex stores a TreeItem
 * pointer, indexOf and itemOf convert in both directions, and rows and parents are read live from
 * the tree. The tree calls the observer methods around each change, and each one opens or closes
 * the matching begin/end pair of QAbstractItemModel so the view stays in step. A drag writes the
 * process id, the model's address and the item's tag into the MIME data. A drop reads these back,
 * finds the item by its tag, checks mayDropAt and hands the move to drop.
 */
#include "app/content_tree_model.h"

#include "content/node_drop_helper.h"
#include "content/node_images.h"
#include "content/tree_node_search.h"

#include <QCoreApplication>
#include <QMimeData>

namespace {

// mimeTypes offers only this type, so the view accepts only drags that carry it.
const QString topicMimeType = QStringLiteral("application/x-lexiweave-topic");

// The same data from another window or process names a topic of another project.
QByteArray dragSource(const ContentTreeModel* model) {
    // For example, pid 4120 and a model at decimal address 93824992 give "4120:93824992". mimeData
    // appends ":17" for tag 17, and draggedItem splits at the last ':' to compare the prefix
    // again.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(model));
}

} // namespace

ContentTreeModel::ContentTreeModel(ContentTree& tree, QVector<QIcon> icons, QObject* parent)
    : QAbstractItemModel(parent), FTree(tree), FIcons(std::move(icons)) {
    // Registering here lets the tree's change notifications reach the model. The destructor
    // unregisters so the tree never calls a destroyed model.
    FTree.addObserver(this);
}

ContentTreeModel::~ContentTreeModel() {
    FTree.removeObserver(this);
}

// An invalid parent becomes a null item, which the tree's child queries treat as the top level.
// Any column other than 0, and any row outside 0 to childCount - 1, gives an invalid index.
QModelIndex ContentTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const TreeItem* parentItem = itemOf(parent);
    if (column != 0 || row < 0 || row >= FTree.childCount(parentItem))
        return {};
    return createIndex(row, 0, FTree.childAt(parentItem, row));
}

QModelIndex ContentTreeModel::parent(const QModelIndex& child) const {
    const TreeItem* item = itemOf(child);
    // indexOf(nullptr) returns an invalid index, so a top-level item reports the root as its
    // parent.
    return item ? indexOf(item->parent()) : QModelIndex();
}

int ContentTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return FTree.childCount(itemOf(parent));
}

int ContentTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ContentTreeModel::data(const QModelIndex& index, int role) const {
    const TreeItem* item = itemOf(index);
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return item->caption();
    case Qt::ToolTipRole:
        // Only an item with the outdated image gets the extra line in its tooltip; all others show
        // just their caption.
        if (item->imageIndex() == imageItemOutdated)
            return item->caption() + QStringLiteral("\nTranslation outdated: the source changed after it was "
                                                    "translated");
        return item->caption();
    case Qt::DecorationRole:
        // A negative image index, or one beyond the icons passed in, gives no icon instead of
        // reading out of range.
        if (item->imageIndex() >= 0 && item->imageIndex() < FIcons.size())
            return FIcons[item->imageIndex()];
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags ContentTreeModel::flags(const QModelIndex& index) const {
    // The empty space below the items takes a drop at the end of the contents.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    const TreeItem* item = itemOf(index);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only documents can be dragged; the drop rule decides separately where one may land.
    if (TNodeDropHelper(item).isDocument())
        flags |= Qt::ItemIsDragEnabled;
    // Only an item that may hold documents takes a drop onto itself; on the others the whole row
    // means before or after.
    if (mayHoldDocuments(item))
        flags |= Qt::ItemIsDropEnabled;
    return flags;
}

QStringList ContentTreeModel::mimeTypes() const {
    return {topicMimeType};
}

QMimeData* ContentTreeModel::mimeData(const QModelIndexList& indexes) const {
    // A drag needs exactly one selected document. Returning null gives the view no data, so no
    // drag starts.
    const TreeItem* item = indexes.size() == 1 ? itemOf(indexes.first()) : nullptr;
    if (!item || !TNodeDropHelper(item).isDocument())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(topicMimeType, dragSource(this) + ':' + QByteArray::number(item->tag()));
    return data;
}

TreeItem* ContentTreeModel::draggedItem(const QMimeData* data) const {
    if (!data)
        return nullptr;
    const QByteArray payload = data->data(topicMimeType);
    const qsizetype split = payload.lastIndexOf(':');
    if (split < 0 || payload.left(split) != dragSource(this))
        return nullptr;
    bool ok = false;
    const int tag = payload.mid(split + 1).toInt(&ok);
    // Tags must be positive; zero, a negative number or a non-numeric tail is rejected. The item
    // is then looked up in the tree by its tag.
    if (!ok || tag <= 0)
        return nullptr;
    TTreeNodeSearch search(FTree);
    search.SearchByID(tag);
    return search.nodeResult();
}

bool ContentTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                       const QModelIndex& parent) const {
    // With no drop callback set, or any action other than a move, nothing can be dropped.
    // Otherwise the tree's mayDropAt rule decides.
    return drop && action == Qt::MoveAction && mayDropAt(FTree, draggedItem(data), itemOf(parent), row);
}

bool ContentTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent) {
    // The check is repeated so that a call which skipped canDropMimeData still cannot carry out a
    // move the rule forbids.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    drop(draggedItem(data), itemOf(parent), row);
    return true;
}

QModelIndex ContentTreeModel::indexOf(const TreeItem* item) const {
    if (!item)
        return {};
    // The row is the item's current position among its siblings, so an index stays correct only
    // until the tree changes.
    return createIndex(item->index(), 0, const_cast<TreeItem*>(item));
}

TreeItem* ContentTreeModel::itemOf(const QModelIndex& index) {
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
}

void ContentTreeModel::itemAboutToBeInserted(TreeItem* parent, int row) {
    // The tree calls this before it inserts and itemInserted after, which matches Qt's required
    // order for beginInsertRows and endInsertRows.
    beginInsertRows(indexOf(parent), row, row);
}

void ContentTreeModel::itemInserted(TreeItem*) {
    endInsertRows();
}

void ContentTreeModel::itemAboutToBeMoved(const TreeMove& move) {
    // beginMoveRows returns false for a move Qt refuses. For example, moving row 2 to
    // destinationRow 2 or 3 under the same parent leaves it in place. The flag makes itemMoved
    // close with endResetModel instead of endMoveRows.
    FMoveAsReset = !beginMoveRows(indexOf(move.fromParent), move.fromRow, move.fromRow,
                                  indexOf(move.toParent), move.destinationRow);
    if (FMoveAsReset)
        beginResetModel();
}

void ContentTreeModel::itemMoved(const TreeMove&) {
    if (FMoveAsReset)
        endResetModel();
    else
        endMoveRows();
    FMoveAsReset = false;
}

void ContentTreeModel::itemAboutToBeRemoved(TreeItem* item) {
    // This reads the parent and row while the item is still attached, so it must run before the
    // tree detaches it.
    beginRemoveRows(indexOf(item->parent()), item->index(), item->index());
}

void ContentTreeModel::itemRemoved(TreeItem*, int) {
    endRemoveRows();
}

void ContentTreeModel::treeAboutToBeReset() {
    beginResetModel();
}

void ContentTreeModel::treeReset() {
    endResetModel();
}

void ContentTreeModel::itemChanged(TreeItem* item) {
    const QModelIndex index = indexOf(item);
    // All three roles are refreshed because a change may touch the caption, the image index or
    // both. expandedChanged then lets the view follow the tree's expansion state.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::ToolTipRole, Qt::DecorationRole});
    emit expandedChanged(index, item->isExpanded());
}

void ContentTreeModel::selectionChanged(TreeItem* item) {
    emit treeSelected(indexOf(item));
}
