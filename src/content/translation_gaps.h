#pragma once
// What each further language of a project still lacks: the topics and variables without a
// complete translation (title and text), counted without touching the tree's marks, so the
// translation language the window shows keeps its states. The tree and the database are not
// owned.

#include <QString>
#include <vector>

class ContentTree;
class TEngineDatabase;

struct TranslationGap {
    int idLanguage = 0;
    QString languageTitle;
    int topics = 0;
    int variables = 0;

    // "German (Germany): 3 topics and 1 variable not translated".
    QString text() const;
};

// One entry per further language that lacks anything, in the order of the project's languages;
// empty when every language is complete.
std::vector<TranslationGap> translationGaps(const ContentTree& tree, TEngineDatabase& db);
