#include "exchange/translation_export.h"

#include "content/content_session.h"
#include "exchange/po_format.h"
#include "exchange/project_content.h"
#include "exchange/xliff_format.h"

namespace {

bool isUntranslated(const ExchangeItem& item, const ItemTranslation* translation) {
    if (!translation)
        return true;
    if (item.variable)
        return translation->value.trimmed().isEmpty();
    return translation->title.trimmed().isEmpty() || translation->value.trimmed().isEmpty();
}

bool isWanted(const ExchangeItem& item, const ItemTranslation* translation, const ExportOptions& options) {
    if (!options.onlyUntranslated && !options.onlyOutdated)
        return true;
    return options.onlyUntranslated && isUntranslated(item, translation);
}

} // namespace

ExportResult exportTranslation(ContentSession& session, const ExportOptions& options) {
    ExportResult result;
    result.error = languageProblem(session, options.idLanguage);
    if (result.error.isEmpty() && options.onlyOutdated)
        result.error = QStringLiteral("outdated translations cannot be told apart yet");
    if (!result.error.isEmpty())
        return result;
    const QHash<int, ItemTranslation> translations = projectTranslations(session, options.idLanguage);
    std::vector<ExchangeUnit> units;
    for (const ExchangeItem& item : projectItems(session)) {
        const auto found = translations.constFind(item.id);
        const ItemTranslation* translation = found == translations.constEnd() ? nullptr : &*found;
        if (!isWanted(item, translation, options))
            continue;
        std::vector<ExchangeUnit> itemUnits = exchangeUnits(item, translation);
        if (itemUnits.empty())
            continue;
        ++result.items;
        for (ExchangeUnit& unit : itemUnits) {
            if (unit.translatable())
                ++result.units;
            units.push_back(std::move(unit));
        }
    }
    const ExchangeHeader header{projectName(session), languageCode(session.idLanguageSource()),
                                languageCode(options.idLanguage)};
    result.content =
        options.format == ExchangeFormat::Xliff ? writeXliff(header, units) : writePo(header, units);
    return result;
}
