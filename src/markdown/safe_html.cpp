#include "markdown/safe_html.h"

#include "markdown/html.h"
#include "markdown/text_chars.h"
#include "markdown/utils.h"

#include <QList>
#include <QVarLengthArray>
#include <functional>

namespace markdown {

namespace {

// The white space that separates a browser's tag name and attributes.
bool isTagSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r';
}

bool isAsciiDigit(char16_t u) {
    return u >= u'0' && u <= u'9';
}

int hexValue(char16_t u) {
    if (isAsciiDigit(u))
        return u - u'0';
    if ((u | 0x20) >= u'a' && (u | 0x20) <= u'f')
        return (u | 0x20) - u'a' + 10;
    return -1;
}

// An attribute value as the browser reads it. Numeric references (a ";" is optional to a browser)
// and the named ones that give a colon or white space are read: no named reference gives a letter of
// a script scheme, so these are all that can change what scheme a value names.
QString decodeReferences(QStringView value) {
    static const std::pair<const char16_t*, char16_t> named[] = {
        {u"colon;", u':'}, {u"Tab;", u'\t'}, {u"NewLine;", u'\n'}};
    QString out;
    out.reserve(value.size());
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = value.at(i);
        if (c != u'&') {
            out.append(c);
            continue;
        }
        if (i + 1 < n && value.at(i + 1) == u'#') {
            qsizetype pos = i + 2;
            const bool hex = pos < n && (value.at(pos) == u'x' || value.at(pos) == u'X');
            if (hex)
                ++pos;
            const qsizetype digits = pos;
            char32_t code = 0;
            for (; pos < n; ++pos) {
                const char16_t u = value.at(pos).unicode();
                const int digit = hex ? hexValue(u) : (isAsciiDigit(u) ? u - u'0' : -1);
                if (digit < 0)
                    break;
                code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(digit), 0x110000);
            }
            if (pos > digits) {
                if (pos < n && value.at(pos) == u';')
                    ++pos;
                out.append(code > 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)
                               ? QString::fromUcs4(&code, 1)
                               : QString(QChar(0xFFFD)));
                i = pos - 1;
                continue;
            }
        }
        bool matched = false;
        for (const auto& [name, ch] : named) {
            const QStringView text(name);
            if (value.mid(i + 1).startsWith(text)) {
                out.append(QChar(ch));
                i += text.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            out.append(c);
    }
    return out;
}

// Attributes whose value a browser follows as an address. Besides the usual ones, the animation
// values of SVG, which can set an address when the animation runs.
bool isAddressAttribute(const QString& name) {
    static const char16_t* const names[] = {u"href",   u"src",  u"action", u"formaction", u"xlink:href",
                                            u"srcdoc", u"data", u"to",     u"from",       u"by"};
    for (const char16_t* known : names)
        if (name == QStringView(known))
            return true;
    return false;
}

bool isUnsafeAttribute(const QString& name, QStringView rawValue) {
    if (name.startsWith(u"on"))
        return true;
    const bool list = name == u"values";
    if (!list && !isAddressAttribute(name))
        return false;
    const QString value = decodeReferences(rawValue);
    if (!list)
        return isUnsafeUrl(value);
    for (const QStringView item : QStringView(value).split(u';'))
        if (isUnsafeUrl(item))
            return true;
    return false;
}

// Whether the name with A to Z folded is that of an unsafe element; folded in a small buffer, since
// every tag of a page in safe mode is asked about.
bool isUnsafeElementName(QStringView name) {
    QVarLengthArray<char16_t, 16> folded(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        folded[i] = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    }
    return THTML::isUnsafeHtmlElement(QStringView(folded.data(), folded.size()));
}

// Appends s with every "<" written as a reference.
void appendWithoutTagOpenings(QString& out_, QStringView s) {
    for (const QChar c : s)
        c == u'<' ? out_.append(u"&lt;") : out_.append(c);
}

