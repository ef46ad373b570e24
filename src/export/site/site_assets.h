#pragma once
// The files of a website's "assets" folder: one style sheet (layout, then the colours of the
// chosen style, then, when the author allows it, the other brightness for readers whose system
// asks for it) and the two scripts. They are built into the program as resources.

#include <QByteArray>
#include <QString>
#include <vector>

struct SiteAsset {
    QString name;
    QByteArray bytes;
};

std::vector<SiteAsset> siteAssets(int idStyle, bool followReaderColorScheme);
