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

    // Appends the characters after the current one up to the next tab, line break, U+0000 or, with
    // `stopAtLess`, "<", and passes them; returns how many. Lets the line reader copy runs at once.
    qsizetype appendRun(QString& out, bool stopAtLess) {
        qsizetype end = FCursor;
        while (end < FValue.size()) {
            const char16_t u = FValue.at(end).unicode();
            if (u == u'\t' || u == u'\n' || u == u'\r' || u == 0 || (stopAtLess && u == u'<'))
                break;
            ++end;
        }
        out.append(QStringView(FValue).mid(FCursor, end - FCursor));
        const qsizetype count = end - FCursor;
        FCursor = end;
        return count;
    }

private:
    const QString& FValue;
    qsizetype FCursor = 0;
};

} // namespace markdown
