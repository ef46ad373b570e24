#pragma once
// The fixed table of the 42 languages the program knows. A project stores only language ids;
// every title, country and code shown or written is looked up here.

#include <QString>

// One row of the built-in table.
struct TLanguageInfoItem {
    int id;
    const char16_t* idFile;
    const char16_t* title;
    const char16_t* country;
};

// The object form of one language that lists and windows hold.
class TLanguageItem {
public:
    TLanguageItem() = default;
    TLanguageItem(int sId, const QString& id3, const QString& sTitle);
    explicit TLanguageItem(const TLanguageInfoItem& lng);

    int idLanguage() const { return FidLanguage; }
    const QString& idXXX() const { return FidXXX; }
    const QString& Title() const { return FTitle; }
    const QString& country() const { return Fcountry; }

    // Title + " (" + country + ")".
    QString getFullTitle() const;

private:
    int FidLanguage = 0;
    QString FidXXX;
    QString FTitle;
    QString Fcountry;
};

class TLanguageLibrary {
public:
    static constexpr int count() { return 42; }
    // index must lie in 0..41.
    static TLanguageInfoItem getByIndex(int index);
    // The row with that id; an unknown id gives the Danish row and sets languageNotFound.
    TLanguageInfoItem findLanguage(int idLanguage);
    bool languageNotFound() const { return FlanguageNotFound; }

    // Whether the id names a row of the table.
    static bool isKnownLanguage(int idLanguage);
    // The row's code ("de-DE"), empty for an unknown id; and back, in any letter case, 0 for an
    // unknown code.
    static QString codeOf(int idLanguage);
    static int idOfCode(QStringView code);

private:
    bool FlanguageNotFound = false;
};