// Copies the attributes of a tag without the unsafe ones, splitting them as a browser's tokenizer
// does: white space and "/" separate, a name runs to white space, "/", ">" or "=", a value is quoted
// or runs to white space or ">". Kept attributes keep their text and the separators before them.
void appendSafeAttributes(QString& out_, QStringView text) {
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype separatorStart = pos;
        while (pos < n && (isTagSpace(text.at(pos)) || text.at(pos) == u'/'))
            ++pos;
        const QStringView separator = text.mid(separatorStart, pos - separatorStart);
        // A ">" outside a quoted value would end the tag for a browser; what follows it is dropped.
        if (pos >= n || text.at(pos) == u'>') {
            if (pos >= n)
                out_.append(separator);
            return;
        }
        const qsizetype nameStart = pos++;
        while (pos < n && !isTagSpace(text.at(pos)) && text.at(pos) != u'/' && text.at(pos) != u'>' &&
               text.at(pos) != u'=')
            ++pos;
        const QString name = asciiLower(text.mid(nameStart, pos - nameStart).toString());
        qsizetype end = pos;
        qsizetype valueStart = pos;
        qsizetype valueEnd = pos;
        QChar unclosedQuote;
        qsizetype next = pos;
        while (next < n && isTagSpace(text.at(next)))
            ++next;
        if (next < n && text.at(next) == u'=') {
            ++next;
            while (next < n && isTagSpace(text.at(next)))
                ++next;
            if (next < n && (text.at(next) == u'"' || text.at(next) == u'\'')) {
                const QChar quote = text.at(next);
                valueStart = next + 1;
                valueEnd = text.indexOf(quote, valueStart);
                if (valueEnd < 0) {
                    valueEnd = n;
                    end = n;
                    unclosedQuote = quote;
                } else {
                    end = valueEnd + 1;
                }
            } else {
                valueStart = next;
                valueEnd = next;
                while (valueEnd < n && !isTagSpace(text.at(valueEnd)) && text.at(valueEnd) != u'>')
                    ++valueEnd;
                end = valueEnd;
            }
        }
        if (!isUnsafeAttribute(name, text.mid(valueStart, valueEnd - valueStart))) {
            out_.append(separator);
            appendWithoutTagOpenings(out_, text.mid(nameStart, end - nameStart));
            if (!unclosedQuote.isNull())
                out_.append(unclosedQuote);
        }
        pos = end;
    }
}

// The answer of a forward search from `from`, through the memo when there is one.
qsizetype rememberedSearch(TagScanMemo::Search* memo, qsizetype from,
                           const std::function<qsizetype(qsizetype, qsizetype&)>& search) {
    if (memo) {
        if (memo->noneFrom >= 0 && from >= memo->noneFrom)
            return -1;
        if (from >= memo->from && from <= memo->last)
            return memo->found;
    }
    qsizetype last = -1;
    const qsizetype found = search(from, last);
    if (memo) {
        if (found < 0)
            memo->noneFrom = memo->noneFrom < 0 ? from : std::min(memo->noneFrom, from);
        else
            *memo = {from, last, found, memo->noneFrom};
    }
    return found;
}

} // namespace

bool isUnsafeUrl(QStringView url) {
    // The longest prefix that decides is "data:image/jpeg" and the character after it; the scheme is
    // folded into a small buffer, since every link of a page in safe mode passes here.
    constexpr qsizetype kDeciding = 17;
    char16_t folded[kDeciding];
    qsizetype length = 0;
    for (const QChar c : url) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r' || (length == 0 && u <= 0x20))
            continue;
        folded[length++] = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
        // No deciding scheme starts with another letter: most addresses are done here.
        if (length == 1 && folded[0] != u'j' && folded[0] != u'v' && folded[0] != u'd')
            return false;
        if (length == kDeciding)
            break;
    }
    const QStringView scheme(folded, length);
    if (scheme.startsWith(u"javascript:") || scheme.startsWith(u"vbscript:"))
        return true;
    if (!scheme.startsWith(u"data:"))
        return false;
    for (const char16_t* image :
         {u"data:image/png", u"data:image/jpeg", u"data:image/gif", u"data:image/webp"}) {
        const QStringView prefix(image);
        if (scheme.startsWith(prefix) && scheme.size() > prefix.size() &&
            (scheme.at(prefix.size()) == u';' || scheme.at(prefix.size()) == u','))
            return false;
    }
    return true;
}

