#pragma once
// The topics of a website in reading order (the order of the single-page export), each with its
// parent, depth and children, built from the exporter's walk of the table of contents: a root
// item opens a level, its children are items, and a child with children of its own opens a level
// right after it was added as an item.

#include <QHash>
#include <vector>

class SiteOutline {
public:
    struct Node {
        int id = 0;
        int parent = -1; // index of the parent node, -1 for a root item
        int depth = 0;   // 0 for a root item
        std::vector<int> children;
    };

    void clear();
    void startLevel(int id);
    void addItem(int id);
    void endLevel();

    const std::vector<Node>& nodes() const { return FNodes; }
    // The index of the node of a row id, -1 when the outline has none.
    int indexOf(int id) const { return FIndex.value(id, -1); }
    bool isEmpty() const { return FNodes.empty(); }
    // The indexes of the root items, in order.
    const std::vector<int>& roots() const { return FRoots; }

private:
    int add(int id, int parent);

    std::vector<Node> FNodes;
    std::vector<int> FRoots;
    std::vector<int> FOpen; // the levels being walked, innermost last
    QHash<int, int> FIndex;
};
