// A node of the block tree: a typed run of lines (paragraph, headline, code, HTML) or a container of child
// blocks (quote, list, list item). A block owns its line chain, its first child and its next sibling.
#pragma once

#include "markdown/line.h"

#include <QString>
#include <memory>

namespace markdown {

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
    ~TBlock();
    TBlock(const TBlock&) = delete;
    TBlock& operator=(const TBlock&) = delete;

    void addLine(std::unique_ptr<TLine> line);
    void deleteLine(TLine* line);
    void trimLeadingEmptyLines();
    void trimTrailingEmptyLines();
    void trimEmptyLines();
    // `line` must belong to this block.
    TBlock* splitOff(TLine* line);
    void stripListMarkers(const TConfiguration& configuration);
    void stripQuoteMarkers();
    void parseHeadlineText();
    void widenListParagraphs();
    bool holdsLines() const { return FLines != nullptr; }

    TBlockType type_() const { return FType; }
    void setType(TBlockType type) { FType = type; }
    const QString& id() const { return FId; }
    void setId(const QString& id) { FId = id; }
    TBlock* blocks() const { return FBlocks.get(); }
    TBlock* blockTail() const { return FBlockTail; }
    TLine* lines() const { return FLines.get(); }
    TLine* lineTail() const { return FLineTail; }
    int hlDepth() const { return FHlDepth; }
    void setHlDepth(int depth) { FHlDepth = depth; }
    TBlock* next() const { return FNext.get(); }
    const QString& meta() const { return FMeta; }
    void setMeta(const QString& meta) { FMeta = meta; }

private:
    TBlockType FType = btNONE;
    QString FId;
    std::unique_ptr<TBlock> FBlocks;
    TBlock* FBlockTail = nullptr;
    std::unique_ptr<TLine> FLines;
    TLine* FLineTail = nullptr;
    int FHlDepth = 0;
    std::unique_ptr<TBlock> FNext;
    QString FMeta;
};

} // namespace markdown
