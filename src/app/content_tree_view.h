#pragma once
// The tree view of the table of contents: alternating rows, a context menu, and drag and drop
// with a drop indicator before, after or onto an item. Where a drop may go and the move itself
// are the model's (ContentTreeModel); the view only shows the place.

#include <QTreeView>

class ContentTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit ContentTreeView(QWidget* parent);

protected:
    void dropEvent(QDropEvent* event) override;
};
