#pragma once
// Counts the documents of the tree, those with a body and those translated, for the status line
// ("English (Source): 10 / 7, German (Translate): 40%"). Made once and kept; the tree is not owned.

#include "content/translation_status.h"
#include "content/tree_scanner.h"
#include "languages/language_library.h"

#include <memory>

class TTreeStatistics : public TTreeScanner {
public:
    explicit TTreeStatistics(ContentTree& sTree);
    ~TTreeStatistics() override;

    TLanguageLibrary& LanguagesLibrary() { return *FLanguagesLibrary; }

    // Takes the language titles and recounts.
    void updateStatistics(int lngSource, int lngTranslate);
    QString getStatisticsInfo() const;
    // The status bar's text: "English (Source): 10 / 7" and, with a translation language,
    // ", German: 3 of 10 current, 1 outdated, 6 to do".
    QString statusBarText() const;
    // current * 100 / total rounded to the nearest integer, halves to even; 0 for no total. Never
    // 100 while current is short of total (440 of 441 is 99).
    static int calcPercent(int total, int current);
    // The documents by the translation states last read for the translation language.
    const TranslationProgress& translationProgress() const { return FTranslationProgress; }
    // "German: 312 of 400 current, 12 outdated, 76 to do" for the translation language; empty
    // without one.
    QString translationProgressText() const;

    bool isTranslationMode() const { return idLanguageTranslation > 0; }
    int sourceDocsCompleted() const { return FsourceDocsCompleted; }
    int sourceDocsEmpty() const { return FsourceDocsEmpty; }
    int totalDocs() const { return FtotalDocs; }
    int translateDocsCompleted() const { return FtranslateDocsCompleted; }
    int translateDocsEmpty() const { return FtranslateDocsEmpty; }

protected:
    void DoScanNode(TreeItem* node) override;

private:
    void resetCounters();
    QString sourceInfo() const;
    QString languageTitle(int idLanguage, const QString& role);

    std::unique_ptr<TLanguageLibrary> FLanguagesLibrary;
    int FsourceDocsCompleted = 0;
    int FsourceDocsEmpty = 0;
    int FtotalDocs = 0;
    int FtranslateDocsCompleted = 0;
    int FtranslateDocsEmpty = 0;
    int idLanguageSource = 0;
    int idLanguageTranslation = 0;
    QString lngSourceTitle;
    QString lngTranslateTitle;
    QString lngTranslateName;
    TranslationProgress FTranslationProgress;
};
