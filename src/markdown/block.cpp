#include "markdown/block.h"

#include "markdown/html_block_analysis.h"

#include <algorithm>

namespace markdown {

TBlock::~TBlock() {
    // Siblings can be many (one per paragraph); free them in a loop, not by recursion.
    std::unique_ptr<TBlock> next = std::move(FNext);
    while (next)
        next = std::move(next->FNext);
}

void TBlock::addLine(std::unique_ptr<TLine> line) {
    TLine* added = line.get();
    if (FLineTail) {
        FLineTail->FNextEmpty = added->FIsEmpty;
        added->FPrevEmpty = FLineTail->FIsEmpty;
        added->FPrevious = FLineTail;
        FLineTail->FNext = std::move(line);
    } else {
        FLines = std::move(line);
    }
    FLineTail = added;
}

void TBlock::deleteLine(TLine* line) {
    TLine* previous = line->FPrevious;
    std::unique_ptr<TLine>& holder = previous ? previous->FNext : FLines;
    std::unique_ptr<TLine> doomed = std::move(holder);
    holder = std::move(doomed->FNext);
    if (holder)
        holder->FPrevious = previous;
    if (FLineTail == line)
        FLineTail = previous;
}

void TBlock::trimLeadingEmptyLines() {
    while (FLines && FLines->isEmpty())
        deleteLine(FLines.get());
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

TBlock* TBlock::splitOff(TLine* line) {
    auto block = std::make_unique<TBlock>();
    block->FLines = std::move(FLines);
    block->FLineTail = line;
    FLines = std::move(line->FNext);
    if (FLines)
        FLines->FPrevious = nullptr;
    else
        FLineTail = nullptr;
    TBlock* added = block.get();
    if (FBlockTail)
        FBlockTail->FNext = std::move(block);
    else
        FBlocks = std::move(block);
    FBlockTail = added;
    return added;
}

void TBlock::stripListMarkers(const TConfiguration& configuration) {
    const HtmlBlockScope scope;
    for (TLine* line = FLines.get(); line; line = line->next()) {
        if (line->isEmpty())
            continue;
        // Removing from the front of an unshared string only moves its start, so deep nesting does not
        // copy every line once per level.
        QString& value = line->FValue;
        switch (line->getLineType(configuration)) {
        case ltULIST:
            value.remove(0, line->leading() + 2);
            break;
        case ltOLIST:
            value.remove(0, value.indexOf(u'.') + 2);
            break;
        default:
            value.remove(0, std::min<qsizetype>(line->leading(), 4));
        }
        line->InitLeading();
    }
}

void TBlock::stripQuoteMarkers() {
    for (TLine* line = FLines.get(); line; line = line->next()) {
        if (line->isEmpty() || line->charAt(line->leading()) != u'>')
            continue;
        QString& value = line->FValue;
        qsizetype cut = line->leading() + 1;
        if (cut < value.size() && value.at(cut) == u' ')
            ++cut;
        value.remove(0, cut);
        line->InitLeading();
    }
}

void TBlock::parseHeadlineText() {
    if (FHlDepth > 0)
        return;
    TLine* line = FLines.get();
    const QString& v = line->value();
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
    for (TBlock* item = FBlocks.get(); item && !hasParagraph; item = item->next())
        for (TBlock* child = item->blocks(); child && !hasParagraph; child = child->next())
            hasParagraph = child->type_() == btPARAGRAPH;
    if (!hasParagraph)
        return;
    for (TBlock* item = FBlocks.get(); item; item = item->next())
        for (TBlock* child = item->blocks(); child; child = child->next())
            if (child->type_() == btNONE)
                child->setType(btPARAGRAPH);
}

} // namespace markdown
