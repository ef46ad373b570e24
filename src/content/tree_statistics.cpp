/*
 * Gathers document counts for the status texts. updateStatistics resolves the language titles
 * through its own language library, clears the counters, and then walks the tree, where each
 * document item adds to the source, translation and progress counts. The text methods only read
 * those counts, so they reflect the tree as it was at the last update.
 */
#include "content/tree_statistics.h"

#include "settings/text_utils.h"

#include <algorithm>

TTreeStatistics::TTreeStatistics(ContentTree& sTree)
    : TTreeScanner(sTree), FLanguagesLibrary(std::make_unique<TLanguageLibrary>()) {}

TTreeStatistics::~TTreeStatistics() = default;

QString TTreeStatistics::languageTitle(int idLanguage, const QString& role) {
    const TLanguageInfoItem language = FLanguagesLibrary->findLanguage(idLanguage);
    // An unknown language id falls back to the bare role, so the text is "Source" instead of
    // "English (Source)".
    if (FLanguagesLibrary->languageNotFound())
        return role;
    return QString::fromUtf16(language.title) + QStringLiteral(" (") + role + QLatin1Char(')');
}

void TTreeStatistics::updateStatistics(int lngSource, int lngTranslate) {
    idLanguageSource = lngSource;
    idLanguageTranslation = lngTranslate;
    lngSourceTitle = languageTitle(lngSource, QStringLiteral("Source"));
    lngTranslateTitle = languageTitle(lngTranslate, QStringLiteral("Translate"));
    // Looked up again because the progress text wants the title without the role; an unknown id
    // gives "Translation".
    const TLanguageInfoItem language = FLanguagesLibrary->findLanguage(lngTranslate);
    lngTranslateName = FLanguagesLibrary->languageNotFound() ? QStringLiteral("Translation")
                                                             : QString::fromUtf16(language.title);
    resetCounters();
    ScanRootLevel();
}

void TTreeStatistics::resetCounters() {
    FsourceDocsCompleted = 0;
    FsourceDocsEmpty = 0;
    FtotalDocs = 0;
    FtranslateDocsCompleted = 0;
    FtranslateDocsEmpty = 0;
    // Replaced rather than zeroed field by field, and given the translation language, so its text
    // belongs to the current language pair.
    FTranslationProgress = TranslationProgress();
    FTranslationProgress.idLanguage = idLanguageTranslation;
}

void TTreeStatistics::DoScanNode(TreeItem* node) {
    const TTreeItemData* data = node->data();
    // Only documents count; variables, the variables folder and items without data are skipped.
    if (!data || data->idType() != idTypeDocument)
        return;
    ++FtotalDocs;
    if (data->isEmptySource())
        ++FsourceDocsEmpty;
    else
        ++FsourceDocsCompleted;
    FTranslationProgress.add(*data);
    if (data->translated())
        ++FtranslateDocsCompleted;
    else
        ++FtranslateDocsEmpty;
}

int TTreeStatistics::calcPercent(int total, int current) {
    if (total == 0)
        return 0;
    // Example: 440 of 441 gives 99.77, which rounds to 100 and is then capped at 99 because
    // current is short of total; 441 of 441 stays 100.
    const int percent = roundHalfEven(static_cast<double>(current) * 100.0 / total);
    return current < total ? std::min(percent, 99) : percent;
}

QString TTreeStatistics::translationProgressText() const {
    return isTranslationMode() ? FTranslationProgress.text(lngTranslateName) : QString();
}

QString TTreeStatistics::sourceInfo() const {
    return lngSourceTitle + QStringLiteral(": ") + QString::number(FtotalDocs) + QStringLiteral(" / ") +
           QString::number(FsourceDocsCompleted);
}

QString TTreeStatistics::statusBarText() const {
    return isTranslationMode() ? sourceInfo() + QStringLiteral(", ") + translationProgressText()
                               : sourceInfo();
}

QString TTreeStatistics::getStatisticsInfo() const {
    QString text = sourceInfo();
    if (isTranslationMode())
        text += QStringLiteral(", ") + lngTranslateTitle + QStringLiteral(": ") +
                QString::number(calcPercent(FtotalDocs, FtranslateDocsCompleted)) + QLatin1Char('%');
    return text;
}
