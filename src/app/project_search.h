#pragma once
// Find in project: the topics' texts in the order of the table of contents (their sources and,
// when asked, their translations in one language) and every match in them by the rules of the
// find window in the topic.

#include "app/text_matches.h"

#include <QString>
#include <vector>

class ContentSession;

struct SearchedText {
    int id = 0;
    bool translation = false;
    QString title;
    QString language;
    QString value;
};

struct ProjectSearchHit {
    int id = 0;
    bool translation = false;
    QString title;
    QString language;
    TextMatch match;
};

// The stored texts of every item in the tree, in tree order, each source followed by its
// translation in idLanguageTranslate (0: sources only). Pending edits are not seen: save first.
std::vector<SearchedText> projectTexts(ContentSession& session, int idLanguageTranslate);

std::vector<ProjectSearchHit> searchTexts(const std::vector<SearchedText>& texts, const QString& what,
                                          QTextDocument::FindFlags flags);
