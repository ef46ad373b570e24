// The Daring Fireball dialect: reads the text into lines (collecting link definitions and the profile
// line), builds the block tree and lets the emitter write it. Owns its configuration and emitter; the
// emitter's definitions and extended flag outlive a conversion, the processor's own flag does not.
#pragma once

#include "markdown/configuration.h"
#include "markdown/markdown_processor.h"
#include "markdown/paragraph_marks.h"

#include <memory>
#include <unordered_map>

namespace markdown {

class TArena;
class TBlock;
class TLine;
class TEmitter;

// Quotes and lists nest by recursion in the block builder and the emitter. A quote or list deeper than
// this is kept as a paragraph with its markers as text: no real document nests so deep, and it bounds
// both the stack and the work per line, which every level of nesting reads again.
inline constexpr int kMaxBlockNesting = 32;

class TMarkdownDaringFireball : public TMarkdownProcessor {
public:
    TMarkdownDaringFireball();
    ~TMarkdownDaringFireball() override;

    bool GetUnSafe() const override;
    void SetUnSafe(bool value) override;
    void setExtendedProfile(bool on) override;
    void setMarkSourceLines(bool on) override;
    QString process(const QString& source) override;

    TConfiguration& config() const { return *FConfig; }

private:
    TBlock* readDocumentLines(TArena& arena, QStringView text);
    // Groups root's lines into child blocks. With `out` (the top level), every finished child is written
    // to it at once and its blocks are made again for the next: the tree of the whole text never exists.
    void buildBlocks(TArena& arena, TBlock* root, bool listMode, int depth, QString* out = nullptr);
    void splitListItems(TArena& arena, TBlock* list);
    void writeListItems(TArena& arena, TBlock* list, int depth, QString& out);
    // The number of the text line `line` was read from; 0 when lines are not marked.
    int sourceLineOf(const TLine* line) const;

    // With source lines marked: every line kept, with its number in the text (kept only then, as a
    // line record has no room for it).
    std::unordered_map<const TLine*, int> FLineNumbers;
    // The first line of the top-level block being built, for the emitter to mark when it writes it.
    int FBlockLine = 0;
    bool FMarkSourceLines = false;

    std::unique_ptr<TConfiguration> FConfig;
    std::unique_ptr<TEmitter> Femitter;
    // The places of the texts of the top-level list being written; one buffer for all lists of a text.
    ParagraphMarks FListTexts;
    bool FuseExtensions = false;
    bool FextendedProfile = false;
};

} // namespace markdown
