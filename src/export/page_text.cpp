/*
 * Holds a page's text in one buffer and rebuilds it through a second on each replacement.
 * replaceWith finds every match first, sizes the spare buffer exactly, copies the gaps with the
 * inserted text, then swaps the two buffers, so the old text's memory becomes the next spare.
 */
#include "export/page_text.h"

#include "settings/text_utils.h"

#include <utility>

namespace {

// Empties a buffer and makes room for size characters, keeping its memory when it holds enough.
void prepare(QString& buffer, qsizetype size) {
    buffer.resize(0);
    buffer.reserve(size);
}

} // namespace

void PageText::assign(QStringView text) {
    prepare(FText, text.size());
    FText.append(text);
}

template <class Append>
void PageText::replaceWith(QStringView before, qsizetype afterSize, Append appendAfter) {
    const std::vector<qsizetype> found = findAll(FText, before);
    if (found.empty())
        return;
    // The new length is known before copying. With 3 matches of a 9-character placeholder replaced
    // by 4 characters, a 100-character text reserves 100 + 3 × (4 − 9) = 85.
    prepare(FSpare, FText.size() + static_cast<qsizetype>(found.size()) * (afterSize - before.size()));
    qsizetype from = 0;
    for (const qsizetype at : found) {
        FSpare.append(QStringView(FText).mid(from, at - from));
        appendAfter(FSpare);
        from = at + before.size();
    }
    FSpare.append(QStringView(FText).mid(from));
    std::swap(FText, FSpare);
}

void PageText::replaceAll(QStringView before, QStringView after) {
    replaceWith(before, after.size(), [after](QString& out) { out.append(after); });
}

void PageText::replaceAll(QStringView before, const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    replaceWith(before, size, [&lines](QString& out) {
        for (const QString& line : lines) {
            out.append(line);
            out.append(QLatin1String("\r\n"));
        }
    });
}
