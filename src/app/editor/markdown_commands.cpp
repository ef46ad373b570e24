/*
 * Turns each Markdown command into one call on the auto-format helper. Inline markup wraps the
 * selection; block markup goes in front of the current line, and the caret moves to the end of
 * what was inserted. Header, quote and list tags choose the prefix, and a tag with no case returns
 * without a change. The table templates end every line with a carriage return, which the helper
 * takes as a line break.
 */
#include "app/editor/markdown_commands.h"

#include "app/editor/auto_format_helper.h"

#include <QStringList>

void editBold(TAutoFormatHelper& helper) {
    helper.WrapSelection(QStringLiteral("**"));
}

void editItalic(TAutoFormatHelper& helper) {
    helper.WrapSelection(QStringLiteral("*"));
}

void editCode(TAutoFormatHelper& helper) {
    helper.WrapSelection(QStringLiteral("`"));
}

void editHeader(TAutoFormatHelper& helper, int tag) {
    // The number of '#' is the tag itself: tag 3 gives "### ", while 0 or 7 changes nothing.
    if (tag < 1 || tag > 6)
        return;
    helper.InsertAtStart(QString(tag, QLatin1Char('#')) + QLatin1Char(' '), true);
}

void editQuote(TAutoFormatHelper& helper, int tag) {
    if (tag == 1)
        helper.InsertAtStart(QStringLiteral("> "), true);
    else if (tag == 2)
        helper.InsertAtStart(QStringLiteral(">> "), true);
}

void editList(TAutoFormatHelper& helper, int tag) {
    if (tag == 1)
        helper.InsertAtStart(QStringLiteral("1. "), true);
    else if (tag == 2)
        helper.InsertAtStart(QStringLiteral("- "), true);
}

void editHorizontalLine(TAutoFormatHelper& helper) {
    // With a line break on each side, the rule sits alone on its own line, and the current line's
    // text follows on the next line.
    helper.InsertAtStart(QStringLiteral("\r---\r"), true);
}

void editTable(TAutoFormatHelper& helper, bool pipeTable) {
    helper.InsertAtStart(pipeTable ? pipeTableTemplate() : tableTemplate(), true);
}

void editLink(TAutoFormatHelper& helper, bool ctrlDown) {
    // With a selection, the selection becomes the link text; with none, the placeholder "link
    // text" goes in.
    const QString target = ctrlDown ? QStringLiteral("#doc1") : defaultLinkTarget();
    helper.WrapSelection(QStringLiteral("["), QStringLiteral("](") + target + QLatin1Char(')'),
                         QStringLiteral("link text"));
}

void editImageMarkup(TAutoFormatHelper& helper) {
    helper.WrapSelection(QStringLiteral("![alt text]("), QStringLiteral(")"),
                         QStringLiteral("/path/to/img.jpg"));
}

QString tableTemplate() {
    static const QStringList lines{
        QStringLiteral("<table width=100%>"),
        QStringLiteral("<tr>"),
        QStringLiteral(" <td>Header-1</td>"),
        QStringLiteral(" <td>Header-2</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral(" <td>Value-1</td>"),
        QStringLiteral(" <td>Value-2</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral(" <td>Value-3</td>"),
        QStringLiteral(" <td>Value-4</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
    };
    QString text;
    // Every line gets a trailing carriage return, the last one too, so the current line's text
    // starts on a new line below the table.
    for (const QString& line : lines)
        text += line + QLatin1Char('\r');
    return text;
}

QString pipeTableTemplate() {
    return QStringLiteral("| Header-1 | Header-2 |\r"
                          "|----------|----------|\r"
                          "| Value-1  | Value-2  |\r"
                          "| Value-3  | Value-4  |\r");
}

QString defaultLinkTarget() {
    return QStringLiteral("https://example.com");
}
