#pragma once
// Classifies one tree item for drag and drop and the other moves: whether it is a document, at
// the root level, with children, and whether it carries data at all ("[Unsorted]" does not).
// The item is not owned.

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
