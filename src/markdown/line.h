// One line of Markdown input, tabs expanded, in a doubly linked chain of which each line owns its
// successor. Answers the block builder's questions about a single line: indentation, emptiness, kind,
// HTML block extent and trailing id mark.
#pragma once

#include "markdown/char_set.h"

#include <QString>
#include <memory>

namespace markdown {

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
    explicit TLine(QString value = {}) : FValue(std::move(value)) {}
    ~TLine();
    TLine(const TLine&) = delete;
    TLine& operator=(const TLine&) = delete;

    void Init();
    void InitLeading();
    bool skipSpaces();
    QString readUntil(const CharSet& chend);
    void setEmpty();
    // Classification analyses HTML blocks lazily; see HtmlBlockScope for when the answers are kept.
    TLineType getLineType(const TConfiguration& configuration);
    QString stripID();

    TLine* xmlEndLine() const { return FXmlEndLine; }
    bool prevEmpty() const { return FPrevEmpty; }
    void setPrevEmpty(bool v) { FPrevEmpty = v; }
    TLine* previous() const { return FPrevious; }
    qsizetype position() const { return FPosition; }
    void setPosition(qsizetype p) { FPosition = p; }
    const QString& value() const { return FValue; }
    void setValue(const QString& v) { FValue = v; }
    bool isEmpty() const { return FIsEmpty; }
    qsizetype trailing() const { return FTrailing; }
    void setTrailing(qsizetype t) { FTrailing = t; }
    bool nextEmpty() const { return FNextEmpty; }
    void setNextEmpty(bool v) { FNextEmpty = v; }
    qsizetype leading() const { return FLeading; }
    void setLeading(qsizetype l) { FLeading = l; }
    TLine* next() const { return FNext.get(); }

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

    TLine* FXmlEndLine = nullptr;
    bool FPrevEmpty = false;
    TLine* FPrevious = nullptr;
    qsizetype FPosition = 0;
    QString FValue;
    bool FIsEmpty = true;
    qsizetype FTrailing = 0;
    bool FNextEmpty = false;
    qsizetype FLeading = 0;
    std::unique_ptr<TLine> FNext;
    TLine* FHtmlBlockEnd = nullptr;
    unsigned FHtmlBlockScope = 0;
};

} // namespace markdown
