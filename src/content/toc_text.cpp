/*
 * Renders the tree as indented caption lines for text output.
 */
#include "content/toc_text.h"

#include "content/content_tree.h"

QStringList tableOfContentsLines(const ContentTree& tree) {
    QStringList lines;
    for (const TreeItem* item : tree.allItems()) {
        // A root item at level 1 gets no indent; a child at level 2 gets two spaces.
        QString line = QString(2 * (item->level() - 1), QLatin1Char(' ')) + item->caption();
        // Groups have a tag of 0 or below and get no id suffix.
        if (item->tag() > 0)
            line += QStringLiteral(" #") + QString::number(item->tag());
        lines << line;
    }
    return lines;
}
