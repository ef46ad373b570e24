#include "markdown/line.h"

#include "markdown/arena.h"
#include "markdown/configuration.h"
#include "markdown/html_block_analysis.h"
#include "markdown/text_chars.h"

namespace markdown {

void TLine::Init() {
    InitLeading();
    if (FLeading == FValue.size())
        return; // InitLeading has made the line empty
    FIsEmpty = false;
    FTrailing = 0;
    for (qsizetype i = FValue.size() - 1; i >= 0 && FValue.at(i) == u' '; --i)
        ++FTrailing;
}

void TLine::InitLeading() {
    FLeading = 0;
    while (FLeading < FValue.size() && FValue.at(FLeading) == u' ')
        ++FLeading;
    if (FLeading == FValue.size())
        setEmpty();
}

bool TLine::skipSpaces() {
    while (FPosition < FValue.size() && FValue.at(FPosition) == u' ')
        ++FPosition;
    return FPosition < FValue.size();
}

QString TLine::readUntil(const CharSet& chend) {
    static const CharSet escapable(u"\\`[](){}#\"'.>*+-_!~");
    QString result;
    const qsizetype n = FValue.size();
    qsizetype pos = FPosition;
    while (pos < n) {
        const QChar ch = FValue.at(pos);
        if (ch == u'\\' && pos + 1 < n) {
            const QChar next = FValue.at(pos + 1);
            if (escapable.has(next)) {
                result.append(next);
                pos += 2;
            } else {
                result.append(ch);
                ++pos;
            }
        } else if (chend.has(ch)) {
            break;
        } else {
            result.append(ch);
            ++pos;
        }
    }
    const QChar stop = pos < n ? FValue.at(pos) : QChar(u'\n');
    if (!chend.has(stop))
        return {};
    FPosition = pos;
    return result;
}

void TLine::setEmpty() {
    FValue = {};
    FLeading = 0;
    FTrailing = 0;
    FIsEmpty = true;
    if (FPrevious)
        FPrevious->FNextEmpty = true;
    if (FNext)
        FNext->FPrevEmpty = true;
}

int TLine::countMarkerChars(QChar ch) const {
    int count = 0;
    for (QChar c : FValue) {
        if (c == ch)
            ++count;
        else if (c != u' ')
            return 0;
    }
    return count;
}

int TLine::countLeadingMarkerChars(QChar ch, bool allowSpaces) const {
    int count = 0;
    for (QChar c : FValue) {
        if (c == ch)
            ++count;
        else if (!(allowSpaces && c == u' '))
            break;
    }
    return count;
}

bool TLine::isHtmlBlockStart() {
    const unsigned scope = HtmlBlockScope::current();
    if (scope == 0 || FHtmlBlockScope != scope)
        analyseHtmlBlocks(this, scope);
    return FHtmlBlockEnd != nullptr;
}

TLineType TLine::getLineType(const TConfiguration& configuration) {
    if (FIsEmpty)
        return ltEMPTY;
    if (FLeading > 3)
        return ltCODE;
    // A list item whose text was all id mark keeps no text but is not empty; it reads as U+0000.
    const QChar first = charAt(FLeading);
    if (first == u'#')
        return ltHEADLINE;
    if (first == u'>')
        return ltBQUOTE;
    const qsizetype length = FValue.size();
    if (configuration.forceExtendedProfile() && length - FLeading - FTrailing > 2) {
        const bool allow = configuration.allowSpacesInFencedDelimiters();
        if ((first == u'`' || first == u'~') && countLeadingMarkerChars(first, allow) >= 3)
            return ltFENCED_CODE;
    }
    if (length - FLeading - FTrailing > 2 && (first == u'*' || first == u'-' || first == u'_') &&
        countMarkerChars(first) >= 3)
        return ltHR;
    if (length - FLeading > 1 && FValue.at(FLeading + 1) == u' ' &&
        (first == u'*' || first == u'+' || first == u'-'))
        return ltULIST;
    if (length - FLeading > 2 && isDigit(first)) {
        qsizetype i = FLeading + 1;
        while (i < length && isDigit(FValue.at(i)))
            ++i;
        if (i + 1 < length && FValue.at(i) == u'.' && FValue.at(i + 1) == u' ')
            return ltOLIST;
    }
    if (first == u'<' && isHtmlBlockStart())
        return ltXML;
    if (FNext && !FNext->FIsEmpty) {
        const QChar under = FNext->charAt(0);
        if (under == u'-' && FNext->countMarkerChars(u'-') > 0)
            return ltHEADLINE2;
        if (under == u'=' && FNext->countMarkerChars(u'=') > 0)
            return ltHEADLINE1;
    }
    return ltOTHER;
}

QStringView TLine::stripID(TArena& arena) {
    if (FIsEmpty || FValue.size() - FTrailing - 1 < 0 || FValue.at(FValue.size() - FTrailing - 1) != u'}')
        return {};
    const qsizetype n = FValue.size();
    qsizetype open = FLeading;
    while (open < n && FValue.at(open) != u'{')
        open += (FValue.at(open) == u'\\' && open + 1 < n && FValue.at(open + 1) == u'{') ? 2 : 1;
    if (open >= n || open + 1 >= n || FValue.at(open + 1) != u'#')
        return {};
    qsizetype close = open + 2;
    while (close < n && FValue.at(close) != u'}')
        close += (FValue.at(close) == u'\\' && close + 1 < n && FValue.at(close + 1) == u'}') ? 2 : 1;
    if (close >= n)
        return {};
    const QStringView id = trimControl(FValue.mid(open + 2, close - open - 2));
    const QStringView text = trimControl(FValue.left(open));
    // The text after the leading spaces normally starts with no control character, and the new line is
    // then a slice of the old one.
    if (text.data() == FValue.data() + FLeading)
        FValue = FValue.left(FLeading + text.size());
    else
        FValue = arena.keep(QString(FLeading, u' ').append(text));
    FTrailing = 0;
    return id;
}

} // namespace markdown
