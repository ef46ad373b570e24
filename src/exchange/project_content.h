#pragma once
// What the exchange reads of an open project: its items in tree order, the stored translations of
// a language, the project's name and whether a language may be handed out.

#include "content/tree_item_data.h"
#include "exchange/exchange_units.h"

#include <QHash>
#include <vector>

class ContentSession;

// Topics and project variables in tree order; groups such as the variables folder are left out.
std::vector<ExchangeItem> projectItems(ContentSession& session);

// The translation of each item in the language, by item id; of several rows the last one counts.
QHash<int, ItemTranslation> projectTranslations(ContentSession& session, int idLanguage);

// The state of each item's translation in the language by item id, as the status shows it:
// untranslated, current, outdated, or unknown when the record of bases cannot be read. The tree's
// marks (which belong to the window's translation language) are not touched.
QHash<int, TranslationState> translationStates(ContentSession& session, int idLanguage,
                                               const QHash<int, ItemTranslation>& translations);

// The project file's name, which exchange files carry to be recognised.
QString projectName(const ContentSession& session);

// Why the language cannot be exchanged (the source language, or not a language of the project),
// or empty when it can.
QString languageProblem(ContentSession& session, int idLanguage);
