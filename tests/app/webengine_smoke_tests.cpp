// A few checks on the real web engine view: a page loads with JavaScript off, and a page too large
// for a direct load still loads.

#include "app/views/html_view.h"
#include "gui_test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

QWebEnginePage* pageOf(HtmlView& view) {
    return static_cast<QWebEngineView*>(view.widget())->page();
}

TEST(WebEngineView, loadsAPageWithJavaScriptOff) {
    testApplication();
    QWidget host;
    auto view = makeWebEngineHtmlView(&host, {});
    QSignalSpy loaded(pageOf(*view), &QWebEnginePage::loadFinished);
    view->showPage(QStringLiteral("<html><body><h1 id=\"t\">Hello</h1></body></html>"), defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_FALSE(pageOf(*view)->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_TRUE(view->pageHtml().contains(QStringLiteral("Hello")));
}

TEST(WebEngineView, largePage_loadsFromAFile) {
    testApplication();
    QWidget host;
    auto view = makeWebEngineHtmlView(&host, {});
    QSignalSpy loaded(pageOf(*view), &QWebEnginePage::loadFinished);
    const QString big = QStringLiteral("<html><body>") + QString(3'000'000, QLatin1Char('x')) +
                        QStringLiteral("</body></html>");
    view->showPage(big, defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_TRUE(pageOf(*view)->url().isLocalFile());
}

} // namespace
