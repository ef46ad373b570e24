#pragma once
// The editing commands of the table of contents: insert, delete, the four moves and drag and
// drop. Each changes the tree and writes the change to the working copy at once, and marks the
// project modified when it wrote. Questions such as the delete confirmation are the caller's.
// Every command does nothing while no project is open. The session is not owned.

#include <QString>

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
    // Drag and drop: a document dropped on a document at the root level becomes its last child.
    // Dragging a document marks the project modified even when the drop is refused.
    bool dropItem(TreeItem* source, TreeItem* destination);

    // Store each sibling's index (counted from 0) as its sortPosition where they differ.
    void renumberSiblings(TreeItem* item);
    void updateItemPosition(TreeItem* item);
    // Store the item's owner, then renumber its siblings.
    void storeItemOwner(TreeItem* item);

private:
    bool moveAmongSiblings(int step);
    void finishMove(TreeItem* item);

    ContentSession& FSession;
};
