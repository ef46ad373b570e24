/*
 * Maps resource names and icon indexes to Qt resource paths. It also finds the styles folder and
 * the demo project by trying getAppFolder first and then the data folder set at build time.
 * installBundledDemo depends on bundledDemoFilename and getDemoFilename to get its source and its
 * target.
 */
#include "app/app_resources.h"

#include "app/command_table.h"
#include "settings/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// The trailing separator lets callers append "styles/" or "demo/" directly.
QString installedDataFolder() {
    return includeTrailingBackslash(QStringLiteral(LEXIWEAVE_DATA_DIR));
}

// A negative index, one past the list, or an empty name gives a null icon. For example, index 3 of
// a three-name list gives a null icon.
QIcon iconFromList(const QStringList& names, int index) {
    if (index < 0 || index >= names.size() || names[index].isEmpty())
        return {};
    return QIcon(QStringLiteral(":/icons/") + names[index] + QStringLiteral(".svg"));
}

} // namespace

QString readResourceText(const QString& name) {
    QString path;
    if (name == QLatin1String("RES_TXT_HELP"))
        path = QStringLiteral(":/text/help.html");
    else if (name == QLatin1String("RES_TXT_MD_INFO"))
        path = QStringLiteral(":/text/markdown_info.html");
    // An unknown name leaves path empty, and the isEmpty test throws before any open is tried.
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Resource not found: " + name.toStdString());
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QIcon commandIcon(int index) {
    return iconFromList(commandIconNames(), index);
}

QIcon treeIcon(int index) {
    return iconFromList(treeIconNames(), index);
}

QIcon applicationIcon() {
    return QIcon(QStringLiteral(":/icons/lexiweave.svg"));
}

QString stylesFolder() {
    const QString local = getAppFolder(QStringLiteral("styles"));
    if (QFileInfo(local).isDir())
        return local;
    return installedDataFolder() + QStringLiteral("styles/");
}

QString bundledDemoFilename() {
    // The first folder holding demo.lwdoc wins.
    for (const QString& folder :
         {getAppFolder(QStringLiteral("demo")), installedDataFolder() + QStringLiteral("demo/")}) {
        const QString path = folder + QStringLiteral("demo.lwdoc");
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool installBundledDemo() {
    const QString target = getDemoFilename();
    const QString source = bundledDemoFilename();
    // It returns without touching anything when no demo is shipped or the user already has one.
    if (source.isEmpty() || QFileInfo::exists(target))
        return false;
    // The result of mkpath is not checked; if the folder is missing, the copy fails and the
    // function returns false.
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFile::copy(source, target))
        return false;
    // A copy of an installed file is read-only; the user's demo must be writable.
    QFile::setPermissions(target,
                          QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}
