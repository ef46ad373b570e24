#pragma once
// The further languages of a project, kept in its languages table: listed in the order they were
// added, each one known to the built-in table; added and deleted by language id.

#include "languages/language_library.h"

#include <vector>

class TEngineDatabase;

// The languages in the order of their rows; ids the built-in table does not know are left out.
// The same language added twice is listed twice.
std::vector<TLanguageItem> readLanguages(TEngineDatabase& db);
void insertLanguageRow(TEngineDatabase& db, int idLanguage);
// Deletes every row of the language; its translations stay in the project.
void deleteLanguageRows(TEngineDatabase& db, int idLanguage);
