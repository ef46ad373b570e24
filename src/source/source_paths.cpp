/*
 * Converts image paths between the project's stored form, the source file's form and absolute
 * form, for writing and for reading a source.
 */
#include "source/source_paths.h"

#include "project/image_paths.h"

#include <QDir>
#include <QFileInfo>

QString sourceImagePath(const QString& storedPath, const QString& sourceFolder,
                        const QString& projectFolder) {
    const QString absolute = resolveImagePath(storedPath, projectFolder);
    // An image outside the source folder is written with its absolute path.
    return relativePathBelow(absolute, sourceFolder).value_or(absolute);
}

QString absoluteSourceImagePath(const QString& sourcePath, const QString& imageFolder) {
    // Empty and absolute paths pass through unchanged.
    if (sourcePath.isEmpty() || QDir::isAbsolutePath(sourcePath))
        return sourcePath;
    return QDir::cleanPath(QDir(imageFolder).absoluteFilePath(sourcePath));
}

void storeImagePathsFor(std::vector<ImageRow>& images, const QString& projectFolder) {
    for (ImageRow& image : images)
        image.filename = storedImagePath(image.filename, projectFolder);
}

QString defaultImageTitle(const QString& path) {
    return QFileInfo(path).fileName();
}
