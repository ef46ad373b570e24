/*
 * Builds every repository over one shared connection, and deletes a content row together with its
 * translation rows.
 */
#include "project/engine_database.h"

TEngineDatabase::TEngineDatabase(SqliteConnection& connection)
    : FConnection(connection), FContent(connection), FTranslations(connection), FLanguages(connection),
      FOptions(connection), FImages(connection), FTranslationBasis(connection) {}

void TEngineDatabase::deleteContentItem(int id) {
    FContent.remove(id);
    FTranslations.removeForOwner(id);
}
