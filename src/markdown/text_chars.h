// Character classes and case folding shared by every phase of the Markdown engine.
// Positions count UTF-16 code units, so a surrogate is simply a character of no class.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace markdown {

// White space: the C0 separators, space, NEL, no-break space and the Unicode separators.
inline bool isWhitespace(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0)
        return true;
    if (u < 0x80)
        return false;
    const auto cat = c.category();
    return cat == QChar::Separator_Space || cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph;
}

inline bool isLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'0' && u <= u'9') || ((u | 0x20) >= u'a' && (u | 0x20) <= u'z');
    switch (c.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
        return true;
    default:
        return false;
    }
}

inline bool isDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) // the common case, without the call into the character tables
        return u >= u'0' && u <= u'9';
    return c.category() == QChar::Number_DecimalDigit;
}

// Identifiers (link ids, tag names, the profile line) fold only A to Z. A text without capitals is
// returned shared, without a copy.
inline QString asciiLower(const QString& s) {
    const auto isCapital = [](QChar c) { return c.unicode() >= u'A' && c.unicode() <= u'Z'; };
    qsizetype i = 0;
    while (i < s.size() && !isCapital(s.at(i)))
        ++i;
    if (i == s.size())
        return s;
    QString r = s;
    for (QChar* c = r.data() + i; c != r.data() + r.size(); ++c) {
        if (isCapital(*c))
            *c = QChar(c->unicode() + 32);
    }
    return r;
}

// Trims every character up to U+0020 from both ends, control characters included.
inline QStringView trimControl(QStringView s) {
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s.at(a).unicode() <= 0x20)
        ++a;
    while (b > a && s.at(b - 1).unicode() <= 0x20)
        --b;
    return s.mid(a, b - a);
}

inline QString trimControl(const QString& s) {
    return trimControl(QStringView(s)).toString();
}

} // namespace markdown
