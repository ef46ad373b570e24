#include "export/site/search_index.h"

#include "export/site/search_text.h"

#include <algorithm>

void appendJsonString(QByteArray& out, const QString& text) {
    out += '"';
    qsizetype plainStart = 0;
    const auto flush = [&](qsizetype end) {
        if (end > plainStart)
            out += QStringView(text).mid(plainStart, end - plainStart).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\' && c != 0x2028 && c != 0x2029)
            continue;
        flush(i);
        plainStart = i + 1;
        if (c == u'"')
            out += "\\\"";
        else if (c == u'\\')
            out += "\\\\";
        else if (c == u'\n')
            out += "\\n";
        else
            out += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
    }
    flush(text.size());
    out += '"';
}

SearchIndex::Page SearchIndex::preparePage(const QString& file, const QString& title, const QString& text) {
    Page page{file, title, text, foldForSearch(title + QLatin1Char(' ') + text), {}};
    const std::vector<QStringView> terms = searchTerms(page.folded);
    page.terms.reserve(terms.size());
    for (const QStringView term : terms)
        page.terms.emplace_back(term.utf16() - QStringView(page.folded).utf16(), term.size());
    return page;
}

void SearchIndex::add(Page page) {
    const int number = static_cast<int>(FPages.size());
    for (const auto& [start, length] : page.terms) {
        const std::u16string_view key(QStringView(page.folded).utf16() + start, static_cast<size_t>(length));
        auto found = FTerms.find(key);
        if (found == FTerms.end())
            found = FTerms.emplace(std::u16string(key), std::vector<int>()).first;
        // Pages come in order: a term met before on this page is last in its list.
        if (found->second.empty() || found->second.back() != number)
            found->second.push_back(number);
    }
    // The terms are in the index now; the page keeps only what the script lists.
    page.folded.clear();
    page.terms = {};
    FPages.push_back(std::move(page));
}

QByteArray SearchIndex::script() const {
    QByteArray out = "self.lexiweaveSearchIndex = {\"pages\": [\n";
    for (size_t i = 0; i < FPages.size(); ++i) {
        out += '[';
        appendJsonString(out, FPages[i].file);
        out += ',';
        appendJsonString(out, FPages[i].title);
        out += ',';
        appendJsonString(out, FPages[i].text);
        out += i + 1 < FPages.size() ? "],\n" : "]\n";
    }
    out += "], \"terms\": [\n";
    std::vector<const std::pair<const std::u16string, std::vector<int>>*> terms;
    terms.reserve(FTerms.size());
    for (const auto& entry : FTerms)
        terms.push_back(&entry);
    // By UTF-16 code units, as JavaScript compares strings.
    std::sort(terms.begin(), terms.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (size_t t = 0; t < terms.size(); ++t) {
        appendJsonString(out, QString::fromStdU16String(terms[t]->first));
        out += ",[";
        const std::vector<int>& pages = terms[t]->second;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (p > 0)
                out += ',';
            out += QByteArray::number(pages[p]);
        }
        out += t + 1 < terms.size() ? "],\n" : "]\n";
    }
    out += "]};\n";
    return out;
}
