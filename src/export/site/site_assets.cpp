/*
 * Builds the assets folder from resources built into the program: one style sheet made of the
 * layout, the chosen style's colours and, when asked, the opposite brightness inside a media
 * query, plus the two scripts as they are stored.
 */
#include "export/site/site_assets.h"

#include "export/export_data.h"

#include <QFile>
#include <stdexcept>

namespace {

QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/site-assets/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing built-in website file: " + name.toStdString());
    return file.readAll();
}

QString themeFile(int idStyle) {
    switch (idStyle) {
    case styleLight:
        return QStringLiteral("theme-light.css");
    case styleGray:
        return QStringLiteral("theme-gray.css");
    case styleBlue:
        return QStringLiteral("theme-blue.css");
    // Any style not named above, dark included, gets the dark sheet.
    default:
        return QStringLiteral("theme-dark.css");
    }
}

} // namespace

std::vector<SiteAsset> siteAssets(int idStyle, bool followReaderColorScheme) {
    QByteArray css = resource(QStringLiteral("site.css"));
    css += resource(themeFile(idStyle));
    if (followReaderColorScheme) {
        // Light and gray count as light; every other style counts as dark. For example, gray with
        // the reader's scheme followed gives the gray colours, then the dark sheet applied only
        // when the system prefers dark.
        const bool light = idStyle == styleLight || idStyle == styleGray;
        css += light ? "@media (prefers-color-scheme: dark) {\n" : "@media (prefers-color-scheme: light) {\n";
        css += resource(themeFile(light ? styleDark : styleLight));
        css += "}\n";
    }
    return {{QStringLiteral("site.css"), css},
            {QStringLiteral("site.js"), resource(QStringLiteral("site.js"))},
            {QStringLiteral("search.js"), resource(QStringLiteral("search.js"))}};
}
