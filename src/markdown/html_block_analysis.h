// Finds, for the lines of a chain, the HTML block or comment that starts on each and the line where that
// block ends. One pass over the chain answers what would otherwise be a scan to the end of the text per
// line, so a text of many unclosed "<div>" lines stays linear.
#pragma once

#include <memory>
#include <unordered_map>

namespace markdown {

class TLine;

// A stretch of work (one block builder call, one list split) during which the lines being classified
// change only by splitting off the front of their chain. The analysis runs lazily, at most once per scope
// and chain, from the first line that needs it to the end of the chain: most chains start no line with
// "<" and never need it. Scopes nest and restore the outer one; per thread, as processors may run on
// several threads. A scope keeps the block ends it found, for the few lines that start a block: a field
// in every line record would cost each line 8 bytes.
class HtmlBlockScope {
public:
    HtmlBlockScope();
    ~HtmlBlockScope();
    HtmlBlockScope(const HtmlBlockScope&) = delete;
    HtmlBlockScope& operator=(const HtmlBlockScope&) = delete;

    // The active scope's number, or 0 outside every scope (then each question analyses afresh).
    static unsigned current();
    // The last line of the HTML block starting on `line` as the last analysis of the active scope (or,
    // outside every scope, the last analysis at all) found it; nullptr if none starts there.
    static TLine* endOf(const TLine* line);

private:
    friend void analyseHtmlBlocks(TLine* from);

    using Ends = std::unordered_map<const TLine*, TLine*>;

    HtmlBlockScope* FOuter;
    unsigned FNumber;
    // Made by the first analysis: most scopes never analyse.
    std::unique_ptr<Ends> FEnds;
};

// Finds the HTML block end of `from` and of every line after it and stamps them with the active scope.
// The answer for a line depends only on that line and the lines after it.
void analyseHtmlBlocks(TLine* from);

} // namespace markdown
