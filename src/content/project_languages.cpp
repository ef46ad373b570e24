#include "content/project_languages.h"

#include "project/engine_database.h"

std::vector<TLanguageItem> readLanguages(TEngineDatabase& db) {
    std::vector<TLanguageItem> languages;
    db.sqlQuery(QStringLiteral("SELECT * FROM languages order by id"));
    SqlQuery& query = db.query();
    if (query.isActive()) {
        TLanguageLibrary library;
        for (query.first(); !query.eof(); query.next()) {
            const int id = query.fieldInt(QStringLiteral("idLanguage"));
            const TLanguageInfoItem language = library.findLanguage(id);
            if (!library.languageNotFound())
                languages.emplace_back(language);
        }
    }
    query.close();
    return languages;
}

void insertLanguageRow(TEngineDatabase& db, int idLanguage) {
    db.sqlExecute(QStringLiteral("INSERT INTO languages (idLanguage) VALUES (") +
                  QString::number(idLanguage) + QLatin1Char(')'));
}

void deleteLanguageRows(TEngineDatabase& db, int idLanguage) {
    db.sqlExecute(QStringLiteral("DELETE FROM languages WHERE idLanguage =") + QString::number(idLanguage));
}
