#include "settings/text_utils.h"

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

QString ifThenStr(bool condition, const QString& whenTrue, const QString& whenFalse) {
    return condition ? whenTrue : whenFalse;
}

QString getTextBetween(const QString& source, const QString& startMarker, const QString& endMarker) {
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
    while (first <= last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last >= first && text.at(last).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first + 1);
}

std::vector<qsizetype> findAll(QStringView text, QStringView what) {
    std::vector<qsizetype> found;
    if (what.isEmpty())
        return found;
    for (qsizetype at = text.indexOf(what); at >= 0; at = text.indexOf(what, at + what.size()))
        found.push_back(at);
    return found;
}

void replaceAll(QString& text, const QString& before, const QString& after) {
    const std::vector<qsizetype> found = findAll(text, before);
    if (found.empty())
        return;
    QString result;
    result.reserve(text.size() + static_cast<qsizetype>(found.size()) * (after.size() - before.size()));
    qsizetype from = 0;
    for (const qsizetype at : found) {
        result.append(QStringView(text).mid(from, at - from));
        result.append(after);
        from = at + before.size();
    }
    result.append(QStringView(text).mid(from));
    text = std::move(result);
}

qsizetype copyAsciiRun(const char16_t* in, qsizetype size, char* out, char16_t lowest, char16_t stop,
                       char16_t otherStop) {
    qsizetype done = 0;
#if defined(__SSE2__)
    const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i below = _mm_set1_epi16(static_cast<short>(lowest));
    const __m128i stops = _mm_set1_epi16(static_cast<short>(stop));
    const __m128i otherStops = _mm_set1_epi16(static_cast<short>(otherStop));
    const __m128i zero = _mm_setzero_si128();
    for (; done + 8 <= size; done += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        // A signed comparison is right for the units that pass the ASCII test.
        const __m128i stopped =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, stops), _mm_cmpeq_epi16(units, otherStops)),
                         _mm_cmplt_epi16(units, below));
        const __m128i plain =
            _mm_andnot_si128(stopped, _mm_cmpeq_epi16(_mm_and_si128(units, nonAscii), zero));
        if (_mm_movemask_epi8(plain) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + done), _mm_packus_epi16(units, units));
    }
#endif
    for (; done < size && in[done] < 0x80 && in[done] >= lowest && in[done] != stop && in[done] != otherStop;
         ++done)
        out[done] = static_cast<char>(in[done]);
    return done;
}

bool appendUtf8Breaks(QByteArray& bytes, QStringView text) {
    const qsizetype size = text.size();
    const qsizetype start = bytes.size();
    bytes.resize(start + size * 3); // the longest encoding: three bytes a unit
    char* out = bytes.data() + start;
    const char16_t* in = text.utf16();
    bool endsWithBreak = false;
    for (qsizetype i = 0; i < size; ++i) {
        if (const qsizetype plain = copyAsciiRun(in + i, size - i, out, 0, u'\r', u'\n'); plain > 0) {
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
            if (c == u'\r' && i + 1 < size && in[i + 1] == u'\n')
                ++i;
            endsWithBreak = true;
        } else if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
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
    bytes.resize(out - bytes.data());
    return endsWithBreak;
}

void appendUtf8CrLf(QByteArray& bytes, QStringView text, bool endLine) {
    if (text.isEmpty() && !endLine)
        return;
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
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
