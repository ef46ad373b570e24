/*
 * Copies an image into the export only after checking that the source is a regular file whose
 * first bytes match one of the listed image formats. copyImageFile returns a reason string for a
 * source it refuses, and throws ExportError once copying has begun. The copy is written through
 * AtomicFile and takes effect on commit.
 */
#include "export/image_file.h"

#include "export/export_error.h"
#include "settings/atomic_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough of a file to find an SVG root element behind an XML declaration, comments and a doctype.
constexpr qsizetype kSniffLength = 4096;

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads up to length bytes, retrying interrupted and short reads; 0, or the error of a failed read.
int readSome(int fd, QByteArray& out, qsizetype length) {
    // Asking for 4096 bytes from a 100-byte file loops until read returns 0, then shrinks out to
    // 100. An empty result means end of file.
    out.resize(length);
    qsizetype done = 0;
    while (done < length) {
        const ssize_t got = ::read(fd, out.data() + done, size_t(length - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        done += got;
    }
    out.resize(done);
    return 0;
}

bool looksLikeSvg(const QByteArray& head) {
    QByteArray text = head;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.mid(3);
    text = text.trimmed();
    // Lower-casing lets "<SVG" match; any text that starts with "<" and holds "<svg" within the
    // sniffed bytes passes.
    return text.startsWith('<') && text.toLower().contains("<svg");
}

} // namespace

bool looksLikeImage(const QByteArray& head) {
    return head.startsWith("\x89PNG\r\n\x1A\n") || head.startsWith("\xFF\xD8\xFF") ||
           head.startsWith("GIF87a") || head.startsWith("GIF89a") ||
           (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") ||
           (head.startsWith("BM") && head.size() >= 26) || looksLikeSvg(head);
}

std::optional<QString> copyImageFile(const QString& source, const QString& destination) {
    // O_NONBLOCK keeps open from waiting on a FIFO path; the regular-file check after fstat then
    // refuses it.
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return systemReason(errno);
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("not a regular file");
    QByteArray chunk;
    if (const int error = readSome(fd, chunk, kSniffLength))
        return systemReason(error);
    if (!looksLikeImage(chunk))
        return QStringLiteral("not an image (PNG, JPEG, GIF, WebP, SVG or BMP)");
    AtomicFile copy(destination);
    constexpr qsizetype chunkSize = 1 << 20;
    // The sniffed chunk is the first block written, so no seek is needed. The loop stops when a
    // read returns nothing.
    while (!chunk.isEmpty()) {
        copy.write(chunk);
        if (const int error = readSome(fd, chunk, chunkSize))
            throw ExportError(QStringLiteral("Can not read file: ") + source + QStringLiteral(" (") +
                              systemReason(error) + QLatin1Char(')'));
    }
    if (!copy.commit())
        throw ExportError(copy.error());
    return std::nullopt;
}
