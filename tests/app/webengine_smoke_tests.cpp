// A few checks on the real web engine view: a page loads with JavaScript off, a page too large for
// a direct load still loads, a new version of a page keeps the reader's place, a link into the
// page reaches the program's handler, and the docked preview follows the part being edited.

#include "app/views/html_view.h"
#include "app/views/preview_panel.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Reaches the engine page behind a view made by makeWebEngineHtmlView, whose widget is a
// QWebEngineView.
QWebEnginePage* pageOf(HtmlView& view) {
    return static_cast<QWebEngineView*>(view.widget())->page();
}

TEST(WebEngineView, loadsAPageWithJavaScriptOff) {
    testApplication();
    QWidget host;
    auto view = makeWebEngineHtmlView(&host, {});
    // The spy is attached before the page is shown so that a quick loadFinished is not missed.
    QSignalSpy loaded(pageOf(*view), &QWebEnginePage::loadFinished);
    view->showPage(QStringLiteral("<html><body><h1 id=\"t\">Hello</h1></body></html>"), defaultPageBaseUrl());
    // Thirty seconds allows for the engine starting up on a slow machine.
    ASSERT_TRUE(loaded.wait(30000));
    // The first argument of loadFinished tells whether the load succeeded.
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_FALSE(pageOf(*view)->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_TRUE(view->pageHtml().contains(QStringLiteral("Hello")));
}

TEST(WebEngineView, largePage_loadsFromAFile) {
    testApplication();
    QWidget host;
    auto view = makeWebEngineHtmlView(&host, {});
    QSignalSpy loaded(pageOf(*view), &QWebEnginePage::loadFinished);
    // Three million characters is beyond the 2 MB that QWebEnginePage::setHtml accepts, so
    // showPage must write the page to a file and load that, as the local URL shows.
    const QString big = QStringLiteral("<html><body>") + QString(3'000'000, QLatin1Char('x')) +
                        QStringLiteral("</body></html>");
    view->showPage(big, defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_TRUE(pageOf(*view)->url().isLocalFile());
}

QString longPage(const QString& word) {
    QString body;
    // 300 paragraphs make the page far taller than the 300 pixel view, so the view can scroll to y
    // 1500.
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
    // Both the host and the engine widget are sized and shown, so the page has a real viewport to
    // scroll.
    host.resize(400, 300);
    auto view = makeWebEngineHtmlView(&host, {});
    view->widget()->resize(400, 300);
    host.show();
    QWebEnginePage* page = pageOf(*view);
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    view->showPage(longPage(QStringLiteral("first")), defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    act(page, QStringLiteral("window.scrollTo(0, 1500);"));
    // The view reports a scroll position some time after the script runs, so the test waits for
    // it.
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->scrollPosition().y() > 1400; }, 10000));

    // updatePage keeps the position within 20 pixels of 1500, where showPage would start again at
    // the top.
    view->updatePage(longPage(QStringLiteral("second")), defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(QTest::qWaitFor([page] { return std::abs(page->scrollPosition().y() - 1500) < 20; }, 10000))
        << page->scrollPosition().y();

    // An update just after the last one loaded: the view may still report the top then.
    view->updatePage(longPage(QStringLiteral("fourth")), defaultPageBaseUrl());
    ASSERT_TRUE(loaded.wait(30000));
    // The fifth update is not awaited. After one second the position must still be within 20
    // pixels of 1500.
    view->updatePage(longPage(QStringLiteral("fifth")), defaultPageBaseUrl());
    QTest::qWait(1000);
    EXPECT_LT(std::abs(page->scrollPosition().y() - 1500), 20) << page->scrollPosition().y();

    // showPage loads a new page, and it starts at the top.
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
    // The handler gets the anchor name without '#' and returns whether it handled the link; here
    // only doc4 is handled.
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
    // Mouse input goes to the engine's focus proxy widget, not to the view itself.
    QWidget* input = view->widget()->focusProxy();
    ASSERT_NE(input, nullptr);
    // The point (20, 20) lies inside the link, which is a 150 pixel high block starting at the top
    // corner with no margin.
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(20, 20));

    EXPECT_TRUE(QTest::qWaitFor([&offered] { return !offered.isEmpty(); }, 10000));
    EXPECT_EQ(offered, QStringList{QStringLiteral("doc4")});
    // The handler is removed because its lambda refers to a local list that is about to go out of
    // scope.
    view->setPageLinkHandler(nullptr);
}

// Paragraph i starts on line 2i + 1.
QString longTopic() {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("Paragraph %1 of a long topic.\n\n").arg(i);
    return text;
}

