#include "export/site/search_text.h"

namespace {

// Calls each with every code point of text (a lone surrogate as itself).
template <class Each> void forEachCodePoint(const QString& text, Each each) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            each(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else {
            each(char32_t(c));
        }
    }
}

bool isFoldedAccent(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Letters a decomposition leaves alone, spelt as readers type them without the key for them.
const char16_t* baseSpelling(char16_t c) {
    switch (c) {
    case u'ß':
        return u"ss";
    case u'ø':
        return u"o";
    case u'ł':
        return u"l";
    case u'đ':
        return u"d";
    case u'æ':
        return u"ae";
    case u'œ':
        return u"oe";
    case u'ı':
        return u"i";
    default:
        return nullptr;
    }
}

bool isAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool isCjk(char32_t c) {
    if (c == 0x30FC) // the long-vowel mark, a common character written inside katakana words
        return true;
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

bool isWordCharacter(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

void appendCodePoint(QString& out, char32_t c) {
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

} // namespace

QString foldForSearch(const QString& text) {
    if (isAscii(text))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString stripped;
    stripped.reserve(decomposed.size());
    forEachCodePoint(decomposed, [&](char32_t c) {
        if (!isFoldedAccent(c))
            appendCodePoint(stripped, c);
    });
    const QString lower = stripped.normalized(QString::NormalizationForm_C).toLower();
    QString folded;
    folded.reserve(lower.size());
    for (const QChar c : lower) {
        if (const char16_t* spelling = baseSpelling(c.unicode()))
            folded += QString::fromUtf16(spelling);
        else
            folded += c;
    }
    return folded;
}

QStringList searchTerms(const QString& foldedText) {
    QStringList terms;
    QString word;
    std::vector<char32_t> run; // Chinese or Japanese characters in a row
    const auto endWord = [&] {
        if (!word.isEmpty())
            terms << word.left(maxTermLength);
        word.clear();
    };
    const auto endRun = [&] {
        for (size_t i = 0; i < run.size(); ++i) {
            QString term;
            appendCodePoint(term, run[i]);
            if (i + 1 < run.size())
                appendCodePoint(term, run[i + 1]);
            terms << term;
        }
        run.clear();
    };
    forEachCodePoint(foldedText, [&](char32_t c) {
        if (isCjk(c)) {
            endWord();
            run.push_back(c);
        } else if (isWordCharacter(c)) {
            endRun();
            appendCodePoint(word, c);
        } else {
            endWord();
            endRun();
        }
    });
    endWord();
    endRun();
    return terms;
}

namespace {

bool isInlineTag(QStringView name) {
    static const char16_t* const names[] = {u"a",    u"abbr",   u"b",    u"code", u"del", u"em",   u"i",
                                            u"ins",  u"kbd",    u"mark", u"q",    u"s",   u"samp", u"small",
                                            u"span", u"strong", u"sub",  u"sup",  u"u",   u"var",  u"img"};
    for (const char16_t* inlineName : names)
        if (name.compare(QStringView(inlineName), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The character an entity at text[start] ("&...;") stands for, and its length; none when it is
// not one we know.
bool decodeEntity(const QString& text, qsizetype start, QString& decoded, qsizetype& length) {
    const qsizetype end = text.indexOf(QLatin1Char(';'), start);
    if (end < 0 || end - start > 10)
        return false;
    const QStringView name = QStringView(text).mid(start + 1, end - start - 1);
    length = end - start + 1;
    if (name == u"amp")
        decoded = QStringLiteral("&");
    else if (name == u"lt")
        decoded = QStringLiteral("<");
    else if (name == u"gt")
        decoded = QStringLiteral(">");
    else if (name == u"quot")
        decoded = QStringLiteral("\"");
    else if (name == u"apos")
        decoded = QStringLiteral("'");
    else if (name == u"nbsp")
        decoded = QStringLiteral(" ");
    else if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        decoded.clear();
        appendCodePoint(decoded, code);
    } else {
        return false;
    }
    return true;
}

} // namespace

QString htmlToPlainText(const QString& html) {
    QString text;
    text.reserve(html.size());
    bool pendingSpace = false;
    const auto append = [&](QStringView piece) {
        for (const QChar c : piece) {
            if (c.isSpace()) {
                pendingSpace = !text.isEmpty();
                continue;
            }
            if (pendingSpace)
                text += QLatin1Char(' ');
            pendingSpace = false;
            text += c;
        }
    };
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype close = html.indexOf(QLatin1Char('>'), i);
            if (close < 0) {
                append(QStringView(html).mid(i));
                break;
            }
            qsizetype nameStart = i + 1;
            if (nameStart < close && html[nameStart] == u'/')
                ++nameStart;
            qsizetype nameEnd = nameStart;
            while (nameEnd < close && html[nameEnd].isLetterOrNumber())
                ++nameEnd;
            const QStringView name = QStringView(html).mid(nameStart, nameEnd - nameStart);
            if (html[i + 1] != u'/' && (name.compare(u"script", Qt::CaseInsensitive) == 0 ||
                                        name.compare(u"style", Qt::CaseInsensitive) == 0)) {
                const qsizetype end =
                    html.indexOf(QStringLiteral("</") + name.toString(), close, Qt::CaseInsensitive);
                i = end < 0 ? html.size() : end;
                continue;
            }
            if (!isInlineTag(name))
                pendingSpace = !text.isEmpty();
            i = close + 1;
        } else if (c == u'&') {
            QString decoded;
            qsizetype length = 0;
            if (decodeEntity(html, i, decoded, length)) {
                append(decoded);
                i += length;
            } else {
                append(QStringView(html).mid(i, 1));
                ++i;
            }
        } else {
            qsizetype next = i;
            while (next < html.size() && html[next] != u'<' && html[next] != u'&')
                ++next;
            append(QStringView(html).mid(i, next - i));
            i = next;
        }
    }
    return text;
}
