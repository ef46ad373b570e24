/*
 * Checks TLanguageLibrary's fixed table of 42 languages with ids 100 to 510 in steps of ten,
 * lookups by id that fall back to Danish and flag it, the titles and codes of rows, and lookup
 * from code to id in any letter case and back.
 */
#include "languages/language_library.h"

#include <gtest/gtest.h>

TEST(LanguageLibrary, findLanguage_fallsBackToDanishForUnknownIds) {
    struct Case {
        int id;
        const char* title;
        bool notFound;
    };
    // 205 falls between two rows, 520 lies past the last id 510, and 0 and 1 lie before the first,
    // so all four give Danish with the flag set.
    const Case cases[] = {{220, "English", false}, {200, "Danish", false}, {0, "Danish", true},
                          {1, "Danish", true},     {205, "Danish", true},  {520, "Danish", true}};
    TLanguageLibrary library;
    for (const Case& c : cases) {
        const TLanguageItem item(library.findLanguage(c.id));
        EXPECT_EQ(item.Title(), c.title) << c.id;
        // Read after each lookup, so the flag must reflect the latest one.
        EXPECT_EQ(library.languageNotFound(), c.notFound) << c.id;
    }
}

TEST(LanguageLibrary, table_holdsFortyTwoRowsInIdOrder) {
    EXPECT_EQ(TLanguageLibrary::count(), 42);
    for (int i = 0; i < TLanguageLibrary::count(); ++i)
        EXPECT_EQ(TLanguageLibrary::getByIndex(i).id, 100 + 10 * i);
    const TLanguageItem last(TLanguageLibrary::getByIndex(41));
    EXPECT_EQ(last.Title(), "Vietnamese");
    EXPECT_EQ(last.idXXX(), "vi-VN");
}

TEST(LanguageLibrary, fullTitle_joinsTitleAndCountry) {
    EXPECT_EQ(TLanguageItem(TLanguageLibrary::getByIndex(0)).getFullTitle(), "Afrikaans (South Africa)");
    EXPECT_EQ(TLanguageItem(TLanguageLibrary::getByIndex(8)).getFullTitle(),
              "Chinese (Simplified Han,China)");
    EXPECT_EQ(TLanguageItem(TLanguageLibrary::getByIndex(9)).getFullTitle(),
              "Chinese (Traditional Han,Taiwan)");
    EXPECT_EQ(TLanguageItem(TLanguageLibrary::getByIndex(20)).idXXX(), "in-ID");
    const TLanguageItem made(7, "xx-YY", "Made");
    // A row without a country still gets the empty parentheses.
    EXPECT_EQ(made.getFullTitle(), "Made ()");
}

TEST(LanguageLibrary, codes_leadToIdsInAnyLetterCaseAndBack) {
    EXPECT_EQ(TLanguageLibrary::idOfCode(u"de-DE"), 260);
    EXPECT_EQ(TLanguageLibrary::idOfCode(u"EN-us"), 220);
    EXPECT_EQ(TLanguageLibrary::idOfCode(u"asa-tz"), 130);
    // Only a full code matches, whatever its letter case: an empty code, a language without its
    // region, a trailing space or an unlisted code all give 0.
    for (const char16_t* unknown : {u"", u"de", u"de-DE ", u"xx-YY"})
        EXPECT_EQ(TLanguageLibrary::idOfCode(unknown), 0) << QString::fromUtf16(unknown).toStdString();
    EXPECT_EQ(TLanguageLibrary::codeOf(260), "de-DE");
    EXPECT_EQ(TLanguageLibrary::codeOf(205), "");
}
