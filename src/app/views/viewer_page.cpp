#include "app/views/viewer_page.h"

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
    return {
        QStringLiteral("body{"),
        QStringLiteral("  scrollbar-base-color: #000;"),
        QStringLiteral("  scrollbar-face-color: #333333;"),
        QStringLiteral("  scrollbar-3dlight-color: #000;"),
        QStringLiteral("  scrollbar-highlight-color: #444444;"),
        QStringLiteral("  scrollbar-track-color: #000;"),
        QStringLiteral("  scrollbar-arrow-color: #777777;"),
        QStringLiteral("  scrollbar-shadow-color: #000;"),
        QStringLiteral("  scrollbar-dark-shadow-color: #000;"),
        QStringLiteral("}"),
        QStringLiteral("#content li{margin-bottom:10px}"),
        QStringLiteral("#content li a{text-decoration:none}"),
        QStringLiteral("#docs table{width:100%}"),
        QStringLiteral(".tools{text-decoration:none;font-size:12px;text-align:right}"),
        QStringLiteral("table thead tr th, tbody tr td {padding: 5px;}"),
        QStringLiteral("body {background-color: #18191d; color: #cccccc;font-family: roboto,arial,sans-serif;"
                       "padding: 10px;}"),
        QStringLiteral("h1,h2,h3,h4,h5{color:#ffffff}"),
        QStringLiteral("a{color:#fff}a:hover{color:gray}"),
        QStringLiteral("hr { border: 0; height: 1px; background: #555555;}"),
        QStringLiteral("#lng-navi {text-align: right;}"),
        QStringLiteral("#lng-navi a, #lng-navi a:visited {padding: 3px; margin: 3px; text-decoration: none; "
                       "font-size: 12px; color: #b1b4ba;}"),
        QStringLiteral(
            "#lng-navi a.active { background-color: #6c757d; border-radius: 6px; padding-left: 10px; "
            "padding-right: 10px; font-weight: bold;color: white;}"),
        QStringLiteral("#content {}"),
        QStringLiteral("#content h3 {}"),
        QStringLiteral("#content a {color: #bfc1c6;}"),
        QStringLiteral("#content a:hover {color: white;}"),
        QStringLiteral("#content li {margin-bottom: 10px;}"),
        QStringLiteral("#content li a {text-decoration: none;}"),
        QStringLiteral("#docs {}"),
        QStringLiteral(".doc_item {background-color: #292929; padding: 10px; border-radius: 6px;}"),
        QStringLiteral(".doc_item h3 {padding: 2px; margin: 2px;}"),
        QStringLiteral(".doc_value {text-align: justify;}"),
        QStringLiteral(
            ".tools {text-decoration: none; padding: 1px; margin: 1px;font-size: 14px;text-align: right;}"),
        QStringLiteral("table thead {background-color: #555555;}"),
        QStringLiteral("tbody tr:nth-child(odd) {background: #333333}"),
    };
}

QStringList welcomeCss() {
    QStringList css = viewerCss();
    for (QString& line : css) {
        if (line == QLatin1String("  scrollbar-face-color: #333333;"))
            line = QStringLiteral("  scrollbar-face-color: #2a353b;");
        else if (line.startsWith(QLatin1String("body {background-color: #18191d;")))
            line = QStringLiteral("body {background-color: #37474f; color: #cccccc;font-family: "
                                  "roboto,arial,sans-serif;padding: 10px;}");
    }
    css.last() = QStringLiteral("tbody tr:nth-child(even) {background: #2a353b}");
    return css;
}

QString buildViewerPage(const QStringList& css, const QString& body) {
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

QString TWelcomeHTML::buildCustomHtml(const QString& content) {
    build({content});
    return HTML();
}

QString TWelcomeHTML::getTag(const QString& tag, const QString& text) {
    return QLatin1Char('<') + tag + QLatin1Char('>') + text + QStringLiteral("</") + tag + QLatin1Char('>');
}

void TWelcomeHTML::build(const QStringList& bodyLines) {
    dataHTML = pageHead(welcomeCss()) + bodyLines + pageTail;
}
