/*
 * Assembles the viewer and welcome pages as lists of lines: a fixed head with the given style
 * sheet inside a style element, then the body, then the closing tags. buildViewerPage joins these
 * lines with newlines. TWelcomeHTML builds its feature list in the constructor and keeps the lines
 * until HTML() concatenates them.
 */
#include "app/views/viewer_page.h"

#include "settings/text_utils.h"

namespace {

QStringList pageHead(const QStringList& css) {
    QStringList lines{
        QStringLiteral("<html>"),
        QStringLiteral("<header>"),
        QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" >"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\" >"),
        QStringLiteral("<style>"),
    };
    lines += css;
    lines << QStringLiteral("</style>") << QStringLiteral("</header>") << QStringLiteral("<body>");
    return lines;
}

const QStringList pageTail{QStringLiteral("</body>"), QStringLiteral("</html>")};

} // namespace

QStringList viewerCss() {
    return builtInLines(QStringLiteral(":/viewer-styles/viewer.css"));
}

QStringList welcomeCss() {
    return builtInLines(QStringLiteral(":/viewer-styles/welcome.css"));
}

QString buildViewerPage(const QStringList& css, const QString& body) {
    // The body goes in as one entry, unescaped, so it must already be HTML; the joined result has
    // no trailing newline.
    return (pageHead(css) + QStringList{body} + pageTail).join(QLatin1Char('\n'));
}

TWelcomeHTML::TWelcomeHTML() {
    QStringList body{
        QStringLiteral("<p>Powerful tool for creating simple, user-friendly and multilingual help or "
                       "documentation</p>"),
        QStringLiteral("<ul>"),
    };
    for (const char* feature :
         {"Create help in Multiple Languages", "Styles and themes support", "Simple visual editor",
          "Creating a table of contents", "Automatic navigation creation", "Support for pictures",
          "Fast generation", "Convenient updating of your documentation"})
        body << getTag(QStringLiteral("li"), QString::fromLatin1(feature));
    body << QStringLiteral("</ul>");
    build(body);
}

QString TWelcomeHTML::HTML() const {
    QString text;
    for (const QString& line : dataHTML)
        text += line + QLatin1Char('\n');
    return text;
}

QString TWelcomeHTML::getTag(const QString& tag, const QString& text) {
    // Text goes in as it stands: getTag("li", "Fast generation") gives "<li>Fast generation</li>".
    return QLatin1Char('<') + tag + QLatin1Char('>') + text + QStringLiteral("</") + tag + QLatin1Char('>');
}

void TWelcomeHTML::build(const QStringList& bodyLines) {
    dataHTML = pageHead(welcomeCss()) + bodyLines + pageTail;
}
