#include "markdown/utils.h"

#include "markdown/html.h"
#include "markdown/safe_html.h"
#include "markdown/text_chars.h"

namespace markdown {

namespace {

// Stop sets of the three scans of a tag, numbered for the scan memo.
enum TagStop { tsName, tsAttributes, tsClose };
const CharSet kNameEnd(u" />");
const CharSet kAttributesEnd(u"/>");
const CharSet kCloseEnd(u">");

// Copies up to a character of `cend` outside quotes; see TUtils::readXMLUntil. With a memo, a scan that
// reaches a position known to run off the end stops there, and a failing scan marks its whole path. A
// failing scan copies nothing.
qsizetype scanXmlUntil(QString* out_, QStringView s, qsizetype start, const CharSet& cend, TagScanMemo* memo,
                       int stopSet) {
    const qsizetype n = s.size();
    QChar quote;
    qsizetype pos = start;
    while (pos < n) {
        const QChar ch = s.at(pos);
        if (quote.isNull()) {
            if (memo && memo->failsFrom(stopSet, pos))
                break;
            if (ch == u'"' || ch == u'\'') {
                quote = ch;
            } else if (cend.has(ch)) {
                // Everything read is copied as it stands, so it is copied at once.
                if (out_)
                    out_->append(s.mid(start, pos - start));
                return pos;
            }
            ++pos;
        } else if (ch == quote) {
            quote = QChar();
            ++pos;
        } else {
            pos += ch == u'\\' ? 2 : 1;
        }
    }
    if (memo) {
        quote = QChar();
        for (pos = start; pos < n;) {
            const QChar ch = s.at(pos);
            if (quote.isNull()) {
                if (memo->failsFrom(stopSet, pos))
                    break;
                memo->markFailing(stopSet, pos, n);
                if (ch == u'"' || ch == u'\'')
                    quote = ch;
                ++pos;
            } else {
                if (ch == quote)
                    quote = QChar();
                pos += ch == u'\\' ? 2 : 1;
            }
        }
    }
    return -1;
}

// Appends s[start, end) with "&", "<" and ">" written as entities, and with withQuotes also the
// double and the single quote: the one escaping of text and of attribute values.
void appendEscaped(QString& out_, QStringView s, qsizetype start, qsizetype end, bool withQuotes) {
    // Runs of characters that need no entity are copied at once; most text has few of the others.
    qsizetype run = start;
    for (qsizetype i = start; i < end; ++i) {
        const char16_t u = s.at(i).unicode();
        const char16_t* entity;
        switch (u) {
        case u'&':
            entity = u"&amp;";
            break;
        case u'<':
            entity = u"&lt;";
            break;
        case u'>':
            entity = u"&gt;";
            break;
        case u'"':
            entity = withQuotes ? u"&quot;" : nullptr;
            break;
        case u'\'':
            entity = withQuotes ? u"&apos;" : nullptr;
            break;
        default:
            entity = nullptr;
        }
        if (!entity)
            continue;
        out_.append(s.mid(run, i - run));
        out_.append(QStringView(entity));
        run = i + 1;
    }
    out_.append(s.mid(run, end - run));
}

} // namespace

qsizetype TUtils::readXMLUntil(QString& out_, QStringView s, qsizetype start, const CharSet& cend) {
    return scanXmlUntil(&out_, s, start, cend, nullptr, 0);
}

void TUtils::getXMLTag(QString& out_, QStringView s) {
    qsizetype pos = 1;
    if (pos < s.size() && s.at(pos) == u'/')
        ++pos;
    while (pos < s.size() && isLetterOrDigit(s.at(pos)))
        out_.append(s.at(pos++));
}

qsizetype TUtils::readXML(QString& out_, QStringView s, qsizetype start, bool safeMode, TagScanMemo* memo) {
    return readTag(&out_, s, start, safeMode, memo);
}

qsizetype TUtils::tagEnd(QStringView s, qsizetype start, TagScanMemo* memo) {
    return readTag(nullptr, s, start, false, memo);
}

qsizetype TUtils::readTag(QString* out_, QStringView s, qsizetype start, bool safeMode, TagScanMemo* memo) {
    if (start + 1 >= s.size())
        return -1;
    const QChar next = s.at(start + 1);
    if (next == u'!') {
        if (out_ && safeMode) {
            // Only what a browser also reads as the comment may pass untouched: text read as a
            // comment here but not there could hide a tag in what looks like an attribute value.
            const qsizetype end = declarationEnd(s, start, memo);
            if (end >= 0)
                appendDeclaration(*out_, QStringView(s).mid(start, end - start + 1));
            return end;
        }
        if (out_)
            out_->append(u"<!");
        return start + 1;
    }
    const bool closing = next == u'/';
    // The scans copy nothing: the name and the attributes are the text as it stands between the stops.
    const qsizetype nameStart = closing ? start + 2 : start + 1;
    const qsizetype nameEnd = scanXmlUntil(nullptr, s, nameStart, kNameEnd, memo, tsName);
    if (nameEnd < 0)
        return -1;
    const qsizetype attributesEnd = scanXmlUntil(nullptr, s, nameEnd, kAttributesEnd, memo, tsAttributes);
    if (attributesEnd < 0)
        return -1;
    qsizetype pos = attributesEnd;
    if (s.at(pos) == u'/') {
        pos = scanXmlUntil(nullptr, s, pos + 1, kCloseEnd, memo, tsClose);
        if (pos < 0)
            return -1;
    }
    if (!out_)
        return pos;
    const QStringView name = s.mid(nameStart, nameEnd - nameStart);
    QStringView attributes = s.mid(nameEnd, attributesEnd - nameEnd);
    // A "/" outside quotes before the end is written " /".
    QString selfClosing;
    if (pos > attributesEnd) {
        selfClosing =
            attributes.toString().append(u" /").append(s.mid(attributesEnd + 1, pos - attributesEnd - 1));
        attributes = selfClosing;
    }
    if (safeMode) {
        appendSafeTag(*out_, closing, name, attributes);
    } else {
        out_->append(u'<');
        if (closing)
            out_->append(u'/');
        out_->append(name);
        out_->append(attributes);
        out_->append(u'>');
    }
    return pos;
}

QStringView TUtils::getMetaFromFence(QStringView fenceLine) {
    for (qsizetype i = 0; i < fenceLine.size(); ++i) {
        const QChar c = fenceLine.at(i);
        if (!isWhitespace(c) && c != u'`' && c != u'~')
            return trimControl(fenceLine.mid(i));
    }
    return {};
}

qsizetype TUtils::skipSpaces(QStringView s, qsizetype start) {
    qsizetype pos = start;
    while (pos < s.size() && (s.at(pos) == u' ' || s.at(pos) == u'\n'))
        ++pos;
    return pos < s.size() ? pos : -1;
}

bool TUtils::isEscapable(QChar ch) {
    static const CharSet set(u"\\`[](){}#\"'.><*+-_!^");
    return set.has(ch);
}

qsizetype TUtils::escape(QString& out_, QChar ch, qsizetype position) {
    if (isEscapable(ch)) {
        out_.append(ch);
        return position + 1;
    }
    out_.append(u'\\');
    return position;
}

qsizetype TUtils::readUntil(QString& out_, QStringView s, qsizetype start, const CharSet& cend) {
    // The text between escapes is copied in runs.
    const qsizetype n = s.size();
    qsizetype pos = start;
    qsizetype run = start;
    while (pos < n) {
        const QChar ch = s.at(pos);
        if (ch == u'\\' && pos + 1 < n) {
            out_.append(s.mid(run, pos - run));
            pos = run = escape(out_, s.at(pos + 1), pos + 1);
        } else if (cend.has(ch)) {
            out_.append(s.mid(run, pos - run));
            return pos;
        } else {
            ++pos;
        }
    }
    out_.append(s.mid(run, n - run));
    return -1;
}

qsizetype TUtils::readUntil(QString& out_, QStringView s, qsizetype start, QChar cend) {
    const char16_t stop = cend.unicode();
    return readUntil(out_, s, start, CharSet(std::u16string_view(&stop, 1)));
}

qsizetype TUtils::readRawUntil(QString& out_, QStringView s, qsizetype start, QChar cend) {
    const qsizetype stop = s.indexOf(cend, start);
    if (stop < 0)
        return -1;
    out_.append(QStringView(s).mid(start, stop - start));
    return stop;
}

qsizetype TUtils::readMdLink(QString& out_, QStringView s, qsizetype start) {
    // The text between escapes is copied in runs.
    const qsizetype n = s.size();
    int level = 0;
    qsizetype pos = start;
    qsizetype run = start;
    while (pos < n) {
        const QChar ch = s.at(pos);
        if (ch == u'\\' && pos + 1 < n) {
            out_.append(s.mid(run, pos - run));
            pos = run = escape(out_, s.at(pos + 1), pos + 1);
            continue;
        }
        if (ch == u'(') {
            ++level;
        } else if (ch == u')') {
            if (level == 0)
                break;
            --level;
        } else if (ch == u' ' && level == 0) {
            break;
        }
        ++pos;
    }
    out_.append(s.mid(run, pos - run));
    return pos < n ? pos : -1;
}

void TUtils::appendCode(QString& out_, QStringView s, qsizetype start, qsizetype end) {
    appendEscaped(out_, s, start, end, false);
}

void TUtils::appendValue(QString& out_, QStringView s, qsizetype start, qsizetype end) {
    appendEscaped(out_, s, start, end, true);
}

void TUtils::appendMailto(QString& out_, QStringView s, qsizetype start, qsizetype end) {
    for (qsizetype i = start; i < end; ++i) {
        const QChar c = s.at(i);
        switch (c.unicode()) {
        case u'"':
        case u'&':
        case u'\'':
        case u'<':
        case u'>':
            appendHexEntity(out_, c.unicode());
            break;
        default:
            out_.append(c);
        }
    }
}

void TUtils::appendHexEntity(QString& out_, char16_t value) {
    out_.append(u"&#x");
    out_.append(QString::number(value, 16).toUpper().rightJustified(2, u'0'));
    out_.append(u';');
}

} // namespace markdown
