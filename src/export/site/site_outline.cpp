/*
 * Builds the outline node by node: add appends a node, maps its row id to its index and links it
 * under its parent or among the roots, while startLevel, addItem and endLevel keep a stack of open
 * levels that new items hang under.
 */
#include "export/site/site_outline.h"

void SiteOutline::clear() {
    FNodes.clear();
    FRoots.clear();
    FOpen.clear();
    FIndex.clear();
}

int SiteOutline::add(int id, int parent) {
    const int index = static_cast<int>(FNodes.size());
    Node node;
    node.id = id;
    node.parent = parent;
    node.depth = parent < 0 ? 0 : FNodes[static_cast<size_t>(parent)].depth + 1;
    FNodes.push_back(node);
    FIndex.insert(id, index);
    if (parent < 0)
        FRoots.push_back(index);
    else
        FNodes[static_cast<size_t>(parent)].children.push_back(index);
    return index;
}

void SiteOutline::startLevel(int id) {
    const int known = indexOf(id);
    // Inside an open level, an id already added as an item becomes the new level; at the outermost
    // level a fresh root is added even for a known id, and FIndex then maps the id to that root.
    FOpen.push_back(known >= 0 && !FOpen.empty() ? known : add(id, -1));
}

void SiteOutline::addItem(int id) {
    add(id, FOpen.empty() ? -1 : FOpen.back());
}

void SiteOutline::endLevel() {
    if (!FOpen.empty())
        FOpen.pop_back();
}
