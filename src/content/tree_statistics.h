#pragma once
// Counts the documents of the tree, those with a body and those translated, for the status line
// ("English (Source): 10 / 7, German (Translate): 40%"). Made once and kept; the tree is not owned.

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
    // current * 100 / total rounded to the nearest integer, halves to even; 0 for no total.
    static int calcPercent(int total, int current);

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
};
