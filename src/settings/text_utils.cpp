/*
 * Implements the shared text helpers on Qt strings: finding text between markers, trimming,
 * collecting match positions, replacing through those positions, and writing UTF-8 with CR LF
 * breaks into a byte array. replaceAll builds its result from findAll's list of positions.
 * appendUtf8CrLf uses the flag that appendUtf8Breaks returns to decide whether to add a closing
 * break.
 */
#include "settings/text_utils.h"

#include "settings/ascii_run.h"

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <vector>

QString ifThenStr(bool condition, const QString& whenTrue, const QString& whenFalse) {
    return condition ? whenTrue : whenFalse;
}

QString getTextBetween(const QString& source, const QString& startMarker, const QString& endMarker) {
    // The end marker is searched for only behind the start marker, so an end marker that also
    // occurs earlier is not taken: "})a({img-id:5})" with the markers of the header example still
    // gives "5".
    const qsizetype found = source.indexOf(startMarker);
    if (found < 0)
        return {};
    const qsizetype start = found + startMarker.size();
    const qsizetype end = source.indexOf(endMarker, start);
    if (end < 0)
        return {};
    return source.mid(start, end - start);
}

QString trimLowChars(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    // Each loop stops at the other's position, so an empty or all-blank text ends with a length of
    // 0 and gives an empty string; "  " leaves first at 2 and last at 1.
    while (first <= last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last >= first && text.at(last).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first + 1);
}

std::vector<qsizetype> findAll(QStringView text, QStringView what) {
    std::vector<qsizetype> found;
    // An empty pattern matches at every position and the search would never move forward, so it
    // yields no positions.
    if (what.isEmpty())
        return found;
    // Each search restarts behind the previous match, so matches never overlap: "aaaa" searched
    // for "aa" gives 0 and 2.
    for (qsizetype at = text.indexOf(what); at >= 0; at = text.indexOf(what, at + what.size()))
        found.push_back(at);
    return found;
}

void replaceAll(QString& text, const QString& before, const QString& after) {
    const std::vector<qsizetype> found = findAll(text, before);
    if (found.empty())
        return;
    QString result;
    // The exact result size is known in advance: "a-b-c" with "-" replaced by "--" reserves 5 + 2
    // * (2 - 1) = 7.
    result.reserve(text.size() + static_cast<qsizetype>(found.size()) * (after.size() - before.size()));
    qsizetype from = 0;
    for (const qsizetype at : found) {
        // The unchanged stretch before each match is copied from the original text, which stays
        // intact until the final move replaces it.
        result.append(QStringView(text).mid(from, at - from));
        result.append(after);
        from = at + before.size();
    }
    result.append(QStringView(text).mid(from));
    text = std::move(result);
}

bool appendUtf8Breaks(QByteArray& bytes, QStringView text) {
    const qsizetype size = text.size();
    const qsizetype start = bytes.size();
    // A surrogate pair takes two units and at most four bytes, so three bytes per unit covers
    // every input; the array is cut back to the written size at the end.
    bytes.resize(start + size * 3); // the longest encoding: three bytes a unit
    char* out = bytes.data() + start;
    const char16_t* in = text.utf16();
    bool endsWithBreak = false;
    for (qsizetype i = 0; i < size; ++i) {
        // The count returned by copyAsciiRun moves input and output forward together, one byte per
        // copied unit. After the run, in[i] is the first unit it did not copy, and that unit is
        // handled in this same pass.
        if (const qsizetype plain = copyAsciiRun<0, u'\r', u'\n'>(in + i, size - i, out); plain > 0) {
            out += plain;
            i += plain;
            endsWithBreak = false;
            if (i == size)
                break;
        }
        const char32_t c = in[i];
        endsWithBreak = false;
        if (c == u'\r' || c == u'\n') {
            *out++ = '\r';
            *out++ = '\n';
            // A CR directly followed by LF is one break, so the LF is skipped. A lone CR or LF
            // also becomes CR LF, and LF then CR gives two breaks.
            if (c == u'\r' && i + 1 < size && in[i + 1] == u'\n')
                ++i;
            endsWithBreak = true;
        } else if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            // A valid surrogate pair uses up both units and gives the four-byte form of the
            // combined code point.
            const char32_t code = QChar::surrogateToUcs4(static_cast<char16_t>(c), in[++i]);
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // A lone surrogate cannot be encoded: it becomes the replacement character.
            const char32_t code = QChar::isSurrogate(c) ? 0xFFFD : c;
            *out++ = static_cast<char>(0xE0 | (code >> 12));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    // Cuts the over-allocated tail back to the bytes actually written.
    bytes.resize(out - bytes.data());
    return endsWithBreak;
}

void appendUtf8CrLf(QByteArray& bytes, QStringView text, bool endLine) {
    if (text.isEmpty() && !endLine)
        return;
    // A text that already ends with a break gets one more CR LF only with endLine, which leaves an
    // empty line: "a" plus LF with endLine appends a, CR LF, CR LF.
    if (!appendUtf8Breaks(bytes, text) || endLine)
        bytes.append("\r\n", 2);
}

int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

QStringList builtInLines(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::logic_error("missing built-in file: " + resourcePath.toStdString());
    // Text mode turns CR LF into LF when reading, so splitting on LF alone covers both kinds of
    // line end.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A final newline leaves one empty last element, which is dropped; an empty file therefore
    // gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
