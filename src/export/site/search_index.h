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
        friend bool operator==(const TermKey& key, const std::u16string& term) { return key.text == term; }
        friend bool operator==(const std::u16string& term, const TermKey& key) { return key.text == term; }
    };
    // Quick for the short words that are most terms; the map's prime bucket counts use every bit.
    static size_t hashOf(std::u16string_view term) {
        uint64_t hash = 0xcbf29ce484222325u;
        for (const char16_t unit : term)
            hash = (hash ^ unit) * 0x100000001b3u;
        return static_cast<size_t>(hash ^ (hash >> 32));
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
