// One line of Markdown input, tabs expanded, in a singly linked chain. Answers the block builder's
// questions about a single line: indentation, emptiness, kind, HTML block extent and trailing id mark.
// A line views its text (a slice of the source, or a text the arena keeps) and owns nothing; a run of
// empty lines is one line with a repeat count, as nothing but the number of such lines tells them apart.
// A text holds about one line record per 4 to 40 characters, so the record is kept at 32 bytes: lengths
// in 32 bits (see kMaxLineLength), no link back (the builder finds a predecessor by walking its block,
// which it reads anyway), and the HTML block ends kept by the HtmlBlockScope that found them.
#pragma once

#include "markdown/char_set.h"

#include <QString>
#include <QStringView>

namespace markdown {

class TArena;
class TConfiguration;

// The longest line, tabs expanded, a line record holds: its lengths take 30 bits. The reader cuts input
// lines at a quarter of it (a tab widens to at most four columns), and every later change of a line only
// shortens it. No real text comes near: such a line is 2 GB of UTF-16.
inline constexpr qsizetype kMaxLineLength = (qsizetype(1) << 30) - 1;
inline constexpr qsizetype kMaxInputLineLength = kMaxLineLength / 4;

// Reads a definition's parts from a line's text: a position and reads that advance it.
class TLineCursor {
public:
    explicit TLineCursor(QStringView text) : FText(text) {}
    bool skipSpaces();
    // The text up to the first character of `chend` (or the line end, if "\n" is in `chend`), with
    // backslashes before escapable characters dropped; empty and the position unchanged without a stop.
    QString readUntil(const CharSet& chend);
    QChar charAt(qsizetype i) const { return i >= 0 && i < FText.size() ? FText.at(i) : QChar(0); }
    qsizetype position() const { return FPosition; }
    void setPosition(qsizetype p) { FPosition = p; }
    qsizetype size() const { return FText.size(); }

private:
    QStringView FText;
    qsizetype FPosition = 0;
};

enum TLineType {
    ltEMPTY,
    ltOTHER,
    ltHEADLINE,
    ltHEADLINE1,
    ltHEADLINE2,
    ltCODE,
    ltULIST,
    ltOLIST,
    ltBQUOTE,
    ltHR,
    ltXML,
    ltFENCED_CODE
};

class TLine {
public:
    // `value` must outlive the line and be at most kMaxLineLength long.
    explicit TLine(QStringView value = {})
        : FData(value.data()), FSize(quint32(value.size())), FIsEmpty(true), FPrevEmpty(false) {}
    TLine(const TLine&) = delete;
    TLine& operator=(const TLine&) = delete;

    void Init();
    void InitLeading();
    void setEmpty();
    // Classification analyses HTML blocks lazily; see HtmlBlockScope for when the answers are kept.
    TLineType getLineType(const TConfiguration& configuration);
    // Takes a trailing "{#id}" off the line and returns the id, a view of the line's old text. A rewritten
    // text that is no slice of the old one is kept by `arena`.
    QStringView stripID(TArena& arena);

    // The last line of the HTML block that getLineType has just found starting on this line, within the
    // same HtmlBlockScope.
    TLine* xmlEndLine() const;
    bool prevEmpty() const { return FPrevEmpty; }
    void setPrevEmpty(bool v) { FPrevEmpty = v; }
    QStringView value() const { return QStringView(FData, qsizetype(FSize)); }
    // `v` must outlive the line and be no longer than the line's text was when read.
    void setValue(QStringView v) {
        FData = v.data();
        FSize = quint32(v.size());
    }
    bool isEmpty() const { return FIsEmpty; }
    // How many input lines this line stands for: more than one only for a run of empty lines.
    int repeat() const { return FIsEmpty ? int(FTrailingOrRepeat) : 1; }
    void addRepeat() { ++FTrailingOrRepeat; }
    qsizetype trailing() const { return FIsEmpty ? 0 : qsizetype(FTrailingOrRepeat); }
    void setTrailing(qsizetype t) { FTrailingOrRepeat = quint32(t); }
    qsizetype leading() const { return qsizetype(FLeading); }
    void setLeading(qsizetype l) { FLeading = quint32(l); }
    TLine* next() const { return FNext; }

    // Marks the line as analysed for HTML blocks within the HtmlBlockScope numbered `scope`.
    void setHtmlBlockScope(unsigned scope) { FHtmlBlockScope = scope; }
    QChar charAt(qsizetype i) const { return i >= 0 && i < qsizetype(FSize) ? FData[i] : QChar(0); }

private:
    friend class TBlock;

    int countMarkerChars(QChar ch) const;
    int countLeadingMarkerChars(QChar ch, bool allowSpaces) const;
    bool isHtmlBlockStart();

    const QChar* FData;
    TLine* FNext = nullptr;
    quint32 FSize : 30;
    quint32 FIsEmpty : 1;
    quint32 FPrevEmpty : 1;
    quint32 FLeading = 0;
    // The spaces ending a line with text; for an empty line the number of input lines it stands for.
    quint32 FTrailingOrRepeat = 1;
    unsigned FHtmlBlockScope = 0;
};

static_assert(sizeof(TLine) <= 32, "a line record is the bulk of a conversion's memory; see above");

} // namespace markdown
