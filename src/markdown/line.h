// One line of Markdown input, tabs expanded, in a singly linked chain. Answers the block builder's
// questions about a single line: indentation, emptiness, kind, HTML block extent and trailing id mark.
// A line views its text (a slice of the source, or a text the arena keeps) and owns nothing; a run of
// empty lines is one line with a repeat count, as nothing but the number of such lines tells them apart.
// A text holds about one line record per 4 to 40 characters, so the record is kept at 24 bytes: the
// length in 30 bits (see kMaxLineLength) beside the two flags, no link back (the builder finds a
// predecessor by walking its block, which it reads anyway), the leading and trailing spaces counted when
// asked (mostly none or a few), and the HTML block ends kept by the HtmlBlockScope that found them.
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
    int repeat() const { return FIsEmpty ? int(FRepeatOrScope) : 1; }
    void addRepeat() { ++FRepeatOrScope; }
    // The spaces the text starts with.
    qsizetype leading() const {
        qsizetype count = 0;
        while (count < qsizetype(FSize) && FData[count] == u' ')
            ++count;
        return count;
    }
    // The spaces the text ends with; none when it is all spaces (a line whose text was all id mark).
    qsizetype trailing() const {
        qsizetype end = qsizetype(FSize);
        while (end > 0 && FData[end - 1] == u' ')
            --end;
        return end == 0 ? 0 : qsizetype(FSize) - end;
    }
    TLine* next() const { return FNext; }

    // Marks the line as analysed for HTML blocks within the HtmlBlockScope numbered `scope`.
    void setHtmlBlockScope(unsigned scope) {
        if (!FIsEmpty)
            FRepeatOrScope = scope;
    }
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
    // For an empty line the number of input lines it stands for; for a line with text the number of the
    // HtmlBlockScope that last analysed it (0: none), as only lines with text are asked for HTML blocks.
    quint32 FRepeatOrScope = 1;
};

static_assert(sizeof(TLine) <= 24, "a line record is the bulk of a conversion's memory; see above");

} // namespace markdown
