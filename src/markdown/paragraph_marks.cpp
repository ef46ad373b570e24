/*
 * Stores each position as 7-bit groups, lowest group first, and later reads them back from the end
 * to splice paragraph tags into the output in one backward pass.
 */
#include "markdown/paragraph_marks.h"

#include <algorithm>
#include <cstring>

namespace markdown {

void ParagraphMarks::addLong(quint64 distance) {
    while (distance >= 0x80) {
        FBytes.push_back((unsigned char)(distance & 0x7F) | 0x80);
        distance >>= 7;
    }
    FBytes.push_back((unsigned char)distance);
}

void ParagraphMarks::insertTags(QString& out, QStringView open, QStringView close) {
    const qsizetype oldSize = out.size();
    // Tags come in open and close pairs, one pair per two positions: for example, 4 positions with
    // "<p>" and "</p>" grow the text by 2 × 7 = 14.
    const qsizetype grow = (FCount / 2) * (open.size() + close.size());
    out.resize(oldSize + grow);
    QChar* data = out.data();
    qsizetype source = oldSize; // the text from `position` up to here moves next
    qsizetype target = oldSize + grow;
    qsizetype position = FLast;
    std::size_t end = FBytes.size();
    for (qsizetype index = FCount - 1; index >= 0; --index) {
        std::size_t first = end - 1;
        quint64 distance = FBytes[first];
        // Earlier bytes with the high bit set are this number's lower groups, so each is shifted
        // in below.
        while (first > 0 && (FBytes[first - 1] & 0x80)) {
            --first;
            distance = (distance << 7) | (FBytes[first] & 0x7F);
        }
        end = first;
        const qsizetype moved = source - position;
        target -= moved;
        std::memmove(data + target, data + position, std::size_t(moved) * sizeof(QChar));
        const QStringView tag = index % 2 == 0 ? open : close;
        target -= tag.size();
        std::copy(tag.begin(), tag.end(), data + target);
        source = position;
        position -= qsizetype(distance);
    }
    clear();
}

} // namespace markdown
