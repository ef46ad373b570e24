// Hands out the characters of the source text one by one; U+0000 marks the end.
#pragma once

#include <QString>

namespace markdown {

class TReader {
public:
    explicit TReader(const QString& value) : FValue(value) {}

    // The first call returns the first character; a U+0000 inside the text ends the input as well.
    QChar read() {
        ++FCursor;
        return FCursor <= FValue.size() ? FValue.at(FCursor - 1) : QChar(0);
    }

private:
    const QString& FValue;
    qsizetype FCursor = 0;
};

} // namespace markdown
