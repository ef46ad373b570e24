/*
 * Builds the exchange file that hands one language to a translator. After the language passes its
 * check, the stored translations are loaded and each item's state worked out. Items are then
 * walked in tree order, and those the options want are turned into units. The units are written as
 * XLIFF or PO. The result counts the items that gave units and the translatable units among them;
 * on a language problem only the error is set.
 */
#include "exchange/translation_export.h"

#include "content/content_session.h"
#include "exchange/po_format.h"
#include "exchange/project_content.h"
#include "exchange/xliff_format.h"
#include "languages/language_library.h"

namespace {

// An item whose state is unknown (no record of its basis can be read) needs a look as much as an
// outdated one.
bool isWanted(TranslationState state, const ExportOptions& options) {
    // No filter lets every item through. With only onlyOutdated set, Outdated and Unknown pass
    // while Untranslated and Current do not.
    if (!options.onlyUntranslated && !options.onlyOutdated)
        return true;
    if (state == TranslationState::Untranslated)
        return options.onlyUntranslated;
    return options.onlyOutdated && state != TranslationState::Current;
}

} // namespace

ExportResult exportTranslation(ContentSession& session, const ExportOptions& options) {
    ExportResult result;
    result.error = languageProblem(session, options.idLanguage);
    if (!result.error.isEmpty())
        return result;
    const QHash<int, ItemTranslation> translations = projectTranslations(session, options.idLanguage);
    const QHash<int, TranslationState> states = translationStates(session, options.idLanguage, translations);
    std::vector<ExchangeUnit> units;
    for (const ExchangeItem& item : projectItems(session)) {
        // An item without a computed state counts as Untranslated.
        const TranslationState state = states.value(item.id, TranslationState::Untranslated);
        if (!isWanted(state, options))
            continue;
        // Only a translation made from today's source is offered as the target of its units.
        const auto found = translations.constFind(item.id);
        const ItemTranslation* translation =
            found == translations.constEnd() || state != TranslationState::Current ? nullptr : &*found;
        std::vector<ExchangeUnit> itemUnits = exchangeUnits(item, translation);
        // Items that give no units are not counted and add nothing to the file.
        if (itemUnits.empty())
            continue;
        ++result.items;
        for (ExchangeUnit& unit : itemUnits) {
            if (unit.translatable())
                ++result.units;
            units.push_back(std::move(unit));
        }
    }
    const ExchangeHeader header{projectName(session), TLanguageLibrary::codeOf(session.idLanguageSource()),
                                TLanguageLibrary::codeOf(options.idLanguage)};
    result.content =
        options.format == ExchangeFormat::Xliff ? writeXliff(header, units) : writePo(header, units);
    return result;
}
