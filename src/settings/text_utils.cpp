#include "settings/text_utils.h"

#include <cmath>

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

int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode rounds halves to even
}