// A number the page works out now, from the program's own world.
double numberFromPage(QWebEnginePage* page, const QString& script) {
    // The answer is shared with the callback, so a callback that comes after a timeout still
    // writes into a live object.
    auto answer = std::make_shared<QVariant>();
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                        [answer](const QVariant& value) { *answer = value; });
    // The QVariant stays invalid until the callback has run.
    EXPECT_TRUE(QTest::qWaitFor([answer] { return answer->isValid(); }, 10000));
    return answer->toDouble();
}

// Where the part made from the line is, in the view: its top from the view's top.
double partTop(QWebEnginePage* page, int line) {
    // The preview marks each part with its source line in a data-source-line attribute. A negative
    // top means the part starts above the view.
    return numberFromPage(
        page,
        QStringLiteral("document.querySelector('[data-source-line=\"%1\"]').getBoundingClientRect().top")
            .arg(line));
}

void putCaretOnLine(QPlainTextEdit* editor, int line) {
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(line - 1)));
}

class LongTopicPreviewTest : public MainWindowTest {
protected:
    QWebEnginePage* openLongTopic() {
        // The fixture's view factory is replaced with real web engine views before the sample is
        // opened, because the window builds its preview while opening.
        htmlViews = [](QWidget* parent, UrlOpener openExternal) {
            return makeWebEngineHtmlView(parent, std::move(openExternal));
        };
        projectFile = makeProject();
        // The long text replaces the value of row 1. It contains no quote, so it fits inside the
        // SQL string literal.
        execute(projectFile, QStringLiteral("UPDATE content SET value = '%1' WHERE id = 1").arg(longTopic()));
        openSample();
        QWebEnginePage* page = pageOf(*window().previewPanel()->view());
        // A content height over 3000 pixels shows that the preview has rendered the long topic.
        EXPECT_TRUE(QTest::qWaitFor([page] { return page->contentsSize().height() > 3000; }, 30000));
        focus(window().edValue);
        return page;
    }
    int viewHeight() { return window().previewPanel()->view()->widget()->height(); }
};

TEST_F(LongTopicPreviewTest, theCaretOnAPartOutOfSight_bringsItIntoView) {
    QWebEnginePage* page = openLongTopic();
    ASSERT_GT(viewHeight(), 100);
    // The preview scrolls because the caret moved.
    putCaretOnLine(window().edValue, 301); // paragraph 150
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->scrollPosition().y() > 1000; }, 10000));
    QTest::qWait(200);
    const double top = partTop(page, 301);
    EXPECT_GE(top, 0);
    // The part is brought into the upper half of the view, not merely somewhere inside it.
    EXPECT_LT(top, viewHeight() / 2);

    window().edValue->moveCursor(QTextCursor::Start);
    // Putting the caret back at the start scrolls the preview back to the top.
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->scrollPosition().y() < 1; }, 10000))
        << page->scrollPosition().y();
}

TEST_F(LongTopicPreviewTest, typingInAPartInView_keepsTheReadersPlace) {
    QWebEnginePage* page = openLongTopic();
    TFormMain& w = window();
    putCaretOnLine(w.edValue, 301);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->scrollPosition().y() > 1000; }, 10000));
    QTest::qWait(200);
    // The reader moves the part a little down; it stays in view.
    act(page, QStringLiteral("window.scrollBy(0, -60);"));
    // Asked of the page itself: the view learns of a scroll later, later still on a busy machine.
    const double place = numberFromPage(page, QStringLiteral("window.scrollY"));
    // After scrolling back 60 pixels, the part is still more than 40 pixels below the view's top,
    // so it counts as in view.
    ASSERT_GT(partTop(page, 301), 40);

    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    // Typing reloads the preview. The new page holds the typed words at the start of paragraph
    // 150.
    QTest::keyClicks(w.edValue, QStringLiteral("Typed "));
    ASSERT_TRUE(QTest::qWaitFor([&loaded] { return loaded.count() > 0; }, 30000));
    EXPECT_TRUE(w.previewPanel()->view()->pageHtml().contains(QStringLiteral("Typed Paragraph 150")));
    // Since the edited part was already in view, the reader's place is kept within 20 pixels
    // instead of the part being moved.
    EXPECT_TRUE(
        QTest::qWaitFor([page, place] { return std::abs(page->scrollPosition().y() - place) < 20; }, 10000))
        << page->scrollPosition().y() << " " << place;
    QTest::qWait(300);
    // Checked again after 300 ms, so a late scroll after the reload would also be caught.
    EXPECT_LT(std::abs(page->scrollPosition().y() - place), 20) << page->scrollPosition().y() << " " << place;
}

} // namespace
