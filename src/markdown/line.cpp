/*
 * Classifies and trims the lines of the source text. TLine holds a view of its text together with
 * counts of leading and trailing spaces. One field serves both as the repeat count of an empty
 * line and as the HTML-block scope stamp of a non-empty one. getLineType decides which block kind
 * a line starts, and asks the HTML block analysis only about lines beginning with "<". TLineCursor
 * reads through a line honouring backslash escapes, and stripID cuts a "{#id}" mark from the end
 * of a line.
 */
#include "markdown/line.h"

#include "markdown/arena.h"
#include "markdown/configuration.h"
#include "markdown/html_block_analysis.h"
#include "markdown/text_chars.h"

namespace markdown {

// A non-empty line resets the shared field to 0, which is never a scope number, so its first
// isHtmlBlockStart runs the analysis.
void TLine::Init() {
    InitLeading();
    if (FSize == 0)
        return; // InitLeading has made the line empty
    FIsEmpty = false;
    FRepeatOrScope = 0;
}

// A line made only of spaces counts as empty.
void TLine::InitLeading() {
    if (leading() == qsizetype(FSize))
        setEmpty();
}

// Returns whether any text remains after the spaces.
bool TLineCursor::skipSpaces() {
    while (FPosition < FText.size() && FText.at(FPosition) == u' ')
        ++FPosition;
    return FPosition < FText.size();
}

// Collects text up to the first character in chend, dropping the backslash before an escapable
// character. The end of the line counts as "\n", so reaching it succeeds only when chend holds
// "\n". Otherwise the result is an empty string and the position is unchanged. E.g. at "a\]b]"
// with chend "]", it returns "a]b" and stops on the last "]".
QString TLineCursor::readUntil(const CharSet& chend) {
    static const CharSet escapable(u"\\`[](){}#\"'.>*+-_!~");
    QString result;
    const qsizetype n = FText.size();
    qsizetype pos = FPosition;
    while (pos < n) {
        const QChar ch = FText.at(pos);
        if (ch == u'\\' && pos + 1 < n) {
            const QChar next = FText.at(pos + 1);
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
    const QChar stop = pos < n ? FText.at(pos) : QChar(u'\n');
    if (!chend.has(stop))
        return {};
    FPosition = pos;
    return result;
}

// The repeat count is set to 1 only when the line first becomes empty, so a count already kept is
// not reset. The next line is told that an empty line precedes it.
void TLine::setEmpty() {
    FData = nullptr;
    FSize = 0;
    if (!FIsEmpty)
        FRepeatOrScope = 1;
    FIsEmpty = true;
    if (FNext)
        FNext->FPrevEmpty = true;
}

// Counts ch only when the line holds nothing but ch and spaces, else 0: "* * *" with '*' gives 3,
// "**x" gives 0.
int TLine::countMarkerChars(QChar ch) const {
    int count = 0;
    for (QChar c : value()) {
        if (c == ch)
            ++count;
        else if (c != u' ')
            return 0;
    }
    return count;
}

// Stops at the first other character instead of failing: "```js" with '`' gives 3.
int TLine::countLeadingMarkerChars(QChar ch, bool allowSpaces) const {
    int count = 0;
    for (QChar c : value()) {
        if (c == ch)
            ++count;
        else if (!(allowSpaces && c == u' '))
            break;
    }
    return count;
}

// The analysis runs again outside every scope, or when this line's stamp belongs to a different
// scope.
bool TLine::isHtmlBlockStart() {
    const unsigned scope = HtmlBlockScope::current();
    if (scope == 0 || FRepeatOrScope != scope)
        analyseHtmlBlocks(this);
    return xmlEndLine() != nullptr;
}

TLine* TLine::xmlEndLine() const {
    return HtmlBlockScope::endOf(this);
}

TLineType TLine::getLineType(const TConfiguration& configuration) {
    if (FIsEmpty)
        return ltEMPTY;
    const qsizetype lead = leading();
    // Four or more leading spaces make indented code before any marker is looked at.
    if (lead > 3)
        return ltCODE;
    const QStringView v = value();
    // A list item whose text was all id mark keeps no text but is not empty; it reads as U+0000.
    const QChar first = charAt(lead);
    if (first == u'#')
        return ltHEADLINE;
    if (first == u'>')
        return ltBQUOTE;
    const qsizetype length = v.size();
    // The text without its leading and trailing spaces.
    const qsizetype body = length - lead - trailing();
    if (configuration.forceExtendedProfile() && body > 2) {
        const bool allow = configuration.allowSpacesInFencedDelimiters();
        if ((first == u'`' || first == u'~') && countLeadingMarkerChars(first, allow) >= 3)
            return ltFENCED_CODE;
    }
    // Tested before lists, so "- - -" becomes a ruler and not a list item.
    if (body > 2 && (first == u'*' || first == u'-' || first == u'_') && countMarkerChars(first) >= 3)
        return ltHR;
    // A bullet needs a following space: "-x" is text.
    if (length - lead > 1 && v.at(lead + 1) == u' ' && (first == u'*' || first == u'+' || first == u'-'))
        return ltULIST;
    // Digits followed by ". " make an ordered item: "12. a" is one, "12.a" is not.
    if (length - lead > 2 && isDigit(first)) {
        qsizetype i = lead + 1;
        while (i < length && isDigit(v.at(i)))
            ++i;
        if (i + 1 < length && v.at(i) == u'.' && v.at(i + 1) == u' ')
            return ltOLIST;
    }
    if (first == u'<' && isHtmlBlockStart())
        return ltXML;
    // A following line of only "-" or "=" and spaces, starting at its first column, makes this
    // line a setext headline.
    if (FNext && !FNext->FIsEmpty) {
        const QChar under = FNext->charAt(0);
        if (under == u'-' && FNext->countMarkerChars(u'-') > 0)
            return ltHEADLINE2;
        if (under == u'=' && FNext->countMarkerChars(u'=') > 0)
            return ltHEADLINE1;
    }
    return ltOTHER;
}

// Searches only a line whose last non-space character is "}". The id lies between the first
// unescaped "{#" and the next unescaped "}". The line keeps its leading spaces and the text before
// "{", trimmed of control characters. "# Title {#intro}" returns "intro"; an empty view means no
// id was found and the line is unchanged.
QStringView TLine::stripID(TArena& arena) {
    const QStringView v = value();
    const qsizetype lead = leading();
    if (FIsEmpty || v.size() - trailing() - 1 < 0 || v.at(v.size() - trailing() - 1) != u'}')
        return {};
    const qsizetype n = v.size();
    qsizetype open = lead;
    while (open < n && v.at(open) != u'{')
        open += (v.at(open) == u'\\' && open + 1 < n && v.at(open + 1) == u'{') ? 2 : 1;
    if (open >= n || open + 1 >= n || v.at(open + 1) != u'#')
        return {};
    qsizetype close = open + 2;
    while (close < n && v.at(close) != u'}')
        close += (v.at(close) == u'\\' && close + 1 < n && v.at(close + 1) == u'}') ? 2 : 1;
    if (close >= n)
        return {};
    const QStringView id = trimControl(v.mid(open + 2, close - open - 2));
    const QStringView text = trimControl(v.left(open));
    // The text after the leading spaces normally starts with no control character, and the new line is
    // then a slice of the old one.
    if (text.data() == v.data() + lead)
        setValue(v.left(lead + text.size()));
    else
        setValue(arena.keep(QString(lead, u' ').append(text)));
    return id;
}

} // namespace markdown
