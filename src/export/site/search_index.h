#pragma once
// The search index of one language of a website, built while its pages are written and saved as a
// plain script (no fetch, modules or workers, so it loads from file://) that sets
// self.lexiweaveSearchIndex = {"pages": [[file, title, text], ...], "terms": [term, [page, ...], ...]}.
// Terms are folded and split by search_text.h and sorted by UTF-16 code units, as JavaScript
// compares strings, so the search script finds a prefix by binary search.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class SearchIndex {
public:
    // A page's entry with its text folded and split into terms: the costly part of adding a page,
    // which may be done on any thread.
    struct Term {
        int start = 0; // in the page's folded text
        int length = 0;
        size_t hash = 0; // worked out with the page, so that adding it to the index only looks it up
    };
    struct Page {
        QByteArray entry;        // [file, title, text] as the script lists it
        QString folded;          // title and text folded for search
        std::vector<Term> terms; // every distinct term of folded, where it first occurs
    };
    // title and text are plain text (no markup).
    static Page preparePage(const QString& file, const QString& title, const QString& text);

    void add(Page page);
    void add(const QString& file, const QString& title, const QString& text) {
        add(preparePage(file, title, text));
    }
    // The script in the order of the file, to be written as it lies: the pages' entries as the
    // index keeps them, the words between them, and the list of terms, which is made into termList
    // (the pieces point into the index and into termList). An index of thousands of pages is not
    // copied into one more buffer.
    std::vector<QByteArrayView> script(QByteArray& termList) const;

    qsizetype pageCount() const { return static_cast<qsizetype>(FEntries.size()); }

private:
    std::vector<QByteArray> FEntries; // of every page added, in order
    // Four units in one number: terms are read so rather than unit by unit (or by memcpy and
    // memcmp of a length known only at run time, which the compiler makes loops of bytes).
    static uint64_t fourUnits(const char16_t* units) {
        uint64_t four;
        std::memcpy(&four, units, sizeof four);
        return four;
    }
    // Of the length and the first and last four units (a short term whole): every occurrence of a
    // term is hashed, and going through all its units was a tenth of the cost of preparing a page.
    // Terms that share all three are rare in any language and only cost a comparison.
    static size_t hashOf(std::u16string_view term) {
        const size_t length = term.size();
        uint64_t head = 0;
        uint64_t tail = 0;
        if (length >= 4) {
            head = fourUnits(term.data());
            tail = fourUnits(term.data() + length - 4);
        } else {
            for (size_t i = 0; i < length; ++i)
                head |= uint64_t(term[i]) << (16 * i);
        }
        uint64_t hash = (head ^ length) * 0x9e3779b97f4a7c15u;
        hash = (hash ^ (hash >> 29) ^ tail) * 0xbf58476d1ce4e5b9u;
        return static_cast<size_t>(hash ^ (hash >> 32));
    }
    static bool sameUnits(std::u16string_view a, std::u16string_view b) {
        const size_t length = a.size();
        if (length != b.size())
            return false;
        if (length < 4)
            return a == b;
        // Four units at a time, the last four (which may overlap the ones before) at the end.
        for (size_t i = 0; i + 4 < length; i += 4)
            if (fourUnits(a.data() + i) != fourUnits(b.data() + i))
                return false;
        return fourUnits(a.data() + length - 4) == fourUnits(b.data() + length - 4);
    }
    // Every term met, in the order met, with its pages (ascending, each once).
    struct TermPages {
        std::u16string text;
        std::vector<int> pages;
    };
    std::vector<TermPages> FTerms;
    // FTerms by hash, open addressing, a power of two of slots at least twice the terms: a slot
    // holds the upper half of its term's hash and the term's index plus one (0 when empty). Looking
    // up a page's terms reads this flat array where a hash map's nodes cost cache misses, and
    // compares a text only when the halves match. Terms come with their hashes from their pages.
    std::vector<uint64_t> FSlots;
    TermPages& termOf(std::u16string_view text, size_t hash);
    void growSlots();
};

// Appends text as a JSON string (quotes included), UTF-8.
void appendJsonString(QByteArray& out, QStringView text);
