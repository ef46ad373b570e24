#pragma once
// The small dark page the viewer and the welcome panel wrap their content in, and its style
// sheets. The style sheet carries the selectors of exported pages, so that the help page (itself
// an exported page) shows in the same colours.

#include <QString>
#include <QStringList>

// One rule or declaration per entry.
QStringList viewerCss();
// The viewer's style sheet with the welcome panel's three colours.
QStringList welcomeCss();

// The page head lines up to and including "<body>", then body as it stands, then the closing lines.
QString buildViewerPage(const QStringList& css, const QString& body);

// The welcome panel's page: the default one with the feature list, or a custom body.
class TWelcomeHTML {
public:
    TWelcomeHTML();
    QString HTML() const;

private:
    static QString getTag(const QString& tag, const QString& text);
    void build(const QStringList& bodyLines);

    QStringList dataHTML;
};
