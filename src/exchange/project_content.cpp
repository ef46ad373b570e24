/*
 * Reads an open project for the exchange by walking the session's tree and database. It lists the
 * items, loads one language's stored translation rows and works out each item's translation state.
 * It also checks whether a language may be exchanged. translationStates takes the map that
 * projectTranslations returns, so callers load the translations first and pass them in. When the
 * basis digests cannot be read, every translated item is reported as Unknown rather than judged
 * against an empty digest map.
 */
#include "exchange/project_content.h"

#include "content/content_session.h"
#include "content/translation_status.h"
#include "languages/language_library.h"
#include "project/translation_basis_repository.h"

#include <QFileInfo>

std::vector<ExchangeItem> projectItems(ContentSession& session) {
    std::vector<ExchangeItem> items;
    for (const TreeItem* item : session.tree().allItems()) {
        const TTreeItemData* data = item->data();
        // Ids of zero or below and the variables folder give no item; the folder only groups the
        // variables listed beside it.
        if (!data || data->id() <= 0 || data->idType() == idTypeVariablesFolder)
            continue;
        items.push_back({data->id(), data->idType() == idTypeVariable, data->title(), data->Value()});
    }
    return items;
}

QHash<int, ItemTranslation> projectTranslations(ContentSession& session, int idLanguage) {
    QHash<int, ItemTranslation> translations;
    for (const TranslationRecord& row : session.database().translations().forLanguage(idLanguage))
        translations.insert(row.idOwner, {row.title, row.value});
    return translations;
}

QHash<int, TranslationState> translationStates(ContentSession& session, int idLanguage,
                                               const QHash<int, ItemTranslation>& translations) {
    TranslationBasisRepository& bases = session.database().translationBasis();
    QHash<int, QString> digests;
    try {
        digests = bases.digests(idLanguage);
    } catch (const DatabaseError&) {
        bases.markUnavailable();
    }
    QHash<int, TranslationState> states;
    for (const TreeItem* node : session.tree().allItems()) {
        const TTreeItemData* data = node->data();
        if (!data || data->id() <= 0)
            continue;
        const auto translation = translations.constFind(data->id());
        // Both title and value need visible text; a translated title with an empty value counts as
        // not translated.
        const bool translated = translation != translations.constEnd() &&
                                hasVisibleText(translation->title) && hasVisibleText(translation->value);
        const auto digest = digests.constFind(data->id());
        states.insert(
            data->id(),
            translated && !bases.isAvailable()
                ? TranslationState::Unknown
                : translationStateOf(translated, digest == digests.constEnd() ? nullptr : &*digest, *data));
    }
    return states;
}

QString projectName(const ContentSession& session) {
    return QFileInfo(session.fileHelper().sourceFilename()).fileName();
}

QString languageProblem(ContentSession& session, int idLanguage) {
    // Checked in order: a known id, not the source language, then membership in the project's
    // languages; the first failing check names the problem.
    if (!TLanguageLibrary::isKnownLanguage(idLanguage))
        return QStringLiteral("unknown language id: %1").arg(idLanguage);
    if (idLanguage == session.idLanguageSource())
        return QStringLiteral("language %1 is the project's source language").arg(idLanguage);
    for (const TLanguageItem& language : session.projectLanguages())
        if (language.idLanguage() == idLanguage)
            return {};
    return QStringLiteral("language %1 is not a language of this project").arg(idLanguage);
}
