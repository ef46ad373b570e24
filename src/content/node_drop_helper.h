#pragma once
// Classifies one tree item for drag and drop and the other moves: whether it is a document, at
// the root level, with children, and whether it carries data at all ("[Unsorted]" does not).
// The item is not owned.

class ContentTree;
class TreeItem;

class TNodeDropHelper {
public:
    explicit TNodeDropHelper(const TreeItem* sNode);

    bool isChidExists() const { return FisChidExists; }
    bool isDocument() const { return FisDocument; }
    bool isRootLevel() const { return FisRootLevel; }
    bool isValid() const { return FisValid; }
    // The data's fields; 0 when not valid.
    int id() const;
    int idOwner() const;
    void setIdOwner(int value);

private:
    bool FisChidExists = false;
    bool FisDocument = false;
    bool FisRootLevel = false;
    bool FisValid = false;
    const TreeItem* node;
};

// The one rule for giving an item a new parent (null: the root level), asked by the moves, drag
// and drop and insert: only documents move; a parent is a document at the root level (the table
// of contents has one level of nesting) and never the item itself or an item below it.
bool mayHoldDocuments(const TreeItem* parent);
bool mayPlace(const TreeItem* item, const TreeItem* newParent);

// Where the contents of the root level end: the first group ("[Unsorted]", "[Project
// variables]"), which the stored order always puts after every topic; the root count without one.
int rootContentsEnd(const ContentTree& tree);
// Whether a drop may put the item among the children of parent (null: the root level) at row,
// counted before the item leaves its old place; row -1 is the end (of the contents, at the root
// level). Besides mayPlace: no place after the groups of the root level, and a real move.
bool mayDropAt(const ContentTree& tree, const TreeItem* item, const TreeItem* parent, int row);
