/*
 * Converts image paths between the stored and absolute forms. A path is kept relative only when
 * relativePathBelow places it inside the project folder, and resolveImagePath joins relative paths
 * onto that folder again.
 */
#include "project/image_paths.h"

#include <QDir>

std::optional<QString> relativePathBelow(const QString& file, const QString& folder) {
    if (file.isEmpty() || folder.isEmpty() || QDir::isRelativePath(file))
        return std::nullopt;
    const QString relative = QDir(folder).relativeFilePath(QDir::cleanPath(file));
    // Example: /docs/../pics/a.png under /docs gives "../pics/a.png", which is rejected.
    if (relative.isEmpty() || relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")) ||
        QDir::isAbsolutePath(relative))
        return std::nullopt;
    return relative;
}

QString storedImagePath(const QString& absolutePath, const QString& projectFolder) {
    return relativePathBelow(absolutePath, projectFolder).value_or(absolutePath);
}

QString resolveImagePath(const QString& storedPath, const QString& projectFolder) {
    if (storedPath.isEmpty() || QDir::isAbsolutePath(storedPath))
        return storedPath;
    return QDir::cleanPath(QDir(projectFolder).absoluteFilePath(storedPath));
}
