/*
 * Gathers, for find in project, every tree item's stored source title and text and, optionally,
 * its translation in one language, then lists each match. projectTexts first reads all texts and
 * translations into hashes keyed by id, then walks the tree, so the output follows tree order with
 * each translation right after its source. searchTexts runs textMatches over each stored title and
 * then its text.
 */
#include "app/project_search.h"

#include "content/content_session.h"
#include "languages/language_library.h"

#include <QHash>

namespace {

QString languageTitle(int id) {
    TLanguageLibrary library;
    const TLanguageInfoItem language = library.findLanguage(id);
    // An id the library does not know shows as the number itself.
    return library.languageNotFound() ? QString::number(id) : QString::fromUtf16(language.title);
}

} // namespace

std::vector<SearchedText> projectTexts(ContentSession& session, int idLanguageTranslate) {
    TEngineDatabase& database = session.database();
    QHash<int, std::pair<QString, QString>> sources;
    database.content().forEachText([&](int id, QString&& title, QString&& value) {
        sources.insert(id, {std::move(title), std::move(value)});
    });
    QHash<int, TranslationRecord> translations;
    // An id of 0 or below reads no translations; of several records for one owner, only the first
    // is kept.
    if (idLanguageTranslate > 0)
        for (TranslationRecord& record : database.translations().forLanguage(idLanguageTranslate))
            if (!translations.contains(record.idOwner))
                translations.insert(record.idOwner, std::move(record));

    const QString sourceLanguage = languageTitle(session.idLanguageSource());
    const QString translationLanguage =
        idLanguageTranslate > 0 ? languageTitle(idLanguageTranslate) : QString();
    std::vector<SearchedText> result;
    for (const TreeItem* item : session.tree().allItems()) {
        const TTreeItemData* data = item->data();
        // Items with no data, a non-positive id or no stored text are skipped, and their
        // translations with them.
        if (!data || data->id() <= 0)
            continue;
        const auto source = sources.constFind(data->id());
        if (source == sources.constEnd())
            continue;
        result.push_back({data->id(), false, source->first, sourceLanguage, source->second, source->first});
        const auto translation = translations.constFind(data->id());
        if (translation != translations.constEnd())
            result.push_back({data->id(), true,
                              translation->title.isEmpty() ? source->first : translation->title,
                              translationLanguage, translation->value, translation->title});
    }
    return result;
}

std::vector<ProjectSearchHit> searchTexts(const std::vector<SearchedText>& texts, const QString& what,
                                          QTextDocument::FindFlags flags) {
    std::vector<ProjectSearchHit> result;
    // One scratch document is reused for every text.
    QTextDocument scratch;
    for (const SearchedText& text : texts) {
        for (TextMatch& match : textMatches(scratch, text.storedTitle, what, flags))
            result.push_back({text.id, text.translation, text.title, text.language, true, std::move(match)});
        for (TextMatch& match : textMatches(scratch, text.value, what, flags))
            result.push_back({text.id, text.translation, text.title, text.language, false, std::move(match)});
    }
    return result;
}
