#include "export/var_parcer.h"

#include "export/export_error.h"
#include "export/image_file.h"
#include "project/image_paths.h"
#include "project/image_repository.h"
#include "settings/app_paths.h"
#include "settings/message_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString referenceStart = QStringLiteral("({img-id:");
const QString referenceEnd = QStringLiteral("})");

// At most this many references of one text are rewritten; further ones stay as written.
constexpr int maxReferencesPerText = 999;

// Where the next reference starts at or after from, or -1. Every topic of an export is searched and
// few have a brace at all, so the search goes by its brace with the fast single-character scan.
qsizetype findReference(QStringView text, qsizetype from) {
    for (qsizetype brace = text.indexOf(u'{', from + 1); brace >= 0; brace = text.indexOf(u'{', brace + 1))
        if (text.sliced(brace - 1).startsWith(referenceStart))
            return brace - 1;
    return -1;
}

} // namespace

std::optional<QString> ExportImageCache::filename(const ImageRepository& images, int id) {
    if (!FLoaded) {
        for (ImageRecord& image : images.all())
            FFilenames.insert(image.id, std::move(image.filename));
        FLoaded = true;
    }
    const auto found = FFilenames.constFind(id);
    if (found == FFilenames.cend())
        return std::nullopt;
    return *found;
}

TVarParcer::TVarParcer(const ImageRepository& images, ExportImageCache* cache)
    : FImages(images), FCache(cache ? cache : &FOwnCache) {}

void TVarParcer::setBaseFolder(const QString& sFolder, bool needCreate) {
    folder = includeTrailingBackslash(sFolder) + QStringLiteral("images/");
    if (needCreate)
        QDir().mkpath(sFolder);
}

QString TVarParcer::exportedImageName(int id, const QString& storedFilename) {
    // The file-name part alone: a dot in a folder name is no extension. Stored paths may come
    // from systems that separate folders with a backslash.
    const qsizetype slash =
        std::max(storedFilename.lastIndexOf(QLatin1Char('/')), storedFilename.lastIndexOf(QLatin1Char('\\')));
    const QString name = storedFilename.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? name.mid(dot).toLower() : QString();
    return QStringLiteral("img") + QString::number(id) + extension;
}

void TVarParcer::copyImage(int id, const QString& stored, const QString& destination) {
    if (!FCache->markCopied(id))
        return;
    const QString source = sourcePath(stored);
    const QFileInfo sourceInfo(source);
    const QFileInfo destinationInfo(destination);
    // An image registered from an earlier export's folder is that copy itself: keep it.
    if (sourceInfo.exists() && destinationInfo.exists() &&
        sourceInfo.canonicalFilePath() == destinationInfo.canonicalFilePath()) {
        FCache->countInPlace();
        return;
    }
    QDir().mkpath(destinationInfo.absolutePath());
    if (destinationInfo.exists() || destinationInfo.isSymLink()) {
        QFile old(destination);
        if (!old.remove())
            throw ExportError(QStringLiteral("Can not delete file: ") + destination + QStringLiteral(" (") +
                              old.errorString() + QLatin1Char(')'));
    }
    const std::optional<QString> skipped = copyImageFile(source, destination);
    if (!skipped)
        FCache->countInPlace();
    if (skipped && FMessages)
        FMessages->showMessage(
            QStringLiteral("Image %1 not copied: %2 (%3)").arg(QString::number(id), source, *skipped));
}

QString TVarParcer::sourcePath(const QString& stored) const {
    return resolveImagePath(stored, FProjectFolder);
}

QString TVarParcer::imageTarget(int id) {
    const std::optional<QString> source = FCache->filename(FImages, id);
    if (!source)
        return QStringLiteral("image not found");
    QString target;
    if (folder.isEmpty()) {
        target = QStringLiteral("file://") + sourcePath(*source);
    } else {
        const QString name = exportedImageName(id, *source);
        copyImage(id, *source, folder + name);
        target = FLinkPrefix + QStringLiteral("images/") + name;
    }
    return target.replace(QLatin1Char(' '), QStringLiteral("%20"));
}

bool TVarParcer::hasImageReferences(const QString& txt) {
    return findReference(txt, 0) >= 0;
}

QString TVarParcer::parceBeforeRender(const QString& txt) {
    if (txt.isEmpty())
        return {};
    QString text = txt;
    // One forward scan. Everything before a rewritten reference holds no further reference, and a
    // reference cannot start before a replacement and end inside it, so the search resumes where
    // the replacement starts: the result is that of rewriting the first reference again and again.
    qsizetype position = 0;
    for (int rewritten = 0; rewritten < maxReferencesPerText; ++rewritten) {
        const qsizetype start = findReference(text, position);
        if (start < 0)
            break;
        const qsizetype numberStart = start + referenceStart.size();
        const qsizetype end = text.indexOf(referenceEnd, numberStart);
        if (end < 0)
            break; // an opening without a closing stays as written
        const QString number = text.mid(numberStart, end - numberStart);
        bool isNumber = false;
        int id = number.toInt(&isNumber);
        if (!isNumber)
            id = 0;
        const QString replacement = id <= 0 ? QStringLiteral("(unknown-image:") + number + QLatin1Char(')')
                                            : QLatin1Char('(') + imageTarget(id) + QLatin1Char(')');
        text.replace(start, end + referenceEnd.size() - start, replacement);
        position = start;
    }
    return text;
}
