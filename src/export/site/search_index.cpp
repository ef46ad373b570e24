#include "export/site/search_index.h"

#include "export/site/search_text.h"
#include "settings/ascii_run.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace {

// The lower half of a slot of the term table: the term's index plus one.
constexpr uint64_t slotIndexBits = 0xFFFFFFFFu;

// At most the bytes appendJsonString writes for text (exactly, but for characters beyond 16 bits
// and lone surrogates), for a string without room made for it.
qsizetype jsonStringSize(QStringView text) {
    qsizetype size = 2;
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        if (c < 0x80)
            size += c >= 0x20 && c != u'"' && c != u'\\' ? 1 : c == u'"' || c == u'\\' || c == u'\n' ? 2 : 6;
        else if (c < 0x800)
            size += 2;
        else
            size += c == 0x2028 || c == 0x2029 ? 6 : 3;
    }
    return size;
}

} // namespace

void appendJsonString(QByteArray& out, QStringView text) {
    // Encoded straight into the end of out and cut to what was written: sized for the worst case
    // ("\u0001" for a unit) when out has room for it already, else counted first.
    const qsizetype start = out.size();
    const qsizetype worst = 6 * text.size() + 2;
    out.resize(start + (out.capacity() - start >= worst ? worst : jsonStringSize(text)));
    char* const begin = out.data() + start;
    char* at = begin;
    const auto hex = [](unsigned digit) { return "0123456789abcdef"[digit & 0xF]; };
    *at++ = '"';
    const qsizetype size = text.size();
    const char16_t* const units = text.utf16();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\') {
                // Most of a text needs no escape: the run starting here is copied eight units at a
                // time.
                const qsizetype plain = copyAsciiRun<0x20, u'"', u'\\'>(units + i, size - i, at);
                at += plain;
                i += plain - 1;
            } else if (c == u'"' || c == u'\\') {
                *at++ = '\\';
                *at++ = char(c);
            } else if (c == u'\n') {
                *at++ = '\\';
                *at++ = 'n';
            } else {
                *at++ = '\\';
                *at++ = 'u';
                *at++ = '0';
                *at++ = '0';
                *at++ = hex(c >> 4);
                *at++ = hex(c);
            }
        } else if (c < 0x800) {
            *at++ = char(0xC0 | (c >> 6));
            *at++ = char(0x80 | (c & 0x3F));
        } else if (c == 0x2028 || c == 0x2029) { // line ends to a script, though not to JSON
            for (const char digit : {'\\', 'u', '2', '0', '2', c == 0x2028 ? '8' : '9'})
                *at++ = digit;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t code = QChar::surrogateToUcs4(c, units[++i]);
            *at++ = char(0xF0 | (code >> 18));
            *at++ = char(0x80 | ((code >> 12) & 0x3F));
            *at++ = char(0x80 | ((code >> 6) & 0x3F));
            *at++ = char(0x80 | (code & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            *at++ = '?'; // a lone half, as the pages' conversion writes it
        } else {
            *at++ = char(0xE0 | (c >> 12));
            *at++ = char(0x80 | ((c >> 6) & 0x3F));
            *at++ = char(0x80 | (c & 0x3F));
        }
    }
    *at++ = '"';
    out.truncate(start + (at - begin));
}

SearchIndex::Page SearchIndex::preparePage(const QString& file, const QString& title, const QString& text) {
    Page page;
    // Made in a buffer with room for the worst case, kept by the thread from page to page, and
    // copied out at its length: the entry is kept until the index script is made.
    thread_local QByteArray entry;
    entry.resize(0); // keeps the memory
    entry.reserve(6 * (file.size() + title.size() + text.size()) + 16);
    entry += '[';
    appendJsonString(entry, file);
    entry += ',';
    appendJsonString(entry, title);
    entry += ',';
    appendJsonString(entry, text);
    entry += ']';
    page.entry = QByteArray(entry.constData(), entry.size());
    page.folded = foldForSearch(title + QLatin1Char(' ') + text);
    const char16_t* const folded = QStringView(page.folded).utf16();
    thread_local std::vector<QStringView> terms;
    searchTerms(page.folded, terms);
    // Each term once: a page of a few hundred words has few distinct ones, and the index, which
    // adds pages one at a time, then looks up only those. The table of the terms met so far holds
    // their places in page.terms (-1 for none); its size a power of two, twice the terms or more.
    thread_local std::vector<int> seen;
    const size_t tableSize = std::bit_ceil(2 * terms.size() + 2);
    seen.assign(tableSize, -1);
    page.terms.reserve(terms.size());
    for (const QStringView term : terms) {
        const std::u16string_view text(term.utf16(), static_cast<size_t>(term.size()));
        const size_t hash = hashOf(text);
        size_t slot = hash & (tableSize - 1);
        for (; seen[slot] >= 0; slot = (slot + 1) & (tableSize - 1)) {
            const Term& known = page.terms[static_cast<size_t>(seen[slot])];
            if (known.hash == hash &&
                sameUnits(std::u16string_view(folded + known.start, static_cast<size_t>(known.length)), text))
                break;
        }
        if (seen[slot] >= 0)
            continue;
        seen[slot] = static_cast<int>(page.terms.size());
        page.terms.push_back({static_cast<int>(term.utf16() - folded), static_cast<int>(term.size()), hash});
    }
    return page;
}

