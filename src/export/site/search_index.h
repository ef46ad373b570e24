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
#include <unordered_map>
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
    QByteArray script() const;

    qsizetype pageCount() const { return static_cast<qsizetype>(FEntries.size()); }

private:
    std::vector<QByteArray> FEntries; // of every page added, in order
    // Looked up by views into each page's folded text with the hash its page worked out, so only a
    // new term is copied or hashed here.
    struct TermKey {
        std::u16string_view text;
        size_t hash;
        static bool equal(const TermKey& key, const std::u16string& term) {
            return sameUnits(key.text, term);
        }
        friend bool operator==(const TermKey& key, const std::u16string& term) { return equal(key, term); }
        friend bool operator==(const std::u16string& term, const TermKey& key) { return equal(key, term); }
    };
    // Of the length and the first and last four units (a short term whole): every occurrence of a
    // term is hashed, and going through all its units was a tenth of the cost of preparing a page.
    // Terms that share all three are rare in any language and only cost a comparison.
    static size_t hashOf(std::u16string_view term) {
        const size_t length = term.size();
        uint64_t head = 0;
        uint64_t tail = 0;
        if (length >= 4) {
            std::memcpy(&head, term.data(), sizeof head);
            std::memcpy(&tail, term.data() + length - 4, sizeof tail);
        } else {
            std::memcpy(&head, term.data(), length * sizeof(char16_t));
        }
        uint64_t hash = (head ^ length) * 0x9e3779b97f4a7c15u;
        hash = (hash ^ (hash >> 29) ^ tail) * 0xbf58476d1ce4e5b9u;
        return static_cast<size_t>(hash ^ (hash >> 32));
    }
    // memcmp, not char_traits<char16_t>, which compares one unit at a time.
    static bool sameUnits(std::u16string_view a, std::u16string_view b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
    }
    struct TermHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view term) const { return hashOf(term); }
        size_t operator()(const TermKey& key) const { return key.hash; }
    };
    // The pages of each term, ascending, each once.
    std::unordered_map<std::u16string, std::vector<int>, TermHash, std::equal_to<>> FTerms;
};

// Appends text as a JSON string (quotes included), UTF-8.
void appendJsonString(QByteArray& out, QStringView text);
