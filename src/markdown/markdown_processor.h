// Entry point of every Markdown conversion: ask CreateDialect for a processor, optionally make it unsafe,
// call process with the whole text and take the HTML fragment. The caller owns the processor.
#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

namespace markdown {

enum TMarkdownProcessorDialect { mdDaringFireball, mdCommonMark };

// Raised for a dialect without an implementation; no processor is created then.
class TMarkdownError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TMarkdownProcessor {
public:
    virtual ~TMarkdownProcessor() = default;

    // Throws TMarkdownError("Unknown Markdown dialect") for any dialect but mdDaringFireball.
    static std::unique_ptr<TMarkdownProcessor> CreateDialect(TMarkdownProcessorDialect dialect);

    virtual bool GetUnSafe() const = 0;
    virtual void SetUnSafe(bool value) = 0;
    // The whole extended profile from the start of every conversion, as if each text began with the
    // profile line: fences, ids, pipe tables and the typographic rules. A profile line in the text still
    // decides for that text. Off by default: the classic output stays as it always was.
    virtual void setExtendedProfile(bool on) = 0;
    // Marks the opening tag of every block with the number of its first line in the text (from 1):
    // data-source-line="N"; inside a quote or list item, the line of the block's first text (for a
    // fenced block there, the line after its fence). Lets a view of the HTML find the part made
    // from a place in the text. Off by default, and then nothing is marked.
    virtual void setMarkSourceLines(bool on) = 0;
    // Converts the complete text into an HTML fragment; never fails on any text.
    virtual QString process(const QString& source) = 0;

    bool UnSafe() const { return GetUnSafe(); }
    void setUnSafe(bool value) { SetUnSafe(value); }
};

} // namespace markdown
