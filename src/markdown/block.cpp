#include "markdown/block.h"

#include "markdown/arena.h"
#include "markdown/html_block_analysis.h"

#include <algorithm>

namespace markdown {

void TBlock::addLine(TLine* line) {
    if (FLineTail) {
        FLineTail->FNextEmpty = line->FIsEmpty;
        line->FPrevEmpty = FLineTail->FIsEmpty;
        line->FPrevious = FLineTail;
        FLineTail->FNext = line;
    } else {
        FLines = line;
    }
    FLineTail = line;
}

void TBlock::deleteLine(TLine* line) {
    TLine* previous = line->FPrevious;
    TLine*& holder = previous ? previous->FNext : FLines;
    holder = line->FNext;
    if (holder)
        holder->FPrevious = previous;
    if (FLineTail == line)
        FLineTail = previous;
}

void TBlock::trimLeadingEmptyLines() {
    while (FLines && FLines->isEmpty())
        deleteLine(FLines);
}

void TBlock::trimTrailingEmptyLines() {
    while (FLineTail && FLineTail->isEmpty())
        deleteLine(FLineTail);
}

void TBlock::trimEmptyLines() {
    if (!FLines)
        return;
    trimTrailingEmptyLines();
    trimLeadingEmptyLines();
}

TBlock* TBlock::splitOff(TArena& arena, TLine* line) {
    TBlock* block = arena.newBlock();
    block->FLines = FLines;
    block->FLineTail = line;
    FLines = line->FNext;
    line->FNext = nullptr;
    if (FLines)
        FLines->FPrevious = nullptr;
    else
        FLineTail = nullptr;
    if (FBlockTail)
        FBlockTail->FNext = block;
    else
        FBlocks = block;
    FBlockTail = block;
    return block;
}

void TBlock::stripListMarkers(const TConfiguration& configuration) {
    const HtmlBlockScope scope;
    for (TLine* line = FLines; line; line = line->next()) {
        if (line->isEmpty())
            continue;
        // Only the start of the line's view moves, so deep nesting copies no line.
        QStringView& value = line->FValue;
        switch (line->getLineType(configuration)) {
        case ltULIST:
            value = value.mid(line->leading() + 2);
            break;
        case ltOLIST:
            value = value.mid(value.indexOf(u'.') + 2);
            break;
        default:
            value = value.mid(std::min<qsizetype>(line->leading(), 4));
        }
        line->InitLeading();
    }
}

void TBlock::stripQuoteMarkers() {
    for (TLine* line = FLines; line; line = line->next()) {
        if (line->isEmpty() || line->charAt(line->leading()) != u'>')
            continue;
        QStringView& value = line->FValue;
        qsizetype cut = line->leading() + 1;
        if (cut < value.size() && value.at(cut) == u' ')
            ++cut;
        value = value.mid(cut);
        line->InitLeading();
    }
}

void TBlock::parseHeadlineText() {
    if (FHlDepth > 0)
        return;
    TLine* line = FLines;
    const QStringView v = line->value();
    qsizetype pos = line->leading();
    int level = 0;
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
        line->setValue(v.mid(pos, end - pos));
        line->setLeading(0);
        line->setTrailing(0);
    }
    FHlDepth = std::min(level, 6);
}

void TBlock::widenListParagraphs() {
    if (FType != btORDERED_LIST && FType != btUNORDERED_LIST)
        return;
    bool hasParagraph = false;
    for (TBlock* item = FBlocks; item && !hasParagraph; item = item->next())
        for (TBlock* child = item->blocks(); child && !hasParagraph; child = child->next())
            hasParagraph = child->type_() == btPARAGRAPH;
    if (!hasParagraph)
        return;
    for (TBlock* item = FBlocks; item; item = item->next())
        for (TBlock* child = item->blocks(); child; child = child->next())
            if (child->type_() == btNONE)
                child->setType(btPARAGRAPH);
}

} // namespace markdown
