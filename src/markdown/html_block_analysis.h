// Finds, for every line of a chain, the HTML block or comment that starts on it and the line where that
// block ends. One pass over the chain answers what would otherwise be a scan to the end of the text per
// line, so a text of many unclosed "<div>" lines stays linear.
#pragma once

namespace markdown {

class TLine;

// Sets the HTML block end of `first` and of every line after it. The answer for a line depends only on
// that line and the lines after it, so it stays valid while lines before it are split off or changed.
void analyseHtmlBlocks(TLine* first);

} // namespace markdown
