#pragma once
// A word-level difference of two texts, for showing a translator what changed in the source since
// the translation was made: runs of unchanged, deleted and inserted words (with the spaces and
// punctuation between them kept as their own pieces, so the texts join back exactly).

#include <QString>
#include <vector>

struct WordChange {
    enum class Kind { Same, Deleted, Inserted };
    Kind kind;
    QString text;
};

// before joined from the Same and Deleted pieces gives before; after from Same and Inserted.
std::vector<WordChange> wordDifference(const QString& before, const QString& after);

// The tags around deleted and inserted runs in wordDifferenceHtml.
struct WordChangeTags {
    QString deletedOpen = QStringLiteral("<del>");
    QString deletedClose = QStringLiteral("</del>");
    QString insertedOpen = QStringLiteral("<ins>");
    QString insertedClose = QStringLiteral("</ins>");
};

// The difference as an HTML fragment: deleted and inserted runs inside the given tags, everything
// escaped, line ends kept as <br>.
QString wordDifferenceHtml(const QString& before, const QString& after, const WordChangeTags& tags = {});
