/*
 * Turns the block tree into HTML in one output string. emit handles one block recursively: it
 * writes the decorator's opening tag for the block type and marks it with a source line. It then
 * either renders the block's own lines or recurses into its children, and finally writes the
 * closing tag. Lines are rendered as inline text, code, raw or sanitised HTML, or pipe tables.
 * Link reference definitions are stored under ASCII lower-cased keys, with a set of key lengths as
 * a quick filter. A source line reaches a tag once through markNextBlock, or from the shared map
 * given to setSourceLines.
 */
#include "markdown/emitter.h"

#include "markdown/block.h"
#include "markdown/configuration.h"
#include "markdown/paragraph_marks.h"
#include "markdown/pipe_table.h"
#include "markdown/safe_html.h"
#include "markdown/span_text.h"
#include "markdown/text_chars.h"
#include "markdown/utils.h"

#include <utility>

namespace markdown {

// Records the folded key's length so mayBeLinkId can reject ids of other lengths before any
// lookup; a repeated key adds no new length to the set.
void TEmitter::addLinkRef(const QString& key, std::unique_ptr<TLinkRef> linkRef) {
    const QString folded = asciiLower(key);
    FKeyLengths.insert(folded.size());
    linkRefs[folded] = std::move(linkRef);
}

// Folds the id the same way addLinkRef folds keys, so "Foo" finds a definition added as "FOO".
TLinkRef* TEmitter::findLinkRef(const QString& id) const {
    const auto it = linkRefs.find(asciiLower(id));
    return it == linkRefs.end() ? nullptr : it->second.get();
}

void TEmitter::emitSpans(QString& out_, QStringView s) const {
    SpanText text(*this, s);
    text.emitSpans(out_, 0, stNONE, 0);
}

// Ends a tag the decorator left open (headline, list item). The id is added only with extensions
// on and a non-empty id, but ">" is always appended.
void TEmitter::emitIdAttribute(QString& out_, const TBlock* block) {
    if (FuseExtensions && !block->id().isEmpty()) {
        out_.append(u" id=\"");
        // A quote in the id must not end the attribute.
        TUtils::appendValue(out_, block->id(), 0, block->id().size());
        out_.append(u'"');
    }
    out_.append(u'>');
}

void TEmitter::openList(QString& out_, const TBlock* list) {
    if (list->type_() == btORDERED_LIST)
        FConfig.decorator().openOrderedList(out_);
    else
        FConfig.decorator().openUnOrderedList(out_);
}

void TEmitter::closeList(QString& out_, const TBlock* list) {
    if (list->type_() == btORDERED_LIST)
        FConfig.decorator().closeOrderedList(out_);
    else
        FConfig.decorator().closeUnOrderedList(out_);
}

// The decorator writes its paragraph tags into scratch strings, so ParagraphMarks can insert the
// same texts at every recorded place. With no marks, nothing is built.
void TEmitter::insertParagraphTags(QString& out_, ParagraphMarks& marks) {
    if (marks.empty())
        return;
    QString open;
    QString close;
    FConfig.decorator().openParagraph(open);
    FConfig.decorator().closeParagraph(close);
    marks.insertTags(out_, open, close);
}

void TEmitter::markOpeningTag(QString& out_, qsizetype tagStart, int line) {
    if (line <= 0 || tagStart + 1 >= out_.size() || out_[tagStart] != u'<')
        return;
    const char16_t first = out_[tagStart + 1].unicode() | 0x20;
    if (first < u'a' || first > u'z')
        return;
    qsizetype nameEnd = tagStart + 2;
    while (nameEnd < out_.size() && out_[nameEnd].unicode() < 0x80 &&
           (isLetterOrDigit(out_[nameEnd]) || out_[nameEnd] == u'-'))
        ++nameEnd;
    out_.insert(nameEnd, QStringLiteral(" data-source-line=\"%1\"").arg(line));
}

// Descends through first children to the first block that holds lines, then looks up its first
// non-empty line in the shared map. The result is 0 when there is no such line or the line is not
// in the map.
int TEmitter::firstSourceLine(const TBlock* block) const {
    while (block && !block->holdsLines())
        block = block->blocks();
    if (!block)
        return 0;
    for (const TLine* line = block->lines(); line; line = line->next()) {
        if (!line->isEmpty()) {
            const auto found = FSourceLines->find(line);
            return found == FSourceLines->end() ? 0 : found->second;
        }
    }
    return 0;
}

void TEmitter::emit(QString& out_, TBlock* root, ParagraphMarks* textMarks) {
    TDecorator& d = FConfig.decorator();
    const bool codeHook = FConfig.codeBlockEmitter() != nullptr;
    // Taken and reset at once, so a mark set by markNextBlock applies to this block only and never
    // to its children.
    int sourceLine = std::exchange(FSourceLine, 0);
    const qsizetype start = out_.size();
    root->trimEmptyLines();
    // A text of a tight list item has no tag of its own to carry the mark.
    if (sourceLine == 0 && FSourceLines && root->type_() != btNONE)
        sourceLine = firstSourceLine(root);
    switch (root->type_()) {
    case btBLOCKQUOTE:
        d.openBlockQuote(out_);
        break;
    // With a code block hook, the hook writes the whole block itself, so neither tag is written
    // here.
    case btCODE:
    case btFENCED_CODE:
        if (!codeHook)
            d.openCodeBlock(out_);
        break;
    case btHEADLINE:
        d.openHeadline(out_, root->hlDepth());
        emitIdAttribute(out_, root);
        break;
    case btLIST_ITEM:
        d.openListItem(out_);
        emitIdAttribute(out_, root);
        break;
    case btORDERED_LIST:
        d.openOrderedList(out_);
        break;
    case btUNORDERED_LIST:
        d.openUnOrderedList(out_);
        break;
    case btPARAGRAPH:
        d.openParagraph(out_);
        break;
    // A ruler has no content and no closing tag, so it is marked and finished here.
    case btRULER:
        d.horizontalRuler(out_);
        markOpeningTag(out_, start, sourceLine);
        return;
    case btNONE:
    case btTABLE:
    case btXML:
        break;
    }
    // Marked before the children are written, so the places of texts recorded below stay true.
    // Tables and HTML blocks write their opening tag with their lines.
    const bool opened = out_.size() > start;
    if (opened)
        markOpeningTag(out_, start, sourceLine);

    if (root->holdsLines()) {
        emitLines(out_, root);
        // Tables and HTML blocks get their mark only after their lines are written, since their
        // first tag only then starts at start.
        if (!opened)
            markOpeningTag(out_, start, sourceLine);
    } else {
        for (TBlock* child = root->blocks(); child; child = child->next()) {
            // Children of type btNONE are bare texts. Their start and end offsets are recorded so
            // a loose list can later wrap them in paragraph tags. The recursive call passes no
            // marks, so only direct children are recorded.
            const bool text = textMarks && child->type_() == btNONE;
            if (text)
                textMarks->add(out_.size());
            emit(out_, child);
            if (text)
                textMarks->add(out_.size());
        }
    }

    switch (root->type_()) {
    case btBLOCKQUOTE:
        d.closeBlockQuote(out_);
        break;
    case btCODE:
    case btFENCED_CODE:
        if (!codeHook)
            d.closeCodeBlock(out_);
        break;
    case btHEADLINE:
        d.closeHeadline(out_, root->hlDepth());
        break;
    case btLIST_ITEM:
        d.closeListItem(out_);
        break;
    case btORDERED_LIST:
        d.closeOrderedList(out_);
        break;
    case btPARAGRAPH:
        d.closeParagraph(out_);
        break;
    case btUNORDERED_LIST:
        d.closeUnOrderedList(out_);
        break;
    case btRULER:
    case btNONE:
    case btTABLE:
    case btXML:
        break;
    }
}

// Indented code drops its indent and fenced code keeps it; any other type is rendered as inline
// text.
void TEmitter::emitLines(QString& out_, TBlock* block) {
    switch (block->type_()) {
    case btCODE:
        emitCodeBlockLines(out_, block, true);
        break;
    case btFENCED_CODE:
        emitCodeBlockLines(out_, block, false);
        break;
    case btXML:
        emitHtmlLines(out_, block);
        break;
    case btTABLE:
        emitPipeTable(out_, block->lines(), *this);
        break;
    default:
        emitTextLines(out_, block);
    }
}

void TEmitter::emitTextLines(QString& out_, TBlock* block) {
    const TLine* first = block->lines();
    if (first && !first->next() && !first->isEmpty() && first->trailing() < 2) {
        // A paragraph of one line is read where it lies: a long one is most of the text, and
        // joining it would copy it once more.
        const QStringView value = first->value();
        emitSpans(out_, value.mid(first->leading(), value.size() - first->trailing() - first->leading()));
        return;
    }
    // Reserves a guess of the joined size: each line's text, six characters for a "<br />", and
    // one per newline of the line's repeat count.
    qsizetype length = 0;
    for (TLine* line = block->lines(); line; line = line->next())
        length += line->value().size() + 6 + line->repeat();
    QString text;
    text.reserve(length);
    for (TLine* line = block->lines(); line; line = line->next()) {
        if (!line->isEmpty()) {
            const qsizetype leading = line->leading();
            const qsizetype trailing = line->trailing();
            const qsizetype end = line->value().size() - trailing;
            text.append(line->value().mid(leading, end - leading));
            // Two or more trailing spaces make a hard line break.
            if (trailing >= 2)
                text.append(u"<br />");
        }
        // Every line but the last ends with a line break; a run of empty lines gives one per line.
        const int breaks = line->next() ? line->repeat() : line->repeat() - 1;
        for (int i = 0; i < breaks; ++i)
            text.append(u'\n');
    }
    emitSpans(out_, text);
}

// Without safe mode, the lines are copied as they are. In safe mode they are first joined, each
// followed by its repeat count of newlines, and the whole text goes through appendSafeHtml at
// once.
void TEmitter::emitHtmlLines(QString& out_, TBlock* block) {
    if (!FConfig.safeMode()) {
        for (TLine* line = block->lines(); line; line = line->next()) {
            out_.append(line->value());
            for (int i = 0; i < line->repeat(); ++i)
                out_.append(u'\n');
        }
        return;
    }
    QString text;
    for (TLine* line = block->lines(); line; line = line->next()) {
        text.append(line->value());
        for (int i = 0; i < line->repeat(); ++i)
            text.append(u'\n');
    }
    appendSafeHtml(out_, text);
}

// Indented code drops up to four leading characters per line, fewer if the line is shorter; fenced
// code keeps all of them. A hook gets the lines as strings, with one empty string per repeat of an
// empty line, plus the fence meta. Without a hook, each non-empty line is escaped through
// appendCode and followed by repeat() newlines.
void TEmitter::emitCodeBlockLines(QString& out_, TBlock* block, bool removeIndent) {
    const qsizetype skip = removeIndent ? 4 : 0;
    if (TBlockEmitter* hook = FConfig.codeBlockEmitter()) {
        QStringList lines;
        for (TLine* line = block->lines(); line; line = line->next()) {
            if (line->isEmpty()) {
                for (int i = 0; i < line->repeat(); ++i)
                    lines.append(QString());
            } else {
                lines.append(line->value().mid(std::min(skip, line->value().size())).toString());
            }
        }
        hook->emitBlock(out_, lines, block->meta().toString());
        return;
    }
    for (TLine* line = block->lines(); line; line = line->next()) {
        if (!line->isEmpty())
            TUtils::appendCode(out_, line->value(), std::min(skip, line->value().size()),
                               line->value().size());
        for (int i = 0; i < line->repeat(); ++i)
            out_.append(u'\n');
    }
}

} // namespace markdown
