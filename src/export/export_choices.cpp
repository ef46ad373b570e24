/*
 * Maps the export choices to and from the project's options table, one key per choice. Reading
 * repairs stored values that are out of range; storing writes only the keys whose value differs,
 * so an unchanged dialog leaves the project unmodified.
 */
#include "export/export_choices.h"

#include "project/project_options.h"

namespace {

const QString folderKey = QStringLiteral("exportFolder");
const QString formatKey = QStringLiteral("exportFormat");
const QString styleKey = QStringLiteral("exportStyle");
const QString showAfterKey = QStringLiteral("exportShowAfter");
const QString includeCssKey = QStringLiteral("exportIncludeCss");
const QString languageLinksKey = QStringLiteral("exportLanguageLinks");
const QString followReaderKey = QStringLiteral("exportFollowReaderScheme");

// Any stored number other than Website's reads as SinglePage, including junk and a missing key's
// default of 0.
ExportFormat formatOf(int stored) {
    return stored == static_cast<int>(ExportFormat::Website) ? ExportFormat::Website
                                                             : ExportFormat::SinglePage;
}

// Out-of-range ids fall back to Light: a stored 7 or 0 gives styleLight (1).
int styleOf(int stored) {
    return stored >= styleLight && stored <= styleDark ? stored : styleLight;
}

} // namespace

TExportData readExportChoices(const TProjectOptions& options) {
    TExportData choices;
    choices.setFolderExport(options.readOptionString(folderKey, QString()));
    choices.setFormat(formatOf(options.readOptionInt(formatKey, 0)));
    choices.setExportStyle(styleOf(options.readOptionInt(styleKey, styleLight)));
    // The title comes from the repaired id, so it is never "Unknown".
    choices.setStyleTitle(styleTitle(choices.ExportStyle()));
    choices.setShowAfterExport(options.readOptionInt(showAfterKey, 0) != 0);
    choices.setIncludeCssInHtml(options.readOptionInt(includeCssKey, 0) != 0);
    choices.setAddLanguagesLinks(options.readOptionInt(languageLinksKey, 1) != 0);
    choices.setFollowReaderColorScheme(options.readOptionInt(followReaderKey, 0) != 0);
    return choices;
}

bool storeExportChoices(TProjectOptions& options, const TExportData& choices) {
    // Compares against the repaired values, not the raw stored ones. A stored style 9 reads as 1,
    // so choosing Light writes nothing.
    const TExportData stored = readExportChoices(options);
    bool changed = false;
    if (stored.FolderExport() != choices.FolderExport()) {
        options.updateOptionString(folderKey, choices.FolderExport());
        changed = true;
    }
    // Booleans widen to 0 or 1, so every switch compares and stores as an int. Each key binds by
    // reference to a namespace constant, which outlives the array.
    const std::pair<const QString&, std::pair<int, int>> numbers[] = {
        {formatKey, {static_cast<int>(stored.Format()), static_cast<int>(choices.Format())}},
        {styleKey, {stored.ExportStyle(), choices.ExportStyle()}},
        {showAfterKey, {stored.ShowAfterExport(), choices.ShowAfterExport()}},
        {includeCssKey, {stored.IncludeCssInHtml(), choices.IncludeCssInHtml()}},
        {languageLinksKey, {stored.AddLanguagesLinks(), choices.AddLanguagesLinks()}},
        {followReaderKey, {stored.FollowReaderColorScheme(), choices.FollowReaderColorScheme()}},
    };
    for (const auto& [key, values] : numbers)
        if (values.first != values.second) {
            options.updateOptionInt(key, values.second);
            changed = true;
        }
    return changed;
}
