// The inline layer for one text: classifies span tokens and writes emphasis, code spans, links, images,
// inline tags, character references and typographic replacements. Besides the text it keeps what makes
// retries cheap: which span searches already ran off the end, bracket and backtick partners and the next
// stop characters, all found once per text. One SpanText per text; not shared between texts.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "markdown/utils.h"

namespace markdown {

class TEmitter;

enum TSpanToken {
    stNONE,
    stEMPH_ASTERISK,
    stEMPH_UNDERLINE,
    stBOLD_ASTERISK,
    stBOLD_UNDERLINE,
    stCODE_ONE_TICK,
    stCODE_TWO_TICKS,
    stLINK_OPEN,
    stTAG_OPEN,
    stIMAGE_OPEN,
    stAMPERSAND,
    stBACKSLASH_ESCAPE,
    stSUPERSCRIPT,
    stCIRCLED_C,
    stCIRCLED_R,
    stTRADEMARK_SIGN,
    stLEFT_GUILLEMET,
    stRIGHT_GUILLEMET,
    stEN_DASH,
    stEM_DASH,
    stELLIPSIS,
    stRIGHT_QUOTE,
    stLEFT_QUOTE,
    stSPECIAL_OPEN,
    stSPECIAL_CLOSE
};

// Emphasis, strong, superscript and link texts nest by recursion; an opener that would nest deeper than
// this is written as its plain character. Real text never comes near it, and it keeps the stack small
// and the work per character bounded on adversarial input.
inline constexpr int kMaxSpanNesting = 16;

// Partner and stop questions are first answered by scanning at most this far; only a question that needs a
// longer scan builds the table that answers every later one at once. Real text finds its partners within
// a few characters and never pays for a table, and a question costs at most this many steps beyond the
// one pass per table.
inline constexpr qsizetype kDirectScanLength = 256;

// Switches of the fuzz target's differential check, per thread. `reference` makes span searches scan the
// text directly and remember nothing, as the plain algorithm does; `nestingLimitReached` records that a
// conversion refused an opener at kMaxSpanNesting, the one case where the two ways may differ.
struct SpanCheckSwitches {
    bool reference = false;
    bool nestingLimitReached = false;
};
SpanCheckSwitches& spanCheckSwitches();

class SpanText {
public:
    // s must outlive the object.
    SpanText(const TEmitter& emitter, QStringView s);

    // Writes spans from `start` until the stop token; returns its position, or -1 at the end of the text.
    qsizetype emitSpans(QString& out_, qsizetype start, TSpanToken stop, int depth);
    TSpanToken classifySpanToken(qsizetype position) const;
    qsizetype findSpanToken(qsizetype start, TSpanToken token);

private:
    // Stop sets of the escape-aware reads, indexes into FNextStop.
    enum StopSet { ssAngle, ssQuote, ssMail, ssCount };

    qsizetype emitCodeSpan(QString& out_, qsizetype position, TSpanToken token);
    qsizetype emitLinkOrImage(QString& out_, qsizetype start, TSpanToken token, int depth);
    qsizetype emitAngleSpan(QString& out_, qsizetype start);
    qsizetype emitEntitySpan(QString& out_, qsizetype start);

    bool failedBefore(qsizetype pos, uint8_t bit) const;
    void markFailed(std::size_t pathStart, uint8_t bit);
    qsizetype scanLimit(qsizetype from) const;
    qsizetype matchingBracket(qsizetype open);
    qsizetype nextStop(StopSet set, qsizetype from);
    qsizetype mdLinkEnd(qsizetype start);
    const std::vector<uint8_t>& escapedChars();

    const TEmitter& FEmitter;
    const QStringView FText;
    const qsizetype FLength;
    const bool FExtended;
    const bool FRemember;  // keep memo tables: off for the differential check and beyond 32-bit positions
    const bool FUnbounded; // scan to the end instead of building tables

    std::vector<uint8_t> FFailed; // per position: stop tokens whose search from here runs off the end
    // Positions in the tables are 32-bit to halve their memory; longer texts scan directly.
    using Position = int32_t;
    std::vector<Position> FPath;    // positions visited by the active span searches
    std::vector<Position> FBracket; // partner "]" of each "[", -1 when none
    std::vector<Position> FNextOneTick, FNextTwoTicks;
    std::vector<uint8_t> FEscaped; // the character is the second of a backslash escape
    std::vector<Position> FNextStop[ssCount];
    std::vector<Position> FLinkEnd; // where a link destination read from here stops
    TagScanMemo FTagMemo;
    QString FOpenTag; // the opening tag of an emphasis, written once its end is found
};

} // namespace markdown
