// The block builder of the Daring Fireball processor: groups the lines of a block into typed child blocks.
#include "markdown/arena.h"
#include "markdown/block.h"
#include "markdown/daring_fireball.h"
#include "markdown/emitter.h"
#include "markdown/html_block_analysis.h"
#include "markdown/pipe_table.h"
#include "markdown/utils.h"

namespace markdown {

namespace {

bool endsText(TLineType type, bool listMode, bool extended) {
    switch (type) {
    case ltOLIST:
    case ltULIST:
        return listMode || extended;
    case ltCODE:
    case ltFENCED_CODE:
        return extended;
    case ltHEADLINE:
    case ltHEADLINE1:
    case ltHEADLINE2:
    case ltBQUOTE:
    case ltHR:
    case ltXML:
        return true;
    default:
        return false;
    }
}

// Lists and quotes run on through empty lines until a line at column 0 of another kind follows one.
bool endsContainer(TLine* line, TLineType kind, const TConfiguration& config) {
    return !line->isEmpty() && line->prevEmpty() && line->leading() == 0 && line->getLineType(config) != kind;
}

} // namespace

void TMarkdownDaringFireball::buildBlocks(TArena& arena, TBlock* root, bool listMode, int depth,
                                          QString* out) {
    const TConfiguration& config = *FConfig;
    if (listMode) {
        root->stripListMarkers(config);
        if (FuseExtensions && root->lines()) {
            const HtmlBlockScope scope;
            if (root->lines()->getLineType(config) != ltCODE)
                root->setId(root->lines()->stripID(arena));
        }
    }
    const HtmlBlockScope scope;
    const auto upTo = [root, &arena](TLine* stop) { return root->splitOffBefore(arena, stop); };
    const auto splitOff = [root, &arena](TLine* last) { return root->splitOff(arena, last); };
    // The lines before `line` (empty ones, as only they can precede a block's first line) become a block.
    const auto splitOffBefore = [root, &arena](TLine* line) {
        if (line != root->lines())
            root->splitOffBefore(arena, line);
    };

    const TArena::BlockMark written = arena.blockMark();
    const auto forgetWritten = [root, &arena, written] {
        root->clearBlocks();
        arena.rewindBlocks(written);
    };
    const auto writeFinished = [&] {
        if (!out)
            return;
        for (TBlock* block = root->blocks(); block; block = block->next()) {
            // Each step makes its block last, after the empty lines before it.
            if (block == root->blockTail())
                Femitter->markNextBlock(FBlockLine);
            Femitter->emit(*out, block);
        }
        forgetWritten();
        if (root->lines())
            arena.releaseLinesBefore(root->lines());
    };

    TLine* line = root->lines();
    while (line && line->isEmpty())
        line = line->next();
    while (line) {
        writeFinished();
        const TLineType type = line->getLineType(config);
        if (out && type != ltEMPTY)
            FBlockLine = sourceLineOf(line);
        if (type == ltOTHER && FuseExtensions && startsPipeTable(*line)) {
            // Only empty lines can precede the current line here.
            root->trimLeadingEmptyLines();
            splitOff(pipeTableEnd(line, config))->setType(btTABLE);
            root->trimLeadingEmptyLines();
            line = root->lines();
            continue;
        }
        switch (type) {
        case ltOTHER: {
            const bool wasEmpty = line->prevEmpty();
            line = line->next();
            while (line && !line->isEmpty() &&
                   !endsText(line->getLineType(config), listMode, FuseExtensions) &&
                   !(FuseExtensions && startsPipeTable(*line)))
                line = line->next();
            if (line && !line->isEmpty()) {
                upTo(line)->setType(listMode && !wasEmpty ? btNONE : btPARAGRAPH);
            } else {
                const TBlockType blockType = listMode && !line && !wasEmpty ? btNONE : btPARAGRAPH;
                root->trimLeadingEmptyLines();
                upTo(line)->setType(blockType);
            }
            line = root->lines();
            break;
        }
        case ltHEADLINE:
        case ltHEADLINE1:
        case ltHEADLINE2: {
            splitOffBefore(line);
            if (type != ltHEADLINE)
                line->next()->setEmpty();
            TBlock* headline = splitOff(line);
            headline->setType(btHEADLINE);
            if (type != ltHEADLINE)
                headline->setHlDepth(type == ltHEADLINE1 ? 1 : 2);
            if (FuseExtensions)
                headline->setId(line->stripID(arena));
            headline->parseHeadlineText();
            root->trimLeadingEmptyLines();
            line = root->lines();
            break;
        }
        case ltCODE: {
            while (line && (line->isEmpty() || line->leading() > 3))
                line = line->next();
            TBlock* code = upTo(line);
            code->setType(btCODE);
            code->trimEmptyLines();
            break;
        }
        case ltULIST:
        case ltOLIST: {
            line = line->next();
            while (line && !endsContainer(line, type, config))
                line = line->next();
            TBlock* list = upTo(line);
            list->lines()->setPrevEmpty(false);
            list->trimEmptyLines();
            list->lines()->setPrevEmpty(false);
            if (depth >= kMaxBlockNesting) {
                list->setType(btPARAGRAPH);
                break;
            }
            list->setType(type == ltOLIST ? btORDERED_LIST : btUNORDERED_LIST);
            if (out) {
                writeListItems(arena, list, depth, *out);
                forgetWritten();
                break;
            }
            splitListItems(arena, list);
            for (TBlock* item = list->blocks(); item; item = item->next())
                buildBlocks(arena, item, true, depth + 1);
            list->widenListParagraphs();
            break;
        }
        case ltBQUOTE: {
            line = line->next();
            while (line && !endsContainer(line, ltBQUOTE, config))
                line = line->next();
            TBlock* quote = upTo(line);
            quote->trimEmptyLines();
            if (depth >= kMaxBlockNesting) {
                quote->setType(btPARAGRAPH);
            } else {
                quote->setType(btBLOCKQUOTE);
                quote->stripQuoteMarkers();
                buildBlocks(arena, quote, false, depth + 1);
            }
            line = root->lines();
            break;
        }
        case ltHR:
            splitOffBefore(line);
            splitOff(line)->setType(btRULER);
            root->trimLeadingEmptyLines();
            line = root->lines();
            break;
        case ltXML:
            splitOffBefore(line);
            splitOff(line->xmlEndLine())->setType(btXML);
            root->trimLeadingEmptyLines();
            line = root->lines();
            break;
        case ltFENCED_CODE: {
            // The empty lines before the opening fence go first, so the fence is the block's first line.
            splitOffBefore(line);
            line = line->next();
            while (line && line->getLineType(config) != ltFENCED_CODE)
                line = line->next();
            if (line)
                line = line->next();
            TBlock* code = upTo(line);
            code->setType(btFENCED_CODE);
            code->setMeta(TUtils::getMetaFromFence(code->lines()->value()));
            code->lines()->setEmpty();
            if (code->lineTail()->getLineType(config) == ltFENCED_CODE)
                code->lineTail()->setEmpty();
            code->trimEmptyLines();
            break;
        }
        case ltEMPTY:
            line = line->next();
            break;
        }
    }
    writeFinished();
}

// A list at the top level is written item by item, and each item's blocks are made again for the next:
// a text of a million list lines then never holds a million items. Whether the list is loose may show
// only in a later item; until then the items are written tight and the places of their texts are kept,
// to put the paragraph tags in at once if it does.
void TMarkdownDaringFireball::writeListItems(TArena& arena, TBlock* list, int depth, QString& out) {
    const TArena::BlockMark written = arena.blockMark();
    const qsizetype listStart = out.size();
    Femitter->openList(out, list);
    TEmitter::markOpeningTag(out, listStart, FBlockLine);
    bool loose = false;
    // The items are split as splitListItems splits them, within one scope for the whole list.
    const HtmlBlockScope scope;
    while (TLine* first = list->lines()) {
        TLine* last = first;
        for (TLine* line = first->next(); line; last = line, line = line->next()) {
            const TLineType type = line->getLineType(*FConfig);
            if (type == ltOLIST || type == ltULIST)
                break;
        }
        const int itemLine = sourceLineOf(first);
        TBlock* item = list->splitOff(arena, last);
        item->setType(btLIST_ITEM);
        buildBlocks(arena, item, true, depth + 1);
        if (!loose && item->hasParagraphChild()) {
            loose = true;
            Femitter->insertParagraphTags(out, FListTexts);
        }
        if (loose)
            item->makeTextsParagraphs();
        Femitter->markNextBlock(itemLine);
        Femitter->emit(out, item, loose ? nullptr : &FListTexts);
        list->clearBlocks();
        arena.rewindBlocks(written);
        if (list->lines())
            arena.releaseLinesBefore(list->lines());
    }
    Femitter->closeList(out, list);
    FListTexts.clear();
}

void TMarkdownDaringFireball::splitListItems(TArena& arena, TBlock* list) {
    const HtmlBlockScope scope;
    TLine* previous = list->lines();
    for (TLine* line = previous->next(); line; previous = line, line = line->next()) {
        const TLineType type = line->getLineType(*FConfig);
        if (type == ltOLIST || type == ltULIST)
            list->splitOff(arena, previous)->setType(btLIST_ITEM);
    }
    if (list->lines())
        list->splitOff(arena, list->lineTail())->setType(btLIST_ITEM);
}

} // namespace markdown
