/*
 * Turns a style id into its display name, and a project file into its default export folder.
 */
#include "export/export_data.h"

#include "settings/app_paths.h"

#include <QFileInfo>

QString styleTitle(int idStyle) {
    static const char* const titles[] = {"Light", "Gray", "Blue", "Dark"};
    if (idStyle < styleLight || idStyle > styleDark)
        return QStringLiteral("Unknown");
    // Ids start at 1, so Blue (3) reads titles[2].
    return QString::fromLatin1(titles[idStyle - 1]);
}

QString defaultExportFolder(const QString& projectFilename) {
    const QString name = QFileInfo(projectFilename).completeBaseName();
    return includeTrailingBackslash(getDocumentsFolder(false) + QStringLiteral("export/") + name);
}
