// The Markdown cheat sheet's HTML column is what our engine makes of its Markdown column.

#include "app/app_resources.h"
#include "markdown/markdown_processor.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// "&amp;" is replaced last so an escaped entity stays literal. For example, "&amp;lt;" becomes
// "&lt;", not "<".
QString unescape(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Each table row pairs a Markdown cell with the HTML expected from it. The lazy groups stop at the
// first closing tag, and DotMatchesEverything lets cells span lines.
TEST(CheatSheet, everyExampleMatchesTheEngine) {
    const QString sheet = readResourceText(QStringLiteral("RES_TXT_MD_INFO"));
    const QRegularExpression row(
        QStringLiteral("<tr><td><pre>(.*?)</pre></td><td><pre>(.*?)</pre></td></tr>"),
        QRegularExpression::DotMatchesEverythingOption);
    int rows = 0;
    for (auto match = row.globalMatch(sheet); match.hasNext(); ++rows) {
        const auto found = match.next();
        const QString markdown = unescape(found.captured(1));
        const auto processor = markdown::TMarkdownProcessor::CreateDialect(markdown::mdDaringFireball);
        // Trimmed so surrounding whitespace around the engine's output does not count.
        EXPECT_EQ(processor->process(markdown).trimmed().toStdString(),
                  unescape(found.captured(2)).toStdString())
            << markdown.toStdString();
    }
    // A floor on the row count, so a pattern that matches nothing cannot pass with no checks run.
    EXPECT_GE(rows, 11);
    for (const char* section : {"Headings", "Paragraphs", "Bold", "Italic", "Blockquotes", "Ordered Lists",
                                "Unordered Lists", "Hyperlink", "Image", "Code", "Other"})
        EXPECT_TRUE(sheet.contains(QStringLiteral("<h2>%1</h2>").arg(QString::fromLatin1(section))))
            << section;
}

} // namespace
