/*
 * Cleans project text for pages. safePageText runs the Markdown safe-HTML filter, then defuses the
 * page-structure placeholders by writing their opening brace as a character reference. Link
 * addresses pass only with an http, https or mailto scheme, and get ", < and > escaped.
 */
#include "export/safe_page_text.h"

#include "markdown/safe_html.h"

const QStringList& pageStructurePlaceholders() {
    static const QStringList names{QStringLiteral("{LNG_NAVI}"),  QStringLiteral("{CONTENT}"),
                                   QStringLiteral("{DOCS}"),      QStringLiteral("{DOC_ID}"),
                                   QStringLiteral("{DOC_TITLE}"), QStringLiteral("{DOC_VALUE}")};
    return names;
}

QString safePageText(const QString& text) {
    QString safe = markdown::safeHtml(text);
    // Without a brace no placeholder can occur, so the scan is skipped.
    if (!safe.contains(u'{'))
        return safe;
    // A reader sees the same brace; the page assembly no longer finds a placeholder.
    for (const QString& placeholder : pageStructurePlaceholders())
        safe.replace(placeholder, QStringLiteral("&#123;") + placeholder.mid(1));
    return safe;
}

bool isSafeLinkAddress(const QString& url) {
    const QString address = url.trimmed();
    return address.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive) ||
           address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
}

QString safeLinkAddress(const QString& url) {
    if (!isSafeLinkAddress(url))
        return {};
    const QString address = url.trimmed();
    QString written;
    for (const QChar c : address) {
        switch (c.unicode()) {
        case u'"':
            written += QStringLiteral("&quot;");
            break;
        case u'<':
            written += QStringLiteral("&lt;");
            break;
        case u'>':
            written += QStringLiteral("&gt;");
            break;
        default:
            written += c;
        }
    }
    return written;
}

QString safeModeNotice() {
    return QStringLiteral("Pages are written in safe mode: scripts, event attributes and script "
                          "addresses in topics, titles and variables are left out.");
}
