#pragma once
// The tree view of the table of contents: alternating rows, a context menu, and drag and drop of
// an item onto another item (never between items). Hovering only asks whether the drop would be
// allowed; the drop itself is handed to the window, which writes it.

#include <QTreeView>
#include <functional>

class TreeItem;

class ContentTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit ContentTreeView(QWidget* parent);

    // Whether source may go onto destination; asked while hovering, changes nothing.
    std::function<bool(TreeItem* source, TreeItem* destination)> canDrop;
    // Carries out a drop onto destination.
    std::function<void(TreeItem* source, TreeItem* destination)> drop;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TreeItem* destinationAt(const QPoint& position) const;

    TreeItem* FDragged = nullptr;
};
