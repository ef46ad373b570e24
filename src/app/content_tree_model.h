#pragma once
// The Qt item model over the headless content tree: one column, the item's caption and icon.
// It forwards the tree's notifications to the view as they come, without recomputing, and tells
// the window when the tree selects or expands an item. Drag and drop: documents can be dragged,
// only within this model, and a drop goes where the tree's drop rule allows (before, after or
// into an item, or at the end); the move itself is the window's. The tree is not owned and must
// outlive the model.

#include "content/content_tree.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QVector>
#include <functional>

class ContentTreeModel : public QAbstractItemModel, public ContentTreeObserver {
    Q_OBJECT
public:
    // icons by icon index; an index without an icon (the variables folder) shows none.
    ContentTreeModel(ContentTree& tree, QVector<QIcon> icons, QObject* parent = nullptr);
    ~ContentTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // row and parent as a view gives them: before row among parent's children, or -1 for onto
    // parent (the root: the empty space below the items).
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Carries out an allowed drop: source to row among the children of parent (null: the root
    // level), -1 for the end. Without it nothing can be dropped.
    std::function<void(TreeItem* source, TreeItem* parent, int row)> drop;

    QModelIndex indexOf(const TreeItem* item) const;
    static TreeItem* itemOf(const QModelIndex& index);

    void itemAboutToBeInserted(TreeItem* parent, int row) override;
    void itemInserted(TreeItem* item) override;
    void itemAboutToBeMoved(const TreeMove& move) override;
    void itemMoved(const TreeMove& move) override;
    void itemAboutToBeRemoved(TreeItem* item) override;
    void itemRemoved(TreeItem* parent, int row) override;
    void treeAboutToBeReset() override;
    void treeReset() override;
    void itemChanged(TreeItem* item) override;
    void selectionChanged(TreeItem* item) override;
    void updatesSuspended() override { emit paintingSuspended(true); }
    void updatesResumed() override { emit paintingSuspended(false); }

signals:
    void treeSelected(const QModelIndex& index);
    void expandedChanged(const QModelIndex& index, bool expanded);
    void paintingSuspended(bool suspended);

private:
    // The dragged item named by data made here in this process; null for any other data.
    TreeItem* draggedItem(const QMimeData* data) const;

    ContentTree& FTree;
    QVector<QIcon> FIcons;
    // A move the view's model cannot express as one (none is expected) falls back to a reset.
    bool FMoveAsReset = false;
};
