#pragma once
// The further languages of a project, kept in its languages table: listed in the order they were
// added, each one known to the built-in table.

#include "languages/language_library.h"

#include <vector>

class LanguageRepository;

// The languages in the order of their rows; ids the built-in table does not know are left out.
// The same language added twice is listed twice.
std::vector<TLanguageItem> readLanguages(const LanguageRepository& rows);
