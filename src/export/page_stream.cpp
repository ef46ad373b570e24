#include "export/page_stream.h"

#include "export/export_error.h"
#include "settings/text_utils.h"

#include <algorithm>

namespace {

// Large enough that writes are few, small beside any page worth streaming.
constexpr qsizetype kBufferSize = 256 * 1024;

} // namespace

PageStream::PageStream(const QString& path, QByteArrayView start) : FFile(path) {
    FBuffer.reserve(kBufferSize + 4096);
    FBuffer.append(start);
}

void PageStream::write(QStringView text) {
    if (FAfterCarriageReturn && text.startsWith(u'\n'))
        text = text.mid(1);
    if (text.isEmpty())
        return;
    FAfterCarriageReturn = text.back() == u'\r';
    // A long text goes out in parts, so the buffer stays small; a part never ends inside a surrogate
    // pair, and a break split between parts is one break as above.
    while (!text.isEmpty()) {
        qsizetype part = std::min(text.size(), kBufferSize / 3);
        if (part < text.size() && text.at(part - 1).isHighSurrogate())
            ++part;
        const QStringView head = text.first(part);
        text = text.mid(part);
        if (head.back() == u'\r' && text.startsWith(u'\n'))
            text = text.mid(1);
        appendUtf8Breaks(FBuffer, head);
        if (FBuffer.size() >= kBufferSize) {
            FFile.write(FBuffer);
            FBuffer.resize(0);
        }
    }
}

void PageStream::endLine() {
    FBuffer.append("\r\n", 2);
    FAfterCarriageReturn = false;
}

void PageStream::commit() {
    FFile.write(FBuffer);
    FBuffer.clear();
    if (!FFile.commit())
        throw ExportError(FFile.error());
}