QString safeHtml(const QString& html) {
    QString out;
    out.reserve(html.size());
    appendSafeHtml(out, html);
    return out;
}

void appendSafeHtml(QString& out_, const QString& html, TagScanMemo* memo) {
    TagScanMemo ownMemo;
    TagScanMemo* const scanMemo = memo ? memo : &ownMemo;
    const qsizetype n = html.size();
    for (qsizetype pos = 0; pos < n; ++pos) {
        const QChar c = html.at(pos);
        if (c != u'<') {
            out_.append(c);
            continue;
        }
        const qsizetype end = TUtils::readXML(out_, html, pos, true, scanMemo);
        if (end >= 0)
            pos = end;
        else
            out_.append(u"&lt;");
    }
}

void appendSafeTag(QString& out_, bool closing, QStringView name, QStringView attributes) {
    // A browser's element name ends at white space as well, and what follows is attributes to it.
    qsizetype nameEnd = 0;
    while (nameEnd < name.size() && !isTagSpace(name.at(nameEnd)) && name.at(nameEnd) != u'/' &&
           name.at(nameEnd) != u'>')
        ++nameEnd;
    if (isUnsafeElementName(name.left(nameEnd)) || isUnsafeElementName(trimControl(name))) {
        out_.append(u"&lt;");
        if (closing)
            out_.append(u'/');
        appendWithoutTagOpenings(out_, name);
        appendWithoutTagOpenings(out_, attributes);
        out_.append(u'>');
        return;
    }
    out_.append(u'<');
    if (closing)
        out_.append(u'/');
    out_.append(name.left(nameEnd));
    if (nameEnd < name.size())
        appendSafeAttributes(out_, name.mid(nameEnd).toString().append(attributes));
    else
        appendSafeAttributes(out_, attributes);
    out_.append(u'>');
}

void appendDeclaration(QString& out_, QStringView declaration) {
    out_.append(declaration.left(2));
    appendWithoutTagOpenings(out_, declaration.mid(2));
}

qsizetype declarationEnd(QStringView s, qsizetype start, TagScanMemo* memo) {
    const qsizetype n = s.size();
    if (s.mid(start).startsWith(u"<!--")) {
        // "<!-->" and "<!--->" close at once; otherwise "-->" or "--!>" after the opening closes.
        const qsizetype content = start + 4;
        if (content < n && s.at(content) == u'>')
            return content;
        if (content + 1 < n && s.at(content) == u'-' && s.at(content + 1) == u'>')
            return content + 1;
        return rememberedSearch(memo ? &memo->commentEnd : nullptr, content,
                                [&s, n](qsizetype from, qsizetype& last) {
                                    for (qsizetype dash = s.indexOf(u"--", from); dash >= 0 && dash + 2 < n;
                                         dash = s.indexOf(u"--", dash + 1)) {
                                        last = dash;
                                        if (s.at(dash + 2) == u'>')
                                            return dash + 2;
                                        if (s.at(dash + 2) == u'!' && dash + 3 < n && s.at(dash + 3) == u'>')
                                            return dash + 3;
                                    }
                                    return qsizetype(-1);
                                });
    }
    return rememberedSearch(memo ? &memo->declarationEnd : nullptr, start + 2,
                            [&s](qsizetype from, qsizetype& last) {
                                last = s.indexOf(u'>', from);
                                return last;
                            });
}

} // namespace markdown
