#include "app/content_tree_view.h"

#include <QDropEvent>

ContentTreeView::ContentTreeView(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("contentTree"));
    setHeaderHidden(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setExpandsOnDoubleClick(true);
}

void ContentTreeView::dropEvent(QDropEvent* event) {
    QTreeView::dropEvent(event);
    // The model has moved the item already; a move reported back to the drag would have the view
    // remove it at its old place.
    if (event->isAccepted())
        event->setDropAction(Qt::CopyAction);
}
