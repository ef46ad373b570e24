#include "markdown/html_block_analysis.h"

#include "markdown/html.h"
#include "markdown/line.h"
#include "markdown/text_chars.h"
#include "markdown/utils.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace markdown {

namespace {

// A tag that opens or closes a block element other than "hr" and is not self-closing: only these move
// the stack of open elements.
struct CountingTag {
    int line;
    QString name;
    bool closing;
};

// "blockquote" and "noscript" are the longest block element names; a name read one character further
// is no block element either.
constexpr qsizetype kLongestBlockName = 10;
const CharSet kBlockInitials(u"abdfhinoptuABDFHINOPTU");

// How the first tag of a line (the "<" after its leading spaces) starts an HTML block.
enum class LineStart { None, WholeLine, Tag };

struct LineInfo {
    TLine* line;
    LineStart start = LineStart::None;
    int startTag = -1;
};

// Comment end for a line whose text after its leading spaces begins with "<!--".
TLine* commentEnd(const std::vector<LineInfo>& lines, const std::vector<int>& nextCommentLine, int index) {
    const TLine* line = lines[index].line;
    const qsizetype start = line->leading();
    const QStringView v = line->value();
    if (!(start + 3 < v.size() && v.at(start + 2) == u'-' && v.at(start + 3) == u'-'))
        return nullptr;
    if (v.indexOf(u"-->", start + 4) >= 0)
        return lines[index].line;
    const int later = nextCommentLine[index + 1];
    return later >= 0 ? lines[later].line : nullptr;
}

// Scope numbers wrap around after 2^32 scopes, skipping 0; lines never outlive one conversion, so an old
// stamp cannot meet its number again.
thread_local HtmlBlockScope* tCurrentScope = nullptr;
thread_local unsigned tScopeCount = 0;
// The ends found by the last analysis outside every scope.
thread_local std::unordered_map<const TLine*, TLine*> tUnscopedEnds;

// Whether the line may start an HTML block: a comment, or a tag whose name starts like a block element's.
// Lines of inline tags ("<kbd>") are common and can start nothing.
bool mayStartBlock(const TLine* line) {
    const qsizetype at = line->leading();
    if (line->isEmpty() || line->charAt(at) != u'<')
        return false;
    const QChar next = line->charAt(at + 1);
    return next == u'!' || kBlockInitials.has(next) ||
           (next == u'/' && kBlockInitials.has(line->charAt(at + 2)));
}

} // namespace

HtmlBlockScope::HtmlBlockScope() : FOuter(tCurrentScope) {
    if (++tScopeCount == 0)
        ++tScopeCount;
    FNumber = tScopeCount;
    tCurrentScope = this;
}

HtmlBlockScope::~HtmlBlockScope() {
    tCurrentScope = FOuter;
}

unsigned HtmlBlockScope::current() {
    return tCurrentScope ? tCurrentScope->FNumber : 0;
}

TLine* HtmlBlockScope::endOf(const TLine* line) {
    const Ends* ends = tCurrentScope ? tCurrentScope->FEnds.get() : &tUnscopedEnds;
    if (!ends)
        return nullptr;
    const auto it = ends->find(line);
    return it == ends->end() ? nullptr : it->second;
}

void analyseHtmlBlocks(TLine* first) {
    const unsigned scope = HtmlBlockScope::current();
    if (tCurrentScope && !tCurrentScope->FEnds)
        tCurrentScope->FEnds = std::make_unique<HtmlBlockScope::Ends>();
    auto& ends = tCurrentScope ? *tCurrentScope->FEnds : tUnscopedEnds;
    if (!tCurrentScope)
        ends.clear();
    // Most chains have no line that may start a block; they need no tag scan at all.
    bool candidates = false;
    for (TLine* line = first; line; line = line->next()) {
        line->setHtmlBlockScope(scope);
        candidates = candidates || mayStartBlock(line);
    }
    if (!candidates)
        return;
    std::vector<LineInfo> lines;
    std::vector<CountingTag> tags;
    for (TLine* line = first; line; line = line->next()) {
        LineInfo info{line};
        const QStringView v = line->value();
        const qsizetype n = v.size();
        TagScanMemo memo;
        for (qsizetype pos = v.indexOf(u'<'); pos >= 0 && pos < n; pos = v.indexOf(u'<', pos)) {
            if (pos == n - 1)
                break;
            const qsizetype end = TUtils::tagEnd(v, pos, &memo);
            if (end < 0) {
                ++pos;
                continue;
            }
            // In unsafe mode the tag text begins like the source, so the name is read from there; only a
            // short name with the first letter of a block element can be one, which spares most inline tags
            // the copies.
            QString name;
            const qsizetype nameStart = pos + (v.at(pos + 1) == u'/' ? 2 : 1);
            if (nameStart < end && kBlockInitials.has(v.at(nameStart))) {
                TUtils::getXMLTag(name,
                                  v.mid(pos, std::min<qsizetype>(end + 1 - pos, kLongestBlockName + 3)));
                name = asciiLower(name);
            }
            const bool block = THTML::isHtmlBlockElement(name);
            const bool wholeTag = name == u"hr" || v.at(end - 1) == u'/';
            if (pos == line->leading() && block) {
                info.start = wholeTag ? LineStart::WholeLine : LineStart::Tag;
                info.startTag = wholeTag ? -1 : int(tags.size());
            }
            if (block && !wholeTag)
                tags.push_back({int(lines.size()), name, v.at(pos + 1) == u'/'});
            pos = end + 1;
        }
        lines.push_back(info);
    }

    // Scanning from tag k with the stack [name of k] ends at matchEnd[k], or fails (-1). nextClose[k] is
    // the first closing tag reached from k when every opening tag on the way is matched and skipped.
    const int count = int(tags.size());
    std::vector<int> matchEnd(count, -1);
    std::vector<int> nextClose(count + 1, -1);
    for (int k = count - 1; k >= 0; --k) {
        const int m = nextClose[k + 1];
        matchEnd[k] = (m >= 0 && tags[m].name == tags[k].name) ? m : -1;
        if (tags[k].closing)
            nextClose[k] = k;
        else
            nextClose[k] = matchEnd[k] >= 0 ? nextClose[matchEnd[k] + 1] : -1;
    }

    const int lineCount = int(lines.size());
    std::vector<int> nextCommentLine;
    const auto commentEndsNeeded = [&] {
        if (nextCommentLine.empty()) {
            nextCommentLine.assign(lineCount + 1, -1);
            for (int i = lineCount - 1; i >= 0; --i)
                nextCommentLine[i] = lines[i].line->value().contains(u"-->") ? i : nextCommentLine[i + 1];
        }
        return std::cref(nextCommentLine);
    };

    for (int i = 0; i < lineCount; ++i) {
        TLine* line = lines[i].line;
        // Only a line starting with "<" is asked for its end; an earlier analysis in this scope may have
        // left one for it, which this answer replaces.
        if (line->isEmpty() || line->charAt(line->leading()) != u'<')
            continue;
        TLine* end = nullptr;
        if (line->charAt(line->leading() + 1) == u'!')
            end = commentEnd(lines, commentEndsNeeded(), i);
        if (!end && lines[i].start == LineStart::WholeLine)
            end = line;
        if (!end && lines[i].start == LineStart::Tag) {
            const int close = matchEnd[lines[i].startTag];
            end = close >= 0 ? lines[tags[close].line].line : nullptr;
        }
        if (end)
            ends[line] = end;
        else
            ends.erase(line);
    }
}

} // namespace markdown
