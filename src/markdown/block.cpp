/*
 * Keeps a block's forward-linked line chain and its list of child blocks, all made by the arena.
 * It appends lines, trims empty lines at either end, and moves a leading run of lines into a new
 * last child. The marker and headline methods narrow each line's view in place, then recount its
 * leading spaces. The list methods call a list loose by looking for paragraph children in its
 * items.
 */
#include "markdown/block.h"

#include "markdown/arena.h"
#include "markdown/html_block_analysis.h"

#include <algorithm>

namespace markdown {

// Stores in the new line whether the line before it was empty; endsContainer reads this through
// prevEmpty.
void TBlock::addLine(TLine* line) {
    if (FLineTail) {
        line->FPrevEmpty = FLineTail->FIsEmpty;
        FLineTail->FNext = line;
    } else {
        FLines = line;
    }
    FLineTail = line;
}

void TBlock::trimLeadingEmptyLines() {
    while (FLines && FLines->isEmpty())
        FLines = FLines->FNext;
    // When every line was empty, the tail is cleared as well, so it never points at a dropped
    // line.
    if (!FLines)
        FLineTail = nullptr;
}

void TBlock::trimTrailingEmptyLines() {
    if (!FLineTail || !FLineTail->isEmpty())
        return;
    // Lines link forward only: the last line with text is found from the front.
    TLine* last = nullptr;
    for (TLine* line = FLines; line; line = line->FNext)
        if (!line->isEmpty())
            last = line;
    // When no line has text, both ends become null.
    FLineTail = last;
    if (last)
        last->FNext = nullptr;
    else
        FLines = nullptr;
}

void TBlock::trimEmptyLines() {
    if (!FLines)
        return;
    trimTrailingEmptyLines();
    trimLeadingEmptyLines();
}

// The child takes the lines from the first one through `line`, and this block keeps the rest. For
// lines A, B, C split at B, the child holds A and B and this block holds C.
TBlock* TBlock::splitOff(TArena& arena, TLine* line) {
    TBlock* block = arena.newBlock();
    block->FLines = FLines;
    block->FLineTail = line;
    FLines = line->FNext;
    line->FNext = nullptr;
    if (!FLines)
        FLineTail = nullptr;
    if (FBlockTail)
        FBlockTail->FNext = block;
    else
        FBlocks = block;
    FBlockTail = block;
    return block;
}

// For lines A, B, C and stop C, the walk ends at B, so splitOff moves A and B.
TBlock* TBlock::splitOffBefore(TArena& arena, TLine* stop) {
    if (!stop)
        return splitOff(arena, FLineTail);
    TLine* last = FLines;
    while (last->FNext != stop)
        last = last->FNext;
    return splitOff(arena, last);
}

void TBlock::stripListMarkers(const TConfiguration& configuration) {
    const HtmlBlockScope scope;
    for (TLine* line = FLines; line; line = line->next()) {
        if (line->isEmpty())
            continue;
        // Only the start of the line's view moves, so deep nesting copies no line.
        const QStringView value = line->value();
        switch (line->getLineType(configuration)) {
        case ltULIST:
            // Drops the leading spaces, the marker and one space: "  * x" has leading 2 and
            // becomes "x".
            line->setValue(value.mid(line->leading() + 2));
            break;
        case ltOLIST:
            // Cuts after the dot and one space: in "12. x" the dot is at 2, so the text becomes
            // "x".
            line->setValue(value.mid(value.indexOf(u'.') + 2));
            break;
        default:
            // Continuation lines lose at most four spaces of indent.
            line->setValue(value.mid(std::min<qsizetype>(line->leading(), 4)));
        }
        // The view's start moved, so the leading count is read again.
        line->InitLeading();
    }
}

void TBlock::stripQuoteMarkers() {
    for (TLine* line = FLines; line; line = line->next()) {
        if (line->isEmpty() || line->charAt(line->leading()) != u'>')
            continue;
        const QStringView value = line->value();
        // "> x" and ">x" both become "x": the marker goes, and one following space if there is
        // one.
        qsizetype cut = line->leading() + 1;
        if (cut < value.size() && value.at(cut) == u' ')
            ++cut;
        line->setValue(value.mid(cut));
        line->InitLeading();
    }
}

void TBlock::parseHeadlineText() {
    // A depth is already set for underlined headlines (1 or 2), and their text is kept as it is.
    if (FHlDepth > 0)
        return;
    TLine* line = FLines;
    const QStringView v = line->value();
    qsizetype pos = line->leading();
    int level = 0;
    // For "## Title ##" the level is 2 and the text is "Title". A line of only "#" becomes empty.
    while (pos < v.size() && v.at(pos) == u'#') {
        ++level;
        ++pos;
    }
    while (pos < v.size() && v.at(pos) == u' ')
        ++pos;
    if (pos >= v.size()) {
        line->setEmpty();
    } else {
        qsizetype end = v.size() - line->trailing();
        while (end > pos && v.at(end - 1) == u'#')
            --end;
        while (end > pos && v.at(end - 1) == u' ')
            --end;
        // The text starts and ends with no space, so the line has no leading or trailing spaces.
        line->setValue(v.mid(pos, end - pos));
    }
    // Runs of more than six "#" still give level 6.
    FHlDepth = std::min(level, 6);
}

void TBlock::widenListParagraphs() {
    if (FType != btORDERED_LIST && FType != btUNORDERED_LIST)
        return;
    bool hasParagraph = false;
    // The search stops at the first item with a paragraph child.
    for (TBlock* item = FBlocks; item && !hasParagraph; item = item->next())
        hasParagraph = item->hasParagraphChild();
    if (!hasParagraph)
        return;
    for (TBlock* item = FBlocks; item; item = item->next())
        item->makeTextsParagraphs();
}

bool TBlock::hasParagraphChild() const {
    for (const TBlock* child = FBlocks; child; child = child->next())
        if (child->type_() == btPARAGRAPH)
            return true;
    return false;
}

// Only untyped children change, and those hold tight list text.
void TBlock::makeTextsParagraphs() {
    for (TBlock* child = FBlocks; child; child = child->next())
        if (child->type_() == btNONE)
            child->setType(btPARAGRAPH);
}

} // namespace markdown
