#include "markdown/span_text.h"

#include "markdown/configuration.h"
#include "markdown/emitter.h"
#include "markdown/html.h"
#include "markdown/safe_html.h"
#include "markdown/text_chars.h"

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markdown {

namespace {

// Units of a plain run copied at a time: 8 KB, well inside the first-level cache.
constexpr qsizetype kCopySlice = 4096;
// A text this long makes more output than the caches of a core hold (8 MB in UTF-16 and as much out).
constexpr qsizetype kStreamingTextLength = 4 << 20;

// The end of a run of characters that start no token: the first token start in [from, to), else to.
// Nearly all of a text's characters pass through this loop; it is kept out of line and aligned so that
// its speed does not change with the code that happens to be placed around it.
[[gnu::noinline, gnu::aligned(64)]] qsizetype plainRunEnd(const char16_t* text, qsizetype from, qsizetype to,
                                                          const CharSet& tokenStarts) {
    while (from < to && !tokenStarts.has(QChar(text[from])))
        ++from;
    return from;
}

// Appends a slice of a long plain run past the caches: output that will not be read again before it
// leaves them anyway is not first read into them line by line, which doubles the memory traffic.
void appendStreaming(QString& out, QStringView slice) {
#if defined(__SSE2__)
    const qsizetype start = out.size();
    out.resize(start + slice.size());
    char16_t* to = reinterpret_cast<char16_t*>(out.data()) + start;
    const char16_t* from = slice.utf16();
    qsizetype left = slice.size();
    for (; left > 0 && (reinterpret_cast<std::uintptr_t>(to) & 15) != 0; --left)
        *to++ = *from++;
    for (; left >= 8; left -= 8, to += 8, from += 8)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    for (; left > 0; --left)
        *to++ = *from++;
    _mm_sfence(); // streamed lines are ordered before anything written later
#else
    out.append(slice);
#endif
}

// One bit per stop token that a span search can wait for; stNONE (the whole text) never fails.
uint8_t stopBit(TSpanToken stop) {
    switch (stop) {
    case stEMPH_ASTERISK:
        return 1;
    case stEMPH_UNDERLINE:
        return 2;
    case stBOLD_ASTERISK:
        return 4;
    case stBOLD_UNDERLINE:
        return 8;
    case stSUPERSCRIPT:
        return 16;
    case stSPECIAL_CLOSE:
        return 32;
    default:
        return 0;
    }
}

bool stopsAt(TSpanToken stop, TSpanToken token) {
    return stop != stNONE && (token == stop || (stop == stEMPH_ASTERISK && token == stBOLD_ASTERISK) ||
                              (stop == stEMPH_UNDERLINE && token == stBOLD_UNDERLINE));
}

bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return isAsciiDigit(c) || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

const CharSet kTokenStarts(u"*_![]`\\<&");
const CharSet kExtendedTokenStarts(u"*_![]`\\<&-.>^(\"");
const CharSet kStopSets[] = {CharSet(u">"), CharSet(u"\""), CharSet(u"@ >\n")};

} // namespace

SpanCheckSwitches& spanCheckSwitches() {
    thread_local SpanCheckSwitches switches;
    return switches;
}

SpanText::SpanText(const TEmitter& emitter, QStringView s)
    : FEmitter(emitter), FText(s), FLength(s.size()), FExtended(emitter.useExtensions()),
      FRemember(!spanCheckSwitches().reference && FLength < INT32_MAX), FUnbounded(!FRemember) {}

qsizetype SpanText::scanLimit(qsizetype from) const {
    return FUnbounded ? FLength : std::min(FLength, from + kDirectScanLength);
}

TSpanToken SpanText::classifySpanToken(qsizetype position) const {
    const auto at = [this](qsizetype i) {
        if (i < 0 || i >= FLength)
            return QChar(u' ');
        const QChar c = FText.at(i);
        return isWhitespace(c) ? QChar(u' ') : c;
    };
    const QChar c = at(position);
    const QChar c0 = at(position - 1);
    const QChar c1 = at(position + 1);
    switch (c.unicode()) {
    case u'*':
        if (c1 == u'*')
            return (c0 != u' ' || at(position + 2) != u' ') ? stBOLD_ASTERISK : stEMPH_ASTERISK;
        return (c0 == u' ' && c1 == u' ') ? stNONE : stEMPH_ASTERISK;
    case u'_':
        if (c1 == u'_')
            return (c0 != u' ' || at(position + 2) != u' ') ? stBOLD_UNDERLINE : stEMPH_UNDERLINE;
        if (FExtended)
            return (isLetterOrDigit(c0) && isLetterOrDigit(c1)) ? stNONE : stEMPH_UNDERLINE;
        return (c0 == u' ' && c1 == u' ') ? stNONE : stEMPH_UNDERLINE;
    case u'!':
        return c1 == u'[' ? stIMAGE_OPEN : stNONE;
    case u'[':
        return (FExtended && c1 == u'[') ? stSPECIAL_OPEN : stLINK_OPEN;
    case u']':
        return (FExtended && c1 == u']') ? stSPECIAL_CLOSE : stNONE;
    case u'`':
        return c1 == u'`' ? stCODE_TWO_TICKS : stCODE_ONE_TICK;
    case u'\\': {
        static const CharSet escapes(u"\\`[](){}#\"'.><*+-_!^~");
        return escapes.has(c1) ? stBACKSLASH_ESCAPE : stNONE;
    }
    case u'<':
        return (FExtended && c1 == u'<') ? stLEFT_GUILLEMET : stTAG_OPEN;
    case u'&':
        return stAMPERSAND;
    default:
        break;
    }
    if (!FExtended)
        return stNONE;
    switch (c.unicode()) {
    case u'-':
        if (c1 != u'-')
            return stNONE;
        return at(position + 2) == u'-' ? stEM_DASH : stEN_DASH;
    case u'.':
        return (c1 == u'.' && at(position + 2) == u'.') ? stELLIPSIS : stNONE;
    case u'>':
        return c1 == u'>' ? stRIGHT_GUILLEMET : stNONE;
    case u'^':
        return (c0 == u'^' || c1 == u'^') ? stNONE : stSUPERSCRIPT;
    case u'(': {
        const QChar c2 = at(position + 2);
        if (c1 == u'C' && c2 == u')')
            return stCIRCLED_C;
        if (c1 == u'R' && c2 == u')')
            return stCIRCLED_R;
        if (c1 == u'T' && c2 == u'M' && at(position + 3) == u')')
            return stTRADEMARK_SIGN;
        return stNONE;
    }
    case u'"':
        if (!isLetterOrDigit(c0) && c1 != u' ')
            return stLEFT_QUOTE;
        if (c0 != u' ' && !isLetterOrDigit(c1))
            return stRIGHT_QUOTE;
        return stNONE;
    default:
        return stNONE;
    }
}

qsizetype SpanText::findSpanToken(qsizetype start, TSpanToken token) {
    if (token == stCODE_ONE_TICK || token == stCODE_TWO_TICKS) {
        const bool two = token == stCODE_TWO_TICKS;
        if (FNextOneTick.empty()) {
            const qsizetype limit = scanLimit(start);
            for (qsizetype i = start; i < limit; ++i)
                if (FText.at(i) == u'`' && (i + 1 < FLength && FText.at(i + 1) == u'`') == two)
                    return i;
            if (limit >= FLength)
                return -1;
        }
        // A backtick's kind depends only on the next character, so both kinds are tabled in one pass.
        if (FNextOneTick.empty()) {
            FNextOneTick.assign(FLength + 1, -1);
            FNextTwoTicks.assign(FLength + 1, -1);
            for (qsizetype i = FLength - 1; i >= 0; --i) {
                FNextOneTick[i] = FNextOneTick[i + 1];
                FNextTwoTicks[i] = FNextTwoTicks[i + 1];
                if (FText.at(i) == u'`') {
                    if (i + 1 < FLength && FText.at(i + 1) == u'`')
                        FNextTwoTicks[i] = i;
                    else
                        FNextOneTick[i] = i;
                }
            }
        }
        if (start >= FLength)
            return -1;
        return two ? FNextTwoTicks[start] : FNextOneTick[start];
    }
    for (qsizetype pos = start; pos < FLength; ++pos)
        if (classifySpanToken(pos) == token)
            return pos;
    return -1;
}

bool SpanText::failedBefore(qsizetype pos, uint8_t bit) const {
    return pos < qsizetype(FFailed.size()) && (FFailed[pos] & bit);
}

void SpanText::markFailed(std::size_t pathStart, uint8_t bit) {
    if (FFailed.empty())
        FFailed.assign(FLength, 0);
    for (std::size_t i = pathStart; i < FPath.size(); ++i)
        FFailed[FPath[i]] |= bit;
    FPath.resize(pathStart);
}

qsizetype SpanText::emitSpans(QString& out_, qsizetype start, TSpanToken stop, int depth) {
    // A search for a stop token is a walk whose every step depends only on the position, so a walk that
    // arrives where an earlier walk for the same token ran off the end will run off the end too. Failed
    // walks mark their path; later ones stop at the first mark. That keeps unclosed openers linear.
    const uint8_t bit = FRemember ? stopBit(stop) : 0;
    const std::size_t pathStart = FPath.size();
    TDecorator& d = FEmitter.config().decorator();
    const bool nest = depth < kMaxSpanNesting;
    const CharSet& tokenStarts = FExtended ? kExtendedTokenStarts : kTokenStarts;
    const auto refused = [nest] {
        if (!nest)
            spanCheckSwitches().nestingLimitReached = true;
        return -1;
    };
    qsizetype pos = start;
    while (pos < FLength) {
        if (bit) {
            if (failedBefore(pos, bit))
                break;
            FPath.push_back(pos);
        }
        if (!tokenStarts.has(FText.at(pos))) {
            // A run of characters that are never tokens is copied without going back to the outer walk;
            // walks still mark its start and the token after it, which is all a later walk can land on.
            // It is copied slice by slice while the slice is still in the nearest cache: a run of
            // megabytes copied after its scan would be read from memory twice.
            qsizetype end = pos + 1;
            for (bool longRun = false;; longRun = true) {
                const qsizetype sliceEnd = std::min(FLength, pos + kCopySlice);
                end = plainRunEnd(FText.utf16(), end, sliceEnd, tokenStarts);
                const QStringView slice = QStringView(FText).mid(pos, end - pos);
                if (longRun && FLength >= kStreamingTextLength)
                    appendStreaming(out_, slice);
                else
                    out_.append(slice);
                pos = end;
                if (end < sliceEnd || end == FLength)
                    break;
            }
            continue;
        }
        const TSpanToken token = classifySpanToken(pos);
        if (stopsAt(stop, token)) {
            FPath.resize(pathStart);
            return pos;
        }
        const QChar c = FText.at(pos);
        switch (token) {
        case stEMPH_ASTERISK:
        case stEMPH_UNDERLINE:
        case stSUPERSCRIPT:
        case stBOLD_ASTERISK:
        case stBOLD_UNDERLINE: {
            // The inner spans are written in place; on failure they are cut off again.
            const bool bold = token == stBOLD_ASTERISK || token == stBOLD_UNDERLINE;
            const qsizetype mark = out_.size();
            const qsizetype end = nest ? emitSpans(out_, pos + (bold ? 2 : 1), token, depth + 1) : refused();
            if (end > 0) {
                QString& open = FOpenTag;
                open.resize(0); // keeps the memory for the next span
                if (bold) {
                    d.openStrong(open);
                    d.closeStrong(out_);
                } else if (token == stSUPERSCRIPT) {
                    d.openSuper(open);
                    d.closeSuper(out_);
                } else {
                    d.openEmphasis(open);
                    d.closeEmphasis(out_);
                }
                out_.insert(mark, open);
                pos = bold ? end + 1 : end;
            } else {
                out_.truncate(mark);
                out_.append(c);
            }
            break;
        }
        case stCODE_ONE_TICK:
        case stCODE_TWO_TICKS:
            pos = emitCodeSpan(out_, pos, token);
            break;
        case stLINK_OPEN:
        case stIMAGE_OPEN:
        case stTAG_OPEN:
        case stAMPERSAND: {
            // These write nothing unless they succeed.
            qsizetype end;
            if (token == stTAG_OPEN)
                end = emitAngleSpan(out_, pos);
            else if (token == stAMPERSAND)
                end = emitEntitySpan(out_, pos);
            else
                end = nest ? emitLinkOrImage(out_, pos, token, depth) : refused();
            if (end > 0)
                pos = end;
            else if (token == stTAG_OPEN)
                out_.append(u"&lt;");
            else if (token == stAMPERSAND)
                out_.append(u"&amp;");
            else
                out_.append(c);
            break;
        }
        case stSPECIAL_OPEN: {
            // Without a special link emitter the search could not change the output, so it is skipped.
            TSpanEmitter* special = FEmitter.config().specialLinkEmitter();
            QString inner;
            const qsizetype end = !special ? -1
                                  : nest   ? emitSpans(inner, pos + 2, stSPECIAL_CLOSE, depth + 1)
                                           : refused();
            if (end > 0) {
                special->emitSpan(out_, inner);
                pos = end + 1;
            } else {
                out_.append(c);
            }
            break;
        }
        case stCIRCLED_C:
            out_.append(u"&copy;");
            pos += 2;
            break;
        case stCIRCLED_R:
            out_.append(u"&reg;");
            pos += 2;
            break;
        case stTRADEMARK_SIGN:
            out_.append(u"&trade;");
            pos += 3;
            break;
        case stLEFT_GUILLEMET:
            out_.append(u"&laquo;");
            pos += 1;
            break;
        case stRIGHT_GUILLEMET:
            out_.append(u"&raquo;");
            pos += 1;
            break;
        case stEN_DASH:
            out_.append(u"&ndash;");
            pos += 1;
            break;
        case stEM_DASH:
            out_.append(u"&mdash;");
            pos += 2;
            break;
        case stELLIPSIS:
            out_.append(u"&hellip;");
            pos += 2;
            break;
        case stRIGHT_QUOTE:
            out_.append(u"&rdquo;");
            break;
        case stLEFT_QUOTE:
            out_.append(u"&ldquo;");
            break;
        case stBACKSLASH_ESCAPE:
            // An escaped "<" is meant as text; written bare it could open a tag even in safe mode.
            ++pos;
            if (FText.at(pos) == u'<')
                out_.append(u"&lt;");
            else
                out_.append(FText.at(pos));
            break;
        default:
            out_.append(c);
        }
        ++pos;
    }
    if (bit)
        markFailed(pathStart, bit);
    return -1;
}

qsizetype SpanText::emitCodeSpan(QString& out_, qsizetype position, TSpanToken token) {
    const qsizetype width = token == stCODE_ONE_TICK ? 1 : 2;
    const qsizetype end = findSpanToken(position + width, token);
    if (end < 0) {
        out_.append(FText.at(position));
        return position;
    }
    qsizetype from = position + width;
    while (from < end && FText.at(from) == u' ')
        ++from;
    qsizetype to = end;
    while (to > from && FText.at(to - 1) == u' ')
        --to;
    TDecorator& d = FEmitter.config().decorator();
    d.openCodeSpan(out_);
    TUtils::appendCode(out_, FText, from, to);
    d.closeCodeSpan(out_);
    return end + width - 1;
}

qsizetype SpanText::emitLinkOrImage(QString& out_, qsizetype start, TSpanToken token, int depth) {
    const qsizetype open = token == stLINK_OPEN ? start : start + 1;
    const qsizetype nameEnd = matchingBracket(open);
    if (nameEnd < 0)
        return -1;
    const qsizetype nameLength = nameEnd - open - 1;
    const auto name = [&] { return FText.mid(open + 1, nameLength).toString().replace(u'\n', u' '); };
    const auto lookUp = [&](qsizetype length, const auto& id) -> TLinkRef* {
        return FEmitter.mayBeLinkId(length) ? FEmitter.findLinkRef(id()) : nullptr;
    };

    // The address and the title: views of the text itself, of a definition, or of a copy when the
    // text holds a backslash that may escape.
    QStringView link;
    QStringView title;
    QString linkCopy;
    QString titleCopy;
    const auto inPlace = [&](qsizetype from, qsizetype to, QStringView& view) {
        view = QStringView(FText).mid(from, to - from);
        return std::find(view.begin(), view.end(), u'\\') == view.end();
    };
    bool isAbbrev = false;
    qsizetype result;
    qsizetype pos = TUtils::skipSpaces(FText, nameEnd + 1);
    if (pos >= 0 && FText.at(pos) == u'(') {
        // Positions are found first from the tables; the texts are copied only once the link is whole.
        pos = TUtils::skipSpaces(FText, pos + 1);
        if (pos < 0)
            return -1;
        const bool angle = FText.at(pos) == u'<';
        const qsizetype linkStart = angle ? pos + 1 : pos;
        const qsizetype linkEnd = angle ? nextStop(ssAngle, pos + 1) : mdLinkEnd(pos);
        if (linkEnd < 0)
            return -1;
        pos = angle ? linkEnd + 1 : linkEnd;
        if (pos < FLength && FText.at(pos) == u' ') {
            pos = TUtils::skipSpaces(FText, pos);
            if (pos < 0)
                return -1;
        }
        qsizetype titleStart = -1;
        qsizetype titleEnd = -1;
        if (pos < FLength && FText.at(pos) == u'"') {
            titleStart = pos + 1;
            titleEnd = nextStop(ssQuote, titleStart);
            if (titleEnd < 0)
                return -1;
            pos = TUtils::skipSpaces(FText, titleEnd + 1);
            if (pos < 0)
                return -1;
        }
        if (pos >= FLength || FText.at(pos) != u')')
            return -1;
        result = pos;
        if (!inPlace(linkStart, linkEnd, link)) {
            if (angle)
                TUtils::readUntil(linkCopy, FText, linkStart, u'>');
            else
                TUtils::readMdLink(linkCopy, FText, linkStart);
            link = linkCopy;
        }
        if (titleStart >= 0 && !inPlace(titleStart, titleEnd, title)) {
            TUtils::readUntil(titleCopy, FText, titleStart, u'"');
            title = titleCopy;
        }
    } else if (pos >= 0 && FText.at(pos) == u'[') {
        QString id;
        const qsizetype idEnd = TUtils::readRawUntil(id, FText, pos + 1, u']');
        if (idEnd < 0)
            return -1;
        const TLinkRef* ref = id.isEmpty() ? lookUp(nameLength, name) : lookUp(id.size(), [&] { return id; });
        if (!ref)
            return -1;
        link = ref->link();
        title = ref->title();
        result = idEnd;
    } else {
        const TLinkRef* ref = lookUp(nameLength, name);
        if (!ref)
            return -1;
        link = ref->link();
        title = ref->title();
        isAbbrev = ref->isAbbrev();
        result = nameEnd;
    }

    TDecorator& d = FEmitter.config().decorator();
    const auto emitName = [&] {
        // Most link texts hold no span at all and are written as they stand, without a copy.
        const QStringView text = QStringView(FText).mid(open + 1, nameLength);
        const CharSet& tokenStarts = FExtended ? kExtendedTokenStarts : kTokenStarts;
        if (std::none_of(text.begin(), text.end(),
                         [&](QChar c) { return c == u'\n' || tokenStarts.has(c); })) {
            out_.append(text);
            return;
        }
        const QString innerText = name();
        SpanText inner(FEmitter, innerText);
        inner.emitSpans(out_, 0, stNONE, depth + 1);
    };
    const auto attribute = [&](const char16_t* label, QStringView value) {
        out_.append(label);
        TUtils::appendValue(out_, value, 0, value.size());
        out_.append(u'"');
    };
    // In safe mode an address that would run script is dropped: a link keeps its text, an image its
    // description.
    const bool unsafeLink = FEmitter.config().safeMode() && isUnsafeUrl(link);
    if (token == stLINK_OPEN) {
        if (isAbbrev && !title.isEmpty()) {
            if (!FExtended)
                return -1;
            attribute(u"<abbr title:=\"", title);
            out_.append(u'>');
            emitName();
            out_.append(u"</abbr>");
        } else if (unsafeLink) {
            emitName();
        } else {
            d.openLink(out_);
            attribute(u" href=\"", link);
            if (!title.isEmpty())
                attribute(u" title=\"", title);
            out_.append(u'>');
            emitName();
            d.closeLink(out_);
        }
    } else {
        d.openImage(out_);
        if (!unsafeLink)
            attribute(u" src=\"", link);
        attribute(u" alt=\"", name());
        if (!title.isEmpty())
            attribute(u" title=\"", title);
        d.closeImage(out_);
    }
    return result;
}

qsizetype SpanText::emitAngleSpan(QString& out_, qsizetype start) {
    TDecorator& d = FEmitter.config().decorator();
    // Automatic link: the text up to ":" can only be a link prefix when it is one literally, since
    // escapes never produce letters; the first letter spares most tags the four comparisons.
    const QStringView rest = QStringView(FText).mid(start + 1);
    if (!rest.isEmpty() && (rest.front() == u'h' || rest.front() == u'f')) {
        for (const char16_t* prefix : {u"http:", u"https:", u"ftp:", u"ftps:"}) {
            if (!rest.startsWith(QStringView(prefix)))
                continue;
            const qsizetype end = nextStop(ssAngle, start + QStringView(prefix).size());
            if (end < 0)
                break;
            QString address;
            TUtils::readUntil(address, FText, start + 1, u'>');
            d.openLink(out_);
            out_.append(u" href=\"");
            TUtils::appendValue(out_, address, 0, address.size());
            out_.append(u"\">");
            TUtils::appendValue(out_, address, 0, address.size());
            d.closeLink(out_);
            return end;
        }
    }
    const qsizetype at = nextStop(ssMail, start + 1);
    if (at >= 0 && FText.at(at) == u'@') {
        const qsizetype end = nextStop(ssAngle, at);
        if (end >= 0) {
            QString address;
            TUtils::readUntil(address, FText, start + 1, u'>');
            const QString scheme = QStringLiteral("mailto:");
            d.openLink(out_);
            out_.append(u" href=\"");
            TUtils::appendMailto(out_, scheme, 0, scheme.size());
            TUtils::appendMailto(out_, address, 0, address.size());
            out_.append(u"\">");
            TUtils::appendMailto(out_, address, 0, address.size());
            d.closeLink(out_);
            return end;
        }
    }
    if (FLength - start - 1 >= 2)
        return TUtils::readXML(out_, FText, start, FEmitter.config().safeMode(),
                               FRemember ? &FTagMemo : nullptr);
    return -1;
}

qsizetype SpanText::emitEntitySpan(QString& out_, qsizetype start) {
    // Reads the reference up to ";" but gives up at the first character it may not hold, which keeps a
    // text of many "&" without ";" linear. Of the escapes only "\#" right after the "&" gives a
    // character a reference may hold, so otherwise the reference is the text as it stands and is
    // checked and copied in place.
    const bool escapedHash =
        start + 2 < FLength && FText.at(start + 1) == u'\\' && FText.at(start + 2) == u'#';
    const qsizetype body = escapedHash ? start + 2 : start + 1;
    const bool numeric = body < FLength && FText.at(body) == u'#';
    bool hex = false;
    qsizetype end = body;
    for (; end < FLength && FText.at(end) != u';'; ++end) {
        const QChar c = FText.at(end);
        const qsizetype k = end - body;
        bool valid;
        if (k == 0)
            valid = numeric || isLetterOrDigit(c);
        else if (!numeric)
            valid = isLetterOrDigit(c);
        else if (k == 1)
            valid = c == u'x' || c == u'X' || isAsciiDigit(c);
        else
            valid = hex ? isHexDigit(c) : isAsciiDigit(c);
        if (!valid)
            return -1;
        if (k == 1 && numeric && (c == u'x' || c == u'X'))
            hex = true;
    }
    const qsizetype length = end - body;
    if (end >= FLength || length < 2 || (hex && length < 3))
        return -1;
    const QStringView reference = QStringView(FText).mid(body, length);
    if (!numeric && !THTML::isEntity(reference))
        return -1;
    out_.append(u'&');
    out_.append(reference);
    out_.append(u';');
    return end;
}

qsizetype SpanText::matchingBracket(qsizetype open) {
    if (FBracket.empty()) {
        const qsizetype limit = scanLimit(open + 1);
        int level = 0;
        for (qsizetype i = open + 1; i < limit; ++i) {
            const QChar c = FText.at(i);
            if (c == u'[') {
                ++level;
            } else if (c == u']') {
                if (level == 0)
                    return i;
                --level;
            }
        }
        if (limit >= FLength)
            return -1;
        FBracket.assign(FLength, -1);
        std::vector<Position> stack;
        for (qsizetype i = 0; i < FLength; ++i) {
            const QChar c = FText.at(i);
            if (c == u'[') {
                stack.push_back(i);
            } else if (c == u']' && !stack.empty()) {
                FBracket[stack.back()] = i;
                stack.pop_back();
            }
        }
    }
    return open < FLength ? FBracket[open] : -1;
}

const std::vector<uint8_t>& SpanText::escapedChars() {
    // Every escape-aware read starts right after a character that is not a backslash, so its reading
    // of backslash pairs agrees with this one reading from the start of the text.
    if (FEscaped.empty()) {
        FEscaped.assign(FLength + 1, 0);
        for (qsizetype i = 0; i < FLength; ++i) {
            if (FText.at(i) == u'\\' && i + 1 < FLength && TUtils::isEscapable(FText.at(i + 1)))
                FEscaped[++i] = 1;
        }
    }
    return FEscaped;
}

qsizetype SpanText::nextStop(StopSet set, qsizetype from) {
    std::vector<Position>& next = FNextStop[set];
    if (next.empty()) {
        const qsizetype limit = scanLimit(from);
        qsizetype pos = from;
        for (; pos < limit; ++pos) {
            const QChar c = FText.at(pos);
            if (c == u'\\' && pos + 1 < FLength && TUtils::isEscapable(FText.at(pos + 1)))
                ++pos;
            else if (kStopSets[set].has(c))
                return pos;
        }
        if (pos >= FLength)
            return -1;
        const std::vector<uint8_t>& escaped = escapedChars();
        next.assign(FLength + 1, -1);
        for (qsizetype i = FLength - 1; i >= 0; --i)
            next[i] = (!escaped[i] && kStopSets[set].has(FText.at(i))) ? i : next[i + 1];
    }
    return from < FLength ? next[from] : -1;
}

qsizetype SpanText::mdLinkEnd(qsizetype start) {
    if (FLinkEnd.empty()) {
        // The reading of TUtils::readMdLink, without the copy.
        const qsizetype limit = scanLimit(start);
        int level = 0;
        qsizetype i = start;
        for (; i < limit; ++i) {
            const QChar c = FText.at(i);
            if (c == u'\\' && i + 1 < FLength) {
                if (TUtils::isEscapable(FText.at(i + 1)))
                    ++i;
            } else if (c == u'(') {
                ++level;
            } else if (c == u')') {
                if (level == 0)
                    return i;
                --level;
            } else if (c == u' ' && level == 0) {
                return i;
            }
        }
        if (i >= FLength)
            return -1;
    }
    // A destination read from p stops at the first space or ")" whose parenthesis level equals the level
    // at p, so one backward pass per text answers every start.
    if (FLinkEnd.empty()) {
        const std::vector<uint8_t>& escaped = escapedChars();
        std::vector<int> level(FLength + 1, 0);
        int low = 0;
        int high = 0;
        for (qsizetype i = 0; i < FLength; ++i) {
            const QChar c = FText.at(i);
            level[i + 1] = level[i] + (escaped[i] ? 0 : (c == u'(' ? 1 : (c == u')' ? -1 : 0)));
            low = std::min(low, level[i + 1]);
            high = std::max(high, level[i + 1]);
        }
        std::vector<Position> nearest(high - low + 1, -1);
        FLinkEnd.assign(FLength, -1);
        for (qsizetype i = FLength - 1; i >= 0; --i) {
            const QChar c = FText.at(i);
            if (!escaped[i] && (c == u' ' || c == u')'))
                nearest[level[i] - low] = i;
            FLinkEnd[i] = nearest[level[i] - low];
        }
    }
    return start < FLength ? FLinkEnd[start] : -1;
}

} // namespace markdown
