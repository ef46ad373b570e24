// The output positions of the texts of a list written tight before it is known whether the list is loose
// (then every such text is a paragraph). A list is written item by item so that its items need not all be
// held at once; a later item may still turn it loose, and then the paragraph tags go in at these places.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace markdown {

class ParagraphMarks {
public:
    // Positions come in pairs (start and end of a text) and never decrease.
    void add(qsizetype position) {
        const quint64 distance = quint64(position - FLast);
        FLast = position;
        ++FCount;
        if (distance < 0x80)
            FBytes.push_back((unsigned char)distance);
        else
            addLong(distance);
    }
    bool empty() const { return FCount == 0; }
    // Forgets the positions but keeps the room they took, for the next list.
    void clear() {
        FBytes.clear();
        FLast = 0;
        FCount = 0;
    }
    // Puts `open` at every text's start and `close` at its end, in place, and forgets the positions.
    void insertTags(QString& out, QStringView open, QStringView close);

private:
    void addLong(quint64 distance);

    // A list of a million one-word items would hold 16 MB of plain positions. Each is kept as its distance
    // from the one before in groups of 7 bits, the high bit set on all groups but the last: mostly one
    // byte. The last group has the high bit clear, so the numbers read backwards too, and the tags are put
    // in from the end, moving each stretch of text once.
    std::vector<unsigned char> FBytes;
    qsizetype FLast = 0;
    qsizetype FCount = 0;
};

} // namespace markdown
