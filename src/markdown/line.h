// One line of Markdown input, tabs expanded, in a doubly linked chain. Answers the block builder's
// questions about a single line: indentation, emptiness, kind, HTML block extent and trailing id mark.
// A line views its text (a slice of the source, or a text the arena keeps) and owns nothing; a run of
// empty lines is one line with a repeat count, as nothing but the number of such lines tells them apart.
#pragma once

#include "markdown/char_set.h"

#include <QString>
#include <QStringView>

namespace markdown {

class TArena;
class TConfiguration;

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
    // `value` must outlive the line.
    explicit TLine(QStringView value = {}) : FValue(value) {}
    TLine(const TLine&) = delete;
    TLine& operator=(const TLine&) = delete;

    void Init();
    void InitLeading();
    bool skipSpaces();
    QString readUntil(const CharSet& chend);
    void setEmpty();
    // Classification analyses HTML blocks lazily; see HtmlBlockScope for when the answers are kept.
    TLineType getLineType(const TConfiguration& configuration);
    // Takes a trailing "{#id}" off the line and returns the id, a view of the line's old text. A rewritten
    // text that is no slice of the old one is kept by `arena`.
    QStringView stripID(TArena& arena);

    // The last line of the HTML block that getLineType has just found starting on this line.
    TLine* xmlEndLine() const { return FHtmlBlockEnd; }
    bool prevEmpty() const { return FPrevEmpty; }
    void setPrevEmpty(bool v) { FPrevEmpty = v; }
    TLine* previous() const { return FPrevious; }
    qsizetype position() const { return FPosition; }
    void setPosition(qsizetype p) { FPosition = p; }
    QStringView value() const { return FValue; }
    // `v` must outlive the line.
    void setValue(QStringView v) { FValue = v; }
    bool isEmpty() const { return FIsEmpty; }
    // How many input lines this line stands for: more than one only for a run of empty lines.
    int repeat() const { return FRepeat; }
    void addRepeat() { ++FRepeat; }
    qsizetype trailing() const { return FTrailing; }
    void setTrailing(qsizetype t) { FTrailing = t; }
    bool nextEmpty() const { return FNextEmpty; }
    void setNextEmpty(bool v) { FNextEmpty = v; }
    qsizetype leading() const { return FLeading; }
    void setLeading(qsizetype l) { FLeading = l; }
    TLine* next() const { return FNext; }

    // The last line of the HTML block or comment starting on this line, as found by analyseHtmlBlocks
    // within the HtmlBlockScope numbered `scope`.
    void setHtmlBlockEnd(TLine* end, unsigned scope) {
        FHtmlBlockEnd = end;
        FHtmlBlockScope = scope;
    }
    QChar charAt(qsizetype i) const { return i >= 0 && i < FValue.size() ? FValue.at(i) : QChar(0); }

private:
    friend class TBlock;

    int countMarkerChars(QChar ch) const;
    int countLeadingMarkerChars(QChar ch, bool allowSpaces) const;
    bool isHtmlBlockStart();

    QStringView FValue;
    TLine* FPrevious = nullptr;
    TLine* FNext = nullptr;
    TLine* FHtmlBlockEnd = nullptr;
    qsizetype FPosition = 0;
    qsizetype FLeading = 0;
    qsizetype FTrailing = 0;
    unsigned FHtmlBlockScope = 0;
    int FRepeat = 1;
    bool FIsEmpty = true;
    bool FPrevEmpty = false;
    bool FNextEmpty = false;
};

} // namespace markdown
