/*
 * Builds an export page's style sheet from built-in resource files: the shared base, then one
 * colour file.
 */
#include "export/export_styles.h"

#include "export/export_data.h"
#include "settings/text_utils.h"

namespace {

QStringList styleLines(const char* name) {
    return builtInLines(QStringLiteral(":/export-styles/%1.css").arg(QLatin1String(name)));
}

const char* styleFile(int idStyle) {
    switch (idStyle) {
    case styleLight:
        return "light";
    case styleGray:
        return "gray";
    case styleBlue:
        return "blue";
    default:
        return "dark";
    }
}

} // namespace

void renderStyle(QStringList& css, int idStyle) {
    // The base lines are read once and kept for every later call; the colour file is read again on
    // each call.
    static const QStringList base = styleLines("base");
    css += base;
    css += styleLines(styleFile(idStyle));
}