void SearchIndex::add(Page page) {
    const int number = static_cast<int>(FEntries.size());
    const char16_t* const folded = QStringView(page.folded).utf16();
    for (const Term& term : page.terms)
        termOf(std::u16string_view(folded + term.start, static_cast<size_t>(term.length)), term.hash)
            .pages.push_back(number); // pages come in order, each term once
    // The terms are in the index now; only the page's entry is kept for the script.
    FEntries.push_back(std::move(page.entry));
}

SearchIndex::TermPages& SearchIndex::termOf(std::u16string_view text, size_t hash) {
    if (2 * (FTerms.size() + 1) > FSlots.size())
        growSlots();
    const uint64_t upperHalf = uint64_t(hash) & ~slotIndexBits;
    const size_t mask = FSlots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint64_t entry = FSlots[slot];
        if (entry == 0) {
            FTerms.push_back({std::u16string(text), {}});
            FSlots[slot] = upperHalf | FTerms.size();
            return FTerms.back();
        }
        if ((entry & ~slotIndexBits) == upperHalf) {
            TermPages& known = FTerms[(entry & slotIndexBits) - 1];
            if (sameUnits(known.text, text))
                return known;
        }
    }
}

void SearchIndex::growSlots() {
    FSlots.assign(std::max<size_t>(1024, 2 * FSlots.size()), 0);
    const size_t mask = FSlots.size() - 1;
    for (size_t index = 0; index < FTerms.size(); ++index) {
        const size_t hash = hashOf(FTerms[index].text);
        size_t slot = hash & mask;
        while (FSlots[slot] != 0)
            slot = (slot + 1) & mask;
        FSlots[slot] = (uint64_t(hash) & ~slotIndexBits) | (index + 1);
    }
}

std::vector<QByteArrayView> SearchIndex::script(QByteArray& termList) const {
    // By UTF-16 code units, as JavaScript compares strings. Most terms differ in their first four
    // units, which are packed into a number in order (a shorter term padded with zeros, which no
    // term holds), so that most comparisons look at neither term's text.
    struct Sorted {
        uint64_t prefix;
        const TermPages* term;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(FTerms.size());
    for (const TermPages& term : FTerms) {
        uint64_t prefix = 0;
        for (size_t i = 0; i < 4; ++i)
            prefix = prefix << 16 | (i < term.text.size() ? term.text[i] : 0);
        sorted.push_back({prefix, &term});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : a.term->text < b.term->text;
    });
    std::vector<const TermPages*> sortedTerms;
    sortedTerms.reserve(sorted.size());
    for (const Sorted& entry : sorted)
        sortedTerms.push_back(entry.term);

    // The list of terms, sized once for the worst case, so that every piece is written in place.
    constexpr qsizetype numberSize = 11; // digits of an int and a comma
    qsizetype size = 64;
    for (const auto* term : sortedTerms)
        size += 6 * static_cast<qsizetype>(term->text.size()) + 8 +
                numberSize * static_cast<qsizetype>(term->pages.size());
    termList.clear();
    termList.reserve(size);
    termList += "], \"terms\": [\n";
    for (size_t t = 0; t < sortedTerms.size(); ++t) {
        appendJsonString(termList, QStringView(sortedTerms[t]->text.data(),
                                               static_cast<qsizetype>(sortedTerms[t]->text.size())));
        const std::vector<int>& pages = sortedTerms[t]->pages;
        const qsizetype start = termList.size();
        termList.resize(start + 5 + numberSize * static_cast<qsizetype>(pages.size()));
        char* const begin = termList.data() + start;
        char* const end = termList.data() + termList.size();
        char* at = begin;
        *at++ = ',';
        *at++ = '[';
        for (size_t p = 0; p < pages.size(); ++p) {
            if (p > 0)
                *at++ = ',';
            at = std::to_chars(at, end, pages[p]).ptr;
        }
        *at++ = ']';
        if (t + 1 < sortedTerms.size())
            *at++ = ',';
        *at++ = '\n';
        termList.truncate(start + (at - begin));
    }
    termList += "]};\n";

    static constexpr QByteArrayView head = "self.lexiweaveSearchIndex = {\"pages\": [\n";
    std::vector<QByteArrayView> pieces;
    pieces.reserve(2 * FEntries.size() + 2);
    pieces.push_back(head);
    for (size_t i = 0; i < FEntries.size(); ++i) {
        pieces.push_back(FEntries[i]);
        pieces.push_back(i + 1 < FEntries.size() ? QByteArrayView(",\n") : QByteArrayView("\n"));
    }
    pieces.push_back(termList);
    return pieces;
}
