/*
 * Derives every path from two places: the executable's folder, which overrideAppFolder can
 * replace, and the user's documents folder, which portable mode swaps for the executable's folder.
 * The override values live in function-local statics, so once set they hold for the rest of the
 * process.
 */
#include "settings/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& appFolderOverride() {
    static QString folder;
    return folder;
}

QString& executableNameOverride() {
    static QString name;
    return name;
}

// Before a QCoreApplication exists, the path comes from /proc/self/exe instead.
QString executablePath() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString executableName() {
    if (!executableNameOverride().isEmpty())
        return executableNameOverride();
    return QFileInfo(executablePath()).fileName();
}

} // namespace

QString includeTrailingBackslash(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

// Example: with no override, an executable in /opt/x/bin and subFolder "help" give
// "/opt/x/bin/help/".
QString getAppFolder(const QString& subFolder) {
    QString folder = appFolderOverride();
    if (folder.isEmpty())
        folder = QFileInfo(executablePath()).absolutePath();
    folder = includeTrailingBackslash(folder);
    if (!subFolder.isEmpty())
        folder = includeTrailingBackslash(folder + subFolder);
    return folder;
}

void overrideAppFolder(const QString& folder, const QString& executableName) {
    appFolderOverride() = folder;
    executableNameOverride() = executableName;
}

bool isPortableMode() {
    return QFileInfo::exists(getAppFolder() + QStringLiteral("portable.ini"));
}

// The portable test looks at the disk on every call, and the home folder stands in when the system
// names no documents folder.
QString getDocumentsFolder(bool forceCreate) {
    if (isPortableMode())
        return getAppFolder();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    const QString folder =
        includeTrailingBackslash(includeTrailingBackslash(documents) + QStringLiteral("Lexiweave"));
    if (forceCreate)
        QDir().mkpath(folder);
    return folder;
}

QString getDemoFilename() {
    return getDocumentsFolder(false) + QStringLiteral("demo.lwdoc");
}

bool isDemoFileExists() {
    return QFileInfo::exists(getDemoFilename());
}

QString getOptionsFilename() {
    const QString name = executableName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 is not taken as an extension: ".app" stays whole, while "app.bin"
    // becomes "app" and so gives "app.ini".
    const QString base = dot > 0 ? name.left(dot) : name;
    return getDocumentsFolder(false) + base + QStringLiteral(".ini");
}
