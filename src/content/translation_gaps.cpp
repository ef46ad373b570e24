/*
 * Counts, per project language, the topics and variables lacking a complete translation by reading
 * the translation rows directly rather than the tree's translated flags. For each language it
 * builds a map from owner id to completeness, then walks the tree items and counts those the map
 * does not mark complete. Languages with nothing missing are dropped from the result.
 */
#include "content/translation_gaps.h"

#include "content/content_tree.h"
#include "content/project_languages.h"
#include "content/translation_scanner.h"
#include "project/engine_database.h"

#include <QHash>
#include <QSet>

namespace {

QString counted(int count, const QString& one, const QString& many) {
    // A count of 1 gives "1 topic"; a count of 3 gives "3 topics".
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace

QString TranslationGap::text() const {
    QStringList parts;
    if (topics > 0)
        parts << counted(topics, QStringLiteral("topic"), QStringLiteral("topics"));
    if (variables > 0)
        parts << counted(variables, QStringLiteral("variable"), QStringLiteral("variables"));
    return languageTitle + QStringLiteral(": ") + parts.join(QStringLiteral(" and ")) +
           QStringLiteral(" not translated");
}

std::vector<TranslationGap> translationGaps(const ContentTree& tree, TEngineDatabase& db) {
    std::vector<TranslationGap> gaps;
    QSet<int> seen;
    for (const TLanguageItem& language : readLanguages(db.languages())) {
        // Older files may list a language twice.
        if (seen.contains(language.idLanguage()))
            continue;
        seen.insert(language.idLanguage());
        // As in the tree's marks, the last row of an item decides.
        QHash<int, bool> complete;
        for (const TranslationRecord& row : db.translations().forLanguage(language.idLanguage()))
            if (row.idType == idTypeDocument || row.idType == idTypeVariable)
                complete.insert(row.idOwner, isCompleteTranslation(row));
        TranslationGap gap{language.idLanguage(), language.getFullTitle()};
        for (const TreeItem* node : tree.allItems()) {
            const TTreeItemData* item = node->data();
            // An item with no row in this language defaults to incomplete and is counted; items
            // without data are skipped.
            if (!item || complete.value(item->id(), false))
                continue;
            // Items of any other type are neither complete nor counted.
            if (item->idType() == idTypeDocument)
                ++gap.topics;
            else if (item->idType() == idTypeVariable)
                ++gap.variables;
        }
        if (gap.topics > 0 || gap.variables > 0)
            gaps.push_back(gap);
    }
    return gaps;
}
