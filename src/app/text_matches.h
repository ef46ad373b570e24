#pragma once
// The matching rules of every find command: what Match case and Whole words mean, and every
// match in a plain text found by those rules, so the find window in the topic and the search
// through the project never disagree about what matches.

#include <QString>
#include <QTextDocument>
#include <vector>

QTextDocument::FindFlags textFindFlags(bool matchCase, bool wholeWords, bool backward = false);

struct TextMatch {
    int position = 0; // in the whole text, as an editor's cursor counts it
    int length = 0;
    int line = 0; // from 1
    QString lineText;
};

// Every match of what in text, in order; nothing for an empty what. document is scratch space
// that a caller searching many texts hands in again and again (its text is replaced).
std::vector<TextMatch> textMatches(QTextDocument& document, const QString& text, const QString& what,
                                   QTextDocument::FindFlags flags);
