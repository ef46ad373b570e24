#pragma once
// The search index of one language of a website, built while its pages are written and saved as a
// plain script (no fetch, modules or workers, so it loads from file://) that sets
// self.lexiweaveSearchIndex = {"pages": [[file, title, text], ...], "terms": [term, [page, ...], ...]}.
// Terms are folded and split by search_text.h and sorted by UTF-16 code units, as JavaScript
// compares strings, so the search script finds a prefix by binary search.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SearchIndex {
public:
    // A page's entry with its text folded and split into terms: the costly part of adding a page,
    // which may be done on any thread.
    struct Page {
        QByteArray entry;                                   // [file, title, text] as the script lists it
        QString folded;                                     // title and text folded for search
        std::vector<std::pair<qsizetype, qsizetype>> terms; // start and length of every term in folded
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
    // Looked up by views into each page's folded text, so only a new term is copied.
    struct TermHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view term) const { return std::hash<std::u16string_view>()(term); }
    };
    std::unordered_map<std::u16string, std::vector<int>, TermHash, std::equal_to<>> FTerms; // pages of
                                                                                            // each term,
                                                                                            // ascending,
                                                                                            // each once
};

// Appends text as a JSON string (quotes included), UTF-8.
void appendJsonString(QByteArray& out, QStringView text);
