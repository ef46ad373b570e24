#include "app/content_tree_view.h"

#include "app/content_tree_model.h"

#include <QDragMoveEvent>
#include <QDropEvent>

ContentTreeView::ContentTreeView(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("contentTree"));
    setHeaderHidden(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setExpandsOnDoubleClick(true);
}

void ContentTreeView::startDrag(Qt::DropActions supportedActions) {
    FDragged = ContentTreeModel::itemOf(currentIndex());
    if (FDragged)
        QTreeView::startDrag(supportedActions);
    FDragged = nullptr;
}

TreeItem* ContentTreeView::destinationAt(const QPoint& position) const {
    return ContentTreeModel::itemOf(indexAt(position));
}

void ContentTreeView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == this && FDragged)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ContentTreeView::dragMoveEvent(QDragMoveEvent* event) {
    TreeItem* destination = destinationAt(event->position().toPoint());
    const bool allowed = event->source() == this && FDragged && destination && destination != FDragged &&
                         canDrop && canDrop(FDragged, destination);
    if (allowed)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ContentTreeView::dropEvent(QDropEvent* event) {
    TreeItem* destination = destinationAt(event->position().toPoint());
    if (event->source() != this || !FDragged || !destination || destination == FDragged || !drop) {
        event->ignore();
        return;
    }
    // The window moves the item in the tree itself; the view must not remove anything.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    drop(FDragged, destination);
}
