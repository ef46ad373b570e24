// Writes the block tree as HTML. Owns the link reference definitions, which, like the emitter's own
// extended-profile flag, live as long as the processor and so carry over from one conversion to the next.
// Its `emit` clashes with the Qt keyword macro, so this header is private to the library (QT_NO_EMIT).
#pragma once

#include "markdown/link_ref.h"

#include <QSet>
#include <QString>
#include <memory>
#include <unordered_map>

namespace markdown {

class ParagraphMarks;
class TBlock;
class TLine;
class TConfiguration;

class TEmitter {
public:
    explicit TEmitter(TConfiguration& config) : FConfig(config) {}

    // `key` is folded to lower case; an existing definition of the same key is replaced.
    void addLinkRef(const QString& key, std::unique_ptr<TLinkRef> linkRef);
    // Case-insensitive (ASCII) lookup; nullptr when the id is not defined.
    TLinkRef* findLinkRef(const QString& id) const;
    // Cheap pre-check before building an id text: no definition has an id of another length.
    bool mayBeLinkId(qsizetype length) const { return FKeyLengths.contains(length); }

    bool useExtensions() const { return FuseExtensions; }
    void setUseExtensions(bool v) { FuseExtensions = v; }
    const TConfiguration& config() const { return FConfig; }

    // The next block `emit` writes gets the source line mark on its opening tag (0: none).
    void markNextBlock(int line) { FSourceLine = line; }
    // With the number of every line of the text (not owned; nullptr: none), the blocks inside a
    // block are marked with the line of their first text.
    void setSourceLines(const std::unordered_map<const TLine*, int>* lines) { FSourceLines = lines; }
    // Puts data-source-line="line" into the tag that starts at `tagStart` in `out_`, if a tag starts
    // there and line is not 0.
    static void markOpeningTag(QString& out_, qsizetype tagStart, int line);
    // With `textMarks`, the places of the texts among root's children that a loose list would make
    // paragraphs are recorded there.
    void emit(QString& out_, TBlock* root, ParagraphMarks* textMarks = nullptr);
    // The tags around the items of a list written item by item.
    void openList(QString& out_, const TBlock* list);
    void closeList(QString& out_, const TBlock* list);
    // Puts the paragraph tags at the places `marks` holds.
    void insertParagraphTags(QString& out_, ParagraphMarks& marks);
    void emitLines(QString& out_, TBlock* block);
    // Writes the inline Markdown of `s` as HTML.
    void emitSpans(QString& out_, QStringView s) const;

private:
    void emitTextLines(QString& out_, TBlock* block);
    void emitHtmlLines(QString& out_, TBlock* block);
    void emitCodeBlockLines(QString& out_, TBlock* block, bool removeIndent);
    void emitIdAttribute(QString& out_, const TBlock* block);
    // The line of the first text in the block or its first descendant; 0 when not known.
    int firstSourceLine(const TBlock* block) const;

    std::unordered_map<QString, std::unique_ptr<TLinkRef>> linkRefs;
    QSet<qsizetype> FKeyLengths;
    TConfiguration& FConfig;
    bool FuseExtensions = false;
    int FSourceLine = 0;
    const std::unordered_map<const TLine*, int>* FSourceLines = nullptr;
};

} // namespace markdown
