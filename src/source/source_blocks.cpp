/*
 * Turns raw source bytes into lines, then lines into header-opened blocks. splitSourceLines runs
 * first; its lines go to groupSourceBlocks together with the file line they start at, so every
 * block and error names its place in the file.
 */
#include "source/source_blocks.h"

#include "source/source_text.h"

#include <QStringDecoder>

SourceLines splitSourceLines(const QByteArray& source) {
    SourceLines result;
    QByteArrayView bytes(source);
    // A UTF-8 byte order mark is dropped so it cannot end up in the first line and hide a header
    // such as the format line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype start = 0;
    int number = 1;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // A fresh decoder for each line ties a decoding error to the line that holds it.
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString line = decoder.decode(bytes.sliced(start, end - start));
        if (decoder.hasError()) {
            result.error = SourceError{number, QStringLiteral("the line is not valid UTF-8")};
            return result;
        }
        // Only one CR before the LF is dropped, so CR LF and LF files read the same; a CR
        // elsewhere stays in the text.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        result.lines << line;
        // A final LF adds no empty line: "a\n" gives the single line "a".
        start = end + 1;
        ++number;
    }
    return result;
}

std::vector<SourceBlock> groupSourceBlocks(const QStringList& lines, int firstLine, QStringList& leading) {
    std::vector<SourceBlock> blocks;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = firstLine + static_cast<int>(i);
        if (!line.startsWith(source_text::blockMarker)) {
            if (blocks.empty())
                leading << line;
            else
                blocks.back().body << line;
            continue;
        }
        // For "@@ topic My title" the head is "topic My title", the kind "topic" and the rest "My
        // title"; a header with only a kind gets an empty rest.
        const QString head = line.mid(source_text::blockMarker.size()).trimmed();
        const qsizetype space = head.indexOf(QLatin1Char(' '));
        blocks.push_back({number,
                          space < 0 ? head : head.left(space),
                          space < 0 ? QString() : head.mid(space + 1),
                          {},
                          number + 1});
    }
    return blocks;
}
