/*
 * Serves the language rows from a compile-time table filled by an included list of exactly count()
 * rows. Lookups by id and by code scan that table in order. findLanguage falls back to a fixed row
 * and records the miss on the library object; the static helpers read that record through a
 * temporary instance of their own.
 */
#include "languages/language_library.h"

#include <array>

namespace {

constexpr std::array<TLanguageInfoItem, TLanguageLibrary::count()> languageTable{{
#include "languages/language_table.inc"
}};

constexpr int danishIndex = 10; // the row an unknown id falls back to

} // namespace

TLanguageItem::TLanguageItem(int sId, const QString& id3, const QString& sTitle)
    : FidLanguage(sId), FidXXX(id3), FTitle(sTitle) {}

TLanguageItem::TLanguageItem(const TLanguageInfoItem& lng)
    : FidLanguage(lng.id), FidXXX(QString::fromUtf16(lng.idFile)), FTitle(QString::fromUtf16(lng.title)),
      Fcountry(QString::fromUtf16(lng.country)) {}

QString TLanguageItem::getFullTitle() const {
    return FTitle + QStringLiteral(" (") + Fcountry + QLatin1Char(')');
}

TLanguageInfoItem TLanguageLibrary::getByIndex(int index) {
    return languageTable[static_cast<size_t>(index)];
}

TLanguageInfoItem TLanguageLibrary::findLanguage(int idLanguage) {
    // The flag starts set and is cleared only on a match, so each call reports its own lookup and
    // not an earlier call's.
    FlanguageNotFound = true;
    TLanguageInfoItem result = languageTable[danishIndex];
    for (const TLanguageInfoItem& row : languageTable)
        if (row.id == idLanguage) {
            FlanguageNotFound = false;
            result = row;
            break;
        }
    return result;
}

bool TLanguageLibrary::isKnownLanguage(int idLanguage) {
    TLanguageLibrary library;
    library.findLanguage(idLanguage);
    return !library.languageNotFound();
}

QString TLanguageLibrary::codeOf(int idLanguage) {
    TLanguageLibrary library;
    const TLanguageInfoItem row = library.findLanguage(idLanguage);
    return library.languageNotFound() ? QString() : QString::fromUtf16(row.idFile);
}

// The first row whose code equals code in any letter case wins: "DE-de" finds the row whose code
// is "de-DE". 0 means no row matched.
int TLanguageLibrary::idOfCode(QStringView code) {
    for (const TLanguageInfoItem& row : languageTable)
        if (code.compare(QStringView(row.idFile), Qt::CaseInsensitive) == 0)
            return row.id;
    return 0;
}
