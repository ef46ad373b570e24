// Finds, for the lines of a chain, the HTML block or comment that starts on each and the line where that
// block ends. One pass over the chain answers what would otherwise be a scan to the end of the text per
// line, so a text of many unclosed "<div>" lines stays linear.
#pragma once

namespace markdown {

class TLine;

// A stretch of work (one block builder call, one list split) during which the lines being classified
// change only by splitting off the front of their chain. The analysis runs lazily, at most once per scope
// and chain, from the first line that needs it to the end of the chain: most chains start no line with
// "<" and never need it. Scopes nest and restore the outer one; per thread, as processors may run on
// several threads.
class HtmlBlockScope {
public:
    HtmlBlockScope();
    ~HtmlBlockScope();
    HtmlBlockScope(const HtmlBlockScope&) = delete;
    HtmlBlockScope& operator=(const HtmlBlockScope&) = delete;

    // The active scope's number, or 0 outside every scope (then each question analyses afresh).
    static unsigned current();

private:
    unsigned FPrevious;
};

// Sets the HTML block end of `from` and of every line after it, stamped with `scope`. The answer for a
// line depends only on that line and the lines after it.
void analyseHtmlBlocks(TLine* from, unsigned scope);

} // namespace markdown
