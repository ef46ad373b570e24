#pragma once
// The table of contents as text lines: each item's caption in tree order, indented two spaces per
// level below the root, followed by " #" and its row id; the groups without a row
// ("[Unsorted]", "[Project variables]") carry no id.

#include <QStringList>

class ContentTree;

QStringList tableOfContentsLines(const ContentTree& tree);
