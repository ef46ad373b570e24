// The viewer page, the welcome page and the small windows, asserted on their texts.

#include "app/views/form_app_about.h"
#include "app/views/form_html_viewer.h"
#include "app/views/form_welcome.h"
#include "app/views/viewer_page.h"
#include "gui_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ViewerPage, wrapsTheBodyUnchangedBetweenHeadAndEnd) {
    // The body holds a raw '&' and '<', which the page must carry unchanged and unescaped.
    const QString body = QStringLiteral("<h1>A & B</h1>\n<p>x < y</p>");
    const QString page = buildViewerPage(viewerCss(), body);
    const QStringList lines = page.split(QLatin1Char('\n'));
    // The first five lines are the fixed head, up to the opening style tag.
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{QStringLiteral("<html>"), QStringLiteral("<header>"),
                           QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" >"),
                           QStringLiteral(
                               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\" >"),
                           QStringLiteral("<style>")}));
    // Head, body and end are joined with single newlines and nothing else, so the body is found
    // verbatim.
    EXPECT_TRUE(page.contains(QStringLiteral("</style>\n</header>\n<body>\n") + body +
                              QStringLiteral("\n</body>\n</html>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</html>")));
}

TEST(ViewerPage, styleSheetStartsWithScrollbarsAndEndsWithOddRows) {
    const QStringList css = viewerCss();
    ASSERT_EQ(css.size(), 38);
    EXPECT_EQ(css.first(), QStringLiteral("body{"));
    EXPECT_EQ(css[2], QStringLiteral("  scrollbar-face-color: #333333;"));
    EXPECT_EQ(css.last(), QStringLiteral("tbody tr:nth-child(odd) {background: #333333}"));
    EXPECT_TRUE(css.contains(QStringLiteral("body {background-color: #18191d; color: #cccccc;font-family: "
                                            "roboto,arial,sans-serif;padding: 10px;}")));
}

TEST(ViewerPage, welcomeStyleDiffersInExactlyThreeLines) {
    const QStringList viewer = viewerCss();
    const QStringList welcome = welcomeCss();
    // The lines are compared index by index, which needs equal lengths.
    ASSERT_EQ(viewer.size(), welcome.size());
    QStringList changed;
    for (qsizetype i = 0; i < viewer.size(); ++i)
        if (viewer[i] != welcome[i])
            changed << welcome[i];
    // Only the scrollbar colour, the page background and the striped row rule differ. The welcome
    // sheet stripes even rows where the viewer sheet stripes odd ones.
    EXPECT_EQ(changed,
              (QStringList{QStringLiteral("  scrollbar-face-color: #2a353b;"),
                           QStringLiteral("body {background-color: #37474f; color: #cccccc;font-family: "
                                          "roboto,arial,sans-serif;padding: 10px;}"),
                           QStringLiteral("tbody tr:nth-child(even) {background: #2a353b}")}));
}

TEST(WelcomeHtml, defaultPageListsTheEightFeatures) {
    const QString html = TWelcomeHTML().HTML();
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<body>\n<p>Powerful tool for creating simple, user-friendly and multilingual help or "
        "documentation</p>\n"
        "<ul>\n<li>Create help in Multiple Languages</li>\n<li>Styles and themes support</li>\n")));
    EXPECT_TRUE(html.contains(
        QStringLiteral("<li>Convenient updating of your documentation</li>\n</ul>\n</body>\n")));
    // Exactly eight list items; only the first two and the last are checked by text.
    EXPECT_EQ(html.count(QStringLiteral("<li>")), 8);
    EXPECT_TRUE(html.endsWith(QStringLiteral("</html>\n")));
    // The default page has no statistics section.
    EXPECT_FALSE(html.contains(QStringLiteral("statistic"), Qt::CaseInsensitive));
}

TEST(HtmlViewer, setupTitlesWindowAndHeader_andReusesOneView) {
    testApplication();
    // memoryHtmlViews gives views that keep the page in memory, so the HTML can be read back
    // without a web engine.
    TFormHTMLViewer viewer(nullptr, memoryHtmlViews(), {});
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Information"));
    EXPECT_EQ(viewer.headerText(), QStringLiteral("Information"));
    // The first setup creates the view.
    viewer.setup(QStringLiteral("Intro <b>x</b> (#doc3)"), QStringLiteral("<p>one</p>"));
    HtmlView* first = viewer.webBrowser();
    ASSERT_NE(first, nullptr);
    viewer.setup(QStringLiteral("Markdown"), QStringLiteral("<p>two</p>"));
    // A second setup reuses the same view rather than creating another, and it replaces the window
    // title, the header and the page.
    EXPECT_EQ(viewer.webBrowser(), first);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Markdown"));
    EXPECT_EQ(viewer.headerText(), QStringLiteral("Markdown"));
    EXPECT_EQ(first->pageHtml(), buildViewerPage(viewerCss(), QStringLiteral("<p>two</p>")));
    // The base URL is a local file URL, so relative paths in the page resolve on disk.
    EXPECT_TRUE(static_cast<MemoryHtmlView*>(first)->baseUrl().isLocalFile());
}

TEST(HtmlViewer, headerShowsUserTitlesAsPlainText) {
    testApplication();
    TFormHTMLViewer viewer(nullptr, memoryHtmlViews(), {});
    viewer.setup(QStringLiteral("<i>Title</i>"), {});
    const auto* header = viewer.findChild<QLabel*>(QStringLiteral("lblHeader"));
    ASSERT_NE(header, nullptr);
    // Plain text format makes markup in a user's title show as typed rather than be rendered.
    EXPECT_EQ(header->textFormat(), Qt::PlainText);
}

TEST(SmallWindows, welcomeAndAbout_textsAndHomepageClick) {
    testApplication();
    TFormWelcome welcome(nullptr, true);
    EXPECT_EQ(welcome.windowTitle(), QStringLiteral("Welcome"));
    EXPECT_EQ(welcome.description(), QStringLiteral("Lexiweave 1.0"));
    // Both small windows have fixed sizes, checked here in pixels.
    EXPECT_EQ(welcome.size(), QSize(517, 413));
    // The text names only buttons the greeting has.
    for (const bool demo : {true, false}) {
        TFormWelcome greeting(nullptr, demo);
        auto* button = greeting.findChild<QPushButton*>(QStringLiteral("btnOpenDemo"));
        EXPECT_EQ(button != nullptr, demo);
        if (button) {
            // Ampersands are removed so the check does not depend on a keyboard shortcut marker.
            EXPECT_EQ(button->text().remove(u'&'), QStringLiteral("Open demo"));
        }
        EXPECT_EQ(greeting.greeting().contains(QStringLiteral("press \"Open demo\" below")), demo);
    }

    QList<QUrl> opened;
    // The opener records each URL it is given and reports success, so no browser is started.
    TFormAppAbout about(nullptr, [&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Lexiweave"));
    EXPECT_EQ(about.size(), QSize(431, 321));
    about.show();
    // The window is shown first so the label can take the click. The click asks the opener exactly
    // once, for an https address.
    QTest::mouseClick(about.homepageLabel(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), QStringLiteral("https"));
}

} // namespace
