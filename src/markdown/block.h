// A node of the block tree: a typed run of lines (paragraph, headline, code, HTML) or a container of child
// blocks (quote, list, list item). The arena owns blocks and lines; a block links its line chain, its
// children and its next sibling.
#pragma once

#include "markdown/line.h"

#include <QStringView>

namespace markdown {

class TArena;
class TConfiguration;

enum TBlockType {
    btNONE,
    btBLOCKQUOTE,
    btCODE,
    btFENCED_CODE,
    btHEADLINE,
    btLIST_ITEM,
    btORDERED_LIST,
    btPARAGRAPH,
    btRULER,
    btTABLE,
    btUNORDERED_LIST,
    btXML
};

class TBlock {
public:
    TBlock() = default;
    TBlock(const TBlock&) = delete;
    TBlock& operator=(const TBlock&) = delete;

    void addLine(TLine* line);
    void trimLeadingEmptyLines();
    void trimTrailingEmptyLines();
    void trimEmptyLines();
    // Moves the lines up to `line`, which must belong to this block, into a new last child made by
    // `arena`.
    TBlock* splitOff(TArena& arena, TLine* line);
    // Moves the lines before `stop` (all lines if it is nullptr) into a new last child made by `arena`;
    // `stop` must belong to this block and not be its first line.
    TBlock* splitOffBefore(TArena& arena, TLine* stop);
    void stripListMarkers(const TConfiguration& configuration);
    void stripQuoteMarkers();
    void parseHeadlineText();
    // A list is loose when any item has a paragraph; then every item's text is a paragraph.
    void widenListParagraphs();
    bool hasParagraphChild() const;
    void makeTextsParagraphs();
    bool holdsLines() const { return FLines != nullptr; }

    TBlockType type_() const { return FType; }
    void setType(TBlockType type) { FType = type; }
    // Id and meta view the text of a line, so they live as long as the conversion.
    QStringView id() const { return FId; }
    void setId(QStringView id) { FId = id; }
    TBlock* blocks() const { return FBlocks; }
    // Forgets the child blocks, once they are written.
    void clearBlocks() { FBlocks = FBlockTail = nullptr; }
    TBlock* blockTail() const { return FBlockTail; }
    TLine* lines() const { return FLines; }
    TLine* lineTail() const { return FLineTail; }
    int hlDepth() const { return FHlDepth; }
    void setHlDepth(int depth) { FHlDepth = depth; }
    TBlock* next() const { return FNext; }
    QStringView meta() const { return FMeta; }
    void setMeta(QStringView meta) { FMeta = meta; }

private:
    TBlockType FType = btNONE;
    int FHlDepth = 0;
    QStringView FId;
    QStringView FMeta;
    TBlock* FBlocks = nullptr;
    TBlock* FBlockTail = nullptr;
    TLine* FLines = nullptr;
    TLine* FLineTail = nullptr;
    TBlock* FNext = nullptr;
};

} // namespace markdown
