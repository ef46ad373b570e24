#pragma once
// The index view: replaces the caption of every item that has data by its place in the tree,
// "lvl: %d, i: %d, g: %d, db: %d, sort: %d, title: %s", until the tree is rebuilt.

class ContentTree;

void showTreeIndexes(ContentTree& tree);
