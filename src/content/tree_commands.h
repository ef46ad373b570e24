#pragma once
// The editing commands of the table of contents: insert, delete, the four moves and drag and
// drop. Each writes its rows to the working copy in one transaction first and changes the tree
// only after the commit, so a failing write (a DatabaseError for the caller to show) leaves tree
// and file as they were; it marks the project modified when it wrote, and the session announces
// the changed tree. Questions such as the delete confirmation are the caller's. Every command does
// nothing while no project is open. The session is not owned.

#include <QString>
#include <utility>
#include <vector>

class ContentSession;
class TreeItem;

class TTreeCommands {
public:
    explicit TTreeCommands(ContentSession& session) : FSession(session) {}

    // "Insert Item": a new row "Untitled-<n>" beside the selected item (or before the last root
    // item), where n is the number of root items plus one. Returns the new item; the selection and
    // the editors stay as they were.
    TreeItem* insertItem();
    // "Do you really want to delete: <caption>? (No undo)"
    static QString deleteQuestion(const QString& caption);
    // Deletes the selected item's row and its children's rows with their translations, and
    // removes them from the tree. False when nothing was selected.
    bool deleteSelectedItem();
    // Move the selected item among its siblings, to the root level, or under the root item above.
    // False when the item stays where it was.
    bool moveUp();
    bool moveDown();
    bool moveLeft();
    bool moveRight();
    // Drag and drop: moves the item with its children to row among the children of parent (null:
    // the root level), counted before it leaves its old place; -1 is the end of the contents
    // there. Every sibling at the new place gets its index as sortPosition, so the order holds at
    // the next open. False, with nothing changed, when mayDropAt refuses the place.
    bool dropItem(TreeItem* source, TreeItem* parent, int row);

private:
    // The rows a move changes: the moved item's owner, and the sortPosition of every sibling
    // whose place (counted from 0) differs from the one stored.
    struct RowChanges {
        TreeItem* ownerItem = nullptr;
        int owner = 0;
        std::vector<std::pair<TreeItem*, int>> positions;
    };

    static RowChanges renumbered(const std::vector<TreeItem*>& siblings);
    std::vector<TreeItem*> siblingsOf(TreeItem* parent) const;
    // Writes the changes in one transaction, then takes them into the items' data.
    void store(const RowChanges& changes);
    bool moveAmongSiblings(int step);
    // Moves the item to the end of the new parent's children (null: the root level).
    bool moveToEnd(TreeItem* item, TreeItem* parent);
    void finishMove(TreeItem* item);

    ContentSession& FSession;
};
