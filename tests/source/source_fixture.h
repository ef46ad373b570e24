/*
 * Builds a ProjectRows value full of edge cases for the source writer and reader. Topics carry
 * empty, padded and marker-like titles. Their bodies hold lines that start with "@@", CRLF,
 * control characters and trailing whitespace. The tree has duplicate positions, an orphan, an
 * ownership loop and variables. It then adds a language row and a translation of item 3 for each
 * built-in language, extra translations, bases in several states, options, images and sequences.
 * Content is sorted by id and bases by (language, item), so the fixture can be compared with
 * read-back rows as plain vectors.
 */
#pragma once
// A project's rows with every kind of content a text source has to carry: odd texts and titles,
// gaps in positions and ids, a deep tree, rows outside the tree, every built-in language.

#include "languages/language_library.h"
#include "project/project_rows.h"

inline ProjectRows oddProjectRows(const QString& imageFolder) {
    ProjectRows rows;
    // Appends a row and returns a pointer to it; the pointer is valid only until the next
    // push_back can reallocate, so each caller uses it at once.
    const auto topic = [&](int id, int position, int owner, const char* title, const QString& text) {
        ContentRow row;
        row.id = id;
        row.sortPosition = position;
        row.idOwner = owner;
        row.title = QString::fromUtf8(title);
        row.value = text;
        rows.content.push_back(row);
        return &rows.content.back();
    };
    topic(3, 1, 0, "Plain", QStringLiteral("A [link](#doc20) and ![p]({img-id:2})\n\n- item"));
    topic(4, 5, 3, "", QString());
    topic(5, 2, 3, " padded title ", QStringLiteral("\n\nleading and trailing empty lines\n\n"));
    // Each of these lines begins with the block marker, so the writer must mark them to keep them
    // from being read as block headers.
    topic(6, 1, 5, "Deep \"quoted\"", QStringLiteral("@@ topic #1 not a block\n@@@ neither\n@@\\x"));
    topic(7, 1, 6, "size=3 deeper", QStringLiteral("crlf\r\nlines\r\n"));
    // The title starts like an id and holds ">", yet is written unquoted. The body's trailing
    // spaces, tab, blank-looking line and backslashes force the escaped line form.
    topic(8, 3, 0, "#1 Tips > tricks", QStringLiteral("hard break  \nend\t\n   \n\\ back\\slash"));
    // Same sort position as topic 8 under the same root owner, so position alone cannot order
    // them.
    topic(9, 3, 0, "Same position", QStringLiteral("\n"));
    // Owner 99 does not exist, which makes this topic and its child rows outside the tree.
    topic(10, 0, 99, "Orphan", QStringLiteral("owner is gone"));
    topic(11, 1, 10, "Child of orphan", QStringLiteral("x"));
    // Topics 12 and 13 own each other, so neither reaches the root.
    topic(12, 1, 13, "Loop a", QStringLiteral("a"));
    topic(13, 1, 12, "Loop b", QStringLiteral("b"));
    ContentRow* flagged = topic(14, 4, 0, "Flags", QStringLiteral("bell \x07 and \x1b"));
    flagged->idType = 3;
    flagged->idTemplate = 2;
    flagged->skipContent = 1;
    flagged->skipTranslate = 1;
    flagged->isOpen = 1;
    flagged->keywords = QStringLiteral("alpha, beta \"gamma\"");
    const auto variable = [&](int id, int position, const char* name, const char* value) {
        // Variables use owner -1 and idType 1, the same values the reader gives variable blocks.
        ContentRow* row = topic(id, position, -1, name, QString::fromUtf8(value));
        row->idType = 1;
    };
    variable(1, 1, "PROJECT_TITLE", "Odd project");
    variable(2, 2, "PROJECT_DESCR", "");
    variable(20, 7, "MY VAR", "line one\nline two ");
    // The read-back content comes out in id order, so the fixture is sorted the same way for
    // vector equality.
    std::sort(rows.content.begin(), rows.content.end(), [](auto& a, auto& b) { return a.id < b.id; });

    int translation = 1;
    // One language row per built-in language, with id index + 1 and a last field cycling 0, 1, 2;
    // for example, index 4 gives id 5 with 1. Translation ids count up from 1, all owned by item
    // 3.
    for (int index = 0; index < TLanguageLibrary::count(); ++index) {
        const int language = TLanguageLibrary::getByIndex(index).id;
        rows.languages.push_back({index + 1, language, index % 3});
        rows.translations.push_back({translation++,
                                     language,
                                     3,
                                     0,
                                     QStringLiteral("Plain %1").arg(language),
                                     QStringLiteral("Text in %1\r\n@@ x").arg(language),
                                     {}});
    }
    // These extra translations give an empty title and value with only keywords (61), an owner 77
    // that is not in content (62), and owner 0 (63).
    rows.translations.push_back({60, 260, 20, 1, QStringLiteral("MY VAR"), QStringLiteral("Wert"), {}});
    rows.translations.push_back({61, 260, 1, 0, QString(), QString(), QStringLiteral("kw")});
    rows.translations.push_back(
        {62, 240, 77, 0, QStringLiteral("Orphan translation"), QStringLiteral("t"), {}});
    rows.translations.push_back({63, 240, 0, 1, QStringLiteral("Owner zero"), QStringLiteral("z"), {}});

    // Every kind of basis: the source as it is (all but German and French of item 3), an older
    // source, none recorded (French of item 3), one whose translation is gone, one of an orphan
    // translation, and a digest that does not match its copy.
    for (const TranslationRecord& row : rows.translations) {
        const auto owner = std::find_if(rows.content.begin(), rows.content.end(),
                                        [&](const ContentRow& c) { return c.id == row.idOwner; });
        // Owners 77 and 0 match no content row, so 62 and 63 get no basis here, and neither does
        // item 3 in language 240.
        if (owner == rows.content.end() || (row.idOwner == 3 && row.idLanguage == 240))
            continue;
        rows.bases.push_back({row.idLanguage, row.idOwner,
                              TranslationBasisRepository::digestOf(owner->title, owner->value), owner->title,
                              owner->value});
    }
    // Item 3 in language 260 gets an older source with a matching digest, so its translation reads
    // as outdated rather than current.
    for (TranslationBasis& basis : rows.bases)
        if (basis.idItem == 3 && basis.idLanguage == 260) {
            basis.sourceTitle = QStringLiteral("Older title");
            basis.sourceValue = QStringLiteral("older text\r\n@@ with a block line");
            basis.digest = TranslationBasisRepository::digestOf(basis.sourceTitle, basis.sourceValue);
        }
    // Language 260 has no translation of item 77, and this digest text is not the digest of its
    // copy.
    rows.bases.push_back({260, 77, QStringLiteral("not a digest"), QStringLiteral("Gone"), QString()});
    // Pairs with orphan translation 62 (language 240, owner 77).
    rows.bases.push_back({240, 77, TranslationBasisRepository::digestOf("x", "y"), "x", "y"});
    std::sort(rows.bases.begin(), rows.bases.end(), [](const TranslationBasis& a, const TranslationBasis& b) {
        return std::pair{a.idLanguage, a.idItem} < std::pair{b.idLanguage, b.idItem};
    });

    // Option ids skip 3. Option 4 has a key with a space and a text value with quotes and a
    // newline.
    rows.options = {{1, 0, QStringLiteral("defLanguage"), 220, {}},
                    {2, 0, QStringLiteral("idFocused"), 8, {}},
                    {4, 2, QStringLiteral("a key"), 0, QStringLiteral("text \"value\"\nsecond line")},
                    {5, 1, QStringLiteral("flag"), 1, {}}};
    // The first path lies under imageFolder and has a space; its alt text contains '|', which the
    // reader's short form uses as the alt separator. The others test a path outside the folder and
    // an empty path with a padded alt.
    rows.images = {{2, imageFolder + QStringLiteral("/images/pic one.png"),
                    QStringLiteral("A picture | with bar"), QStringLiteral("pic one.png")},
                   {3, QStringLiteral("/elsewhere/logo.PNG"), QString(), QStringLiteral("Custom title")},
                   {5, QString(), QStringLiteral(" spaced alt "), QString()}};
    // The content and images sequences exceed their highest ids (20 and 5), so the gaps must be
    // carried through the source.
    rows.sequences = {{QStringLiteral("content"), 40},
                      {QStringLiteral("images"), 9},
                      {QStringLiteral("languages"), 42},
                      {QStringLiteral("options"), 5},
                      {QStringLiteral("translates"), 63}};
    return rows;
}
