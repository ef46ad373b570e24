#pragma once
// Find in project: the topics' titles and texts in the order of the table of contents (their
// sources and, when asked, their translations in one language) and every match in them by the
// rules of the find window in the topic.

#include "app/text_matches.h"

#include <QString>
#include <vector>

class ContentSession;

struct SearchedText {
    int id = 0;
    bool translation = false;
    // The title the results show: a translation without its own title shows the source's.
    QString title;
    QString language;
    QString value;
    // The title as stored for this text, the one searched.
    QString storedTitle;
};

struct ProjectSearchHit {
    int id = 0;
    bool translation = false;
    QString title;
    QString language;
    // The match lies in the title rather than the text (its line is then 1).
    bool inTitle = false;
    TextMatch match;
};

// The stored texts of every item in the tree, in tree order, each source followed by its
// translation in idLanguageTranslate (0: sources only). Pending edits are not seen: save first.
std::vector<SearchedText> projectTexts(ContentSession& session, int idLanguageTranslate);

// Every match, the title's before the text's of each item.
std::vector<ProjectSearchHit> searchTexts(const std::vector<SearchedText>& texts, const QString& what,
                                          QTextDocument::FindFlags flags);
