#pragma once
// The data access object of the open project: one repository per table over one connection, and
// the writes that span tables. The connection is not owned; the repositories are.

#include "project/content_repository.h"
#include "project/image_repository.h"
#include "project/language_repository.h"
#include "project/option_repository.h"
#include "project/translation_basis_repository.h"
#include "project/translation_repository.h"

class SqliteConnection;

class TEngineDatabase {
public:
    explicit TEngineDatabase(SqliteConnection& connection);

    SqliteConnection& connection() { return FConnection; }
    ContentRepository& content() { return FContent; }
    TranslationRepository& translations() { return FTranslations; }
    LanguageRepository& languages() { return FLanguages; }
    OptionRepository& options() { return FOptions; }
    ImageRepository& images() { return FImages; }
    TranslationBasisRepository& translationBasis() { return FTranslationBasis; }

    // Deletes a content row and its translations; run it inside the caller's transaction.
    void deleteContentItem(int id);

private:
    SqliteConnection& FConnection;
    ContentRepository FContent;
    TranslationRepository FTranslations;
    LanguageRepository FLanguages;
    OptionRepository FOptions;
    ImageRepository FImages;
    TranslationBasisRepository FTranslationBasis;
};
