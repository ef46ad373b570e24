/*
 * Resolves each language row of the project through a fresh language library.
 */
#include "content/project_languages.h"

#include "project/language_repository.h"

std::vector<TLanguageItem> readLanguages(const LanguageRepository& rows) {
    std::vector<TLanguageItem> languages;
    TLanguageLibrary library;
    for (const int id : rows.all()) {
        const TLanguageInfoItem language = library.findLanguage(id);
        // The not-found flag is read right after each lookup, so it reports on that id.
        if (!library.languageNotFound())
            languages.emplace_back(language);
    }
    return languages;
}
