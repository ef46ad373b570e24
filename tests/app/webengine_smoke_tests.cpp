// A few checks on the real web engine view: a page loads with JavaScript off, a page too large for
// a direct load still loads, a new version of a page keeps the reader's place, and a link into
// the page reaches the program's handler.

#include "app/views/html_view.h"
#include "app/views/preview_panel.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cmath>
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

QString longPage(const QString& word) {
    QString body;
    for (int i = 0; i < 300; ++i)
        body += QStringLiteral("<p>%1 %2</p>").arg(word).arg(i);
    return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
}

// Scrolls as a reader would, from the program's own world (the page's scripts are off).
void act(QWebEnginePage* page, const QString& script) {
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

TEST(WebEngineView, updateKeepsTheReadersPlace_aNewPageStartsAtTheTop) {
    testApplication();
    QWidget host;
    host.resize(400, 300);
    auto view = makeWebEngineHtmlView(&host, {});
    view->widget()->resize(400, 300);
    host.show();
    QWebEnginePage* page = pageOf(*view);
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    view->showPage(longPage(QStringLiteral("first")), defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    act(page, QStringLiteral("window.scrollTo(0, 1500);"));
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->scrollPosition().y() > 1400; }, 10000));

    view->updatePage(longPage(QStringLiteral("second")), defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(QTest::qWaitFor([page] { return std::abs(page->scrollPosition().y() - 1500) < 20; }, 10000))
        << page->scrollPosition().y();

    view->showPage(longPage(QStringLiteral("third")), defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    QTest::qWait(300);
    EXPECT_LT(page->scrollPosition().y(), 1);
}

TEST(WebEngineView, clickedLinkIntoThePage_reachesTheHandler) {
    testApplication();
    QWidget host;
    auto view = makeWebEngineHtmlView(&host, {});
    QStringList offered;
    view->setPageLinkHandler([&offered](const QString& name) {
        offered << name;
        return name == QLatin1String("doc4");
    });
    QWebEnginePage* page = pageOf(*view);
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    host.resize(300, 200);
    view->widget()->resize(300, 200);
    host.show();
    view->showPage(QStringLiteral("<html><body style=\"margin:0\"><a href=\"#doc4\" style=\"display:block;"
                                  "height:150px\">topic</a></body></html>"),
                   defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    QWidget* input = view->widget()->focusProxy();
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(20, 20));

    EXPECT_TRUE(QTest::qWaitFor([&offered] { return !offered.isEmpty(); }, 10000));
    EXPECT_EQ(offered, QStringList{QStringLiteral("doc4")});
    view->setPageLinkHandler(nullptr);
}

TEST_F(MainWindowTest, dockedPreview_keepsTheReadersPlaceWhileTheTopicIsTyped) {
    htmlViews = [](QWidget* parent, UrlOpener openExternal) {
        return makeWebEngineHtmlView(parent, std::move(openExternal));
    };
    projectFile = makeProject();
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("Paragraph %1 of a long topic.\n\n").arg(i);
    execute(projectFile, QStringLiteral("UPDATE content SET value = '%1' WHERE id = 1").arg(text));
    openSample();
    TFormMain& w = window();
    QWebEnginePage* page = pageOf(*w.previewPanel()->view());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->contentsSize().height() > 3000; }, 30000));
    act(page, QStringLiteral("window.scrollTo(0, 2000);"));
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->scrollPosition().y() > 1900; }, 10000));

    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    focus(w.edValue);
    w.edValue->moveCursor(QTextCursor::Start);
    QTest::keyClicks(w.edValue, QStringLiteral("Typed "));
    ASSERT_TRUE(QTest::qWaitFor([&loaded] { return loaded.count() > 0; }, 30000));
    EXPECT_TRUE(w.previewPanel()->view()->pageHtml().contains(QStringLiteral("Typed Paragraph 0")));
    EXPECT_TRUE(QTest::qWaitFor([page] { return std::abs(page->scrollPosition().y() - 2000) < 40; }, 10000))
        << page->scrollPosition().y();
}

} // namespace
