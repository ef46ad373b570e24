#include "app/views/html_view.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointF>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <optional>

namespace {

// A direct load takes the page as a data address, which the engine limits to 2 MB; larger
// pages (a long help page with pictures inside) load from a file.
constexpr qsizetype directLoadLimit = 1'500'000;

class LinkPolicyPage : public QWebEnginePage {
public:
    LinkPolicyPage(QWebEngineProfile* profile, UrlOpener openExternal, QObject* parent)
        : QWebEnginePage(profile, parent), FOpenExternal(std::move(openExternal)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        NavigationKind kind = NavigationKind::Other;
        if (type == NavigationTypeTyped || type == NavigationTypeReload)
            kind = NavigationKind::OwnLoad;
        else if (type == NavigationTypeLinkClicked)
            kind = NavigationKind::LinkClicked;
        switch (decideNavigation(url, this->url(), kind, isMainFrame)) {
        case NavigationDecision::Load:
            return true;
        case NavigationDecision::OpenExternally:
            if (FOpenExternal)
                FOpenExternal(url);
            return false;
        case NavigationDecision::Refuse:
            return false;
        }
        return false;
    }

private:
    UrlOpener FOpenExternal;
};

class WebEngineHtmlView : public HtmlView {
public:
    WebEngineHtmlView(QWidget* parent, UrlOpener openExternal) : FView(new QWebEngineView(parent)) {
        QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
        profile->setHttpCacheType(QWebEngineProfile::NoCache);
        auto* page = new LinkPolicyPage(profile, std::move(openExternal), FView);
        FPage = page;
        QWebEngineSettings* settings = page->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        FView->setPage(page);
        FView->setContextMenuPolicy(Qt::NoContextMenu);
        FLoaded = QObject::connect(page, &QWebEnginePage::loadFinished, FView, [this](bool) {
            FLoading = false;
            placePage();
        });
        // A jump to a place in the page itself stays inside the document, so it never comes
        // to acceptNavigationRequest; the address it leaves behind names the place.
        FJumped = QObject::connect(page, &QWebEnginePage::urlChanged, FView, [this](const QUrl& url) {
            const QUrl page = url.adjusted(QUrl::RemoveFragment);
            if (!url.fragment().isEmpty() && (page == FBaseUrl || page == FFileUrl))
                offerPageLink(url.fragment(QUrl::FullyDecoded));
        });
    }

    // The view object may go before its widget and the page.
    ~WebEngineHtmlView() override {
        QObject::disconnect(FLoaded);
        QObject::disconnect(FJumped);
    }

    QWidget* widget() override { return FView; }

    void showPage(const QString& html, const QUrl& baseUrl) override {
        FRestore.reset();
        FRevealLine = 0;
        ++FPlaceQuestion;
        FAskingPlace = false;
        load(html, baseUrl);
    }

    // The reader's place is asked of the page itself: the position the view reports follows the
    // page's own with a delay, so just after a load (and the scroll that puts the reader back) it
    // may still be the top.
    void updatePage(const QString& html, const QUrl& baseUrl) override {
        FHtml = html;
        FNext = {html, baseUrl};
        if (FAskingPlace && FAsked.elapsed() < answerWait)
            return;
        if (FAskingPlace) { // no answer: the page goes on without it
            ++FPlaceQuestion;
            FAskingPlace = false;
        }
        // While an earlier page still loads, the view shows the top or the page before: the place
        // to go back to is the one that update took, or the top of a new page.
        if (FLoading) {
            if (!FRestore)
                FRestore = ScrollPlace{};
            load(html, baseUrl);
            return;
        }
        FLoading = true;
        FAskingPlace = true;
        FAsked.start();
        const std::weak_ptr<bool> alive = FAlive;
        const int question = ++FPlaceQuestion;
        FPage->runJavaScript(
            QStringLiteral("(function () {"
                           "  var hidden = document.documentElement.scrollHeight -"
                           "               window.scrollY - window.innerHeight;"
                           "  return [window.scrollX, window.scrollY,"
                           "          window.scrollY > 0 && hidden < %1];"
                           "})();")
                .arg(atEndTolerance),
            QWebEngineScript::ApplicationWorld, [this, alive, question](const QVariant& answer) {
                if (alive.expired() || question != FPlaceQuestion)
                    return;
                FAskingPlace = false;
                const QVariantList place = answer.toList();
                FRestore = ScrollPlace{QPointF(place.value(0).toDouble(), place.value(1).toDouble()),
                                       place.value(2).toBool()};
                load(FNext.html, FNext.baseUrl);
            });
    }

    void revealSourceLine(int line) override {
        FRevealLine = line;
        if (!FLoading)
            placePage();
    }

    QString pageHtml() const override { return FHtml; }

    void clear() override {
        FHtml.clear();
        FRestore.reset();
        FRevealLine = 0;
        ++FPlaceQuestion;
        FAskingPlace = false;
        FView->setHtml(QString());
    }

private:
    struct ScrollPlace {
        QPointF position;
        bool atEnd = false;
    };
    // How close to its end a reader counts as being at the end.
    static constexpr qreal atEndTolerance = 8;
    // How long an update waits for the page to say where the reader is, in milliseconds; the
    // answer takes a few, unless the page's process has gone.
    static constexpr qint64 answerWait = 1000;

    // Restores the reader's place, then brings the line asked for into view. The page's own
    // scripts stay off; the program scrolls from a world of its own, which the page can neither
    // see nor block.
    void placePage() {
        QString script;
        if (FRestore) {
            const ScrollPlace place = *FRestore;
            FRestore.reset();
            const QString y = place.atEnd ? QStringLiteral("document.documentElement.scrollHeight")
                                          : QString::number(place.position.y());
            script = QStringLiteral("window.scrollTo(%1, %2);").arg(QString::number(place.position.x()), y);
        }
        if (FRevealLine > 0)
            script += revealScript(FRevealLine);
        FRevealLine = 0;
        if (!script.isEmpty())
            FPage->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    }

    // A part with a few lines of it in view counts as seen, so typing in it never moves the page;
    // one out of view comes to a quarter of the view's height, leaving what leads up to it in sight.
    static QString revealScript(int line) {
        return QStringLiteral("(function (line) {"
                              "  var target = null;"
                              "  var marked = document.querySelectorAll('[data-source-line]');"
                              "  for (var i = 0; i < marked.length; ++i)"
                              "    if (Number(marked[i].getAttribute('data-source-line')) <= line)"
                              "      target = marked[i];"
                              "  if (!target) return;"
                              "  var box = target.getBoundingClientRect();"
                              "  var seen = Math.min(24, box.height / 2);"
                              "  if (box.bottom >= seen && box.top <= window.innerHeight - seen) return;"
                              "  window.scrollBy(0, box.top - window.innerHeight / 4);"
                              "})(%1);")
            .arg(line);
    }

    void load(const QString& html, const QUrl& baseUrl) {
        FLoading = true;
        FHtml = html;
        FBaseUrl = baseUrl.adjusted(QUrl::RemoveFragment);
        FFileUrl.clear();
        const QByteArray bytes = html.toUtf8();
        if (bytes.size() < directLoadLimit) {
            FView->setHtml(html, baseUrl);
            return;
        }
        if (!FLargePages)
            FLargePages = std::make_unique<QTemporaryDir>();
        QFile file(FLargePages->filePath(QStringLiteral("page-%1.html").arg(++FLargePageCount)));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        FFileUrl = QUrl::fromLocalFile(file.fileName());
        FView->load(FFileUrl);
    }

    QWebEngineView* FView;
    LinkPolicyPage* FPage;
    QMetaObject::Connection FLoaded;
    QMetaObject::Connection FJumped;
    // Where the page shown last came from: its links into itself resolve against these.
    QUrl FBaseUrl;
    QUrl FFileUrl;
    std::optional<ScrollPlace> FRestore;
    // An update waiting for the answer to where the reader is, the page it will show, and the
    // number of the last question (a later page makes an answer moot).
    bool FAskingPlace = false;
    QElapsedTimer FAsked;
    struct Page {
        QString html;
        QUrl baseUrl;
    } FNext;
    int FPlaceQuestion = 0;
    // Answers that come after the view object has gone are dropped.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    // The line to bring into view once the page has loaded (0: none), and whether it loads.
    int FRevealLine = 0;
    bool FLoading = false;
    QString FHtml;
    std::unique_ptr<QTemporaryDir> FLargePages;
    int FLargePageCount = 0;
};

} // namespace

NavigationDecision decideNavigation(const QUrl& target, const QUrl& pageUrl, NavigationKind kind,
                                    bool isMainFrame) {
    const QString scheme = target.scheme().toLower();
    const bool external = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                          scheme == QLatin1String("mailto");
    if (kind == NavigationKind::LinkClicked) {
        if (external)
            return NavigationDecision::OpenExternally;
        const bool samePage = target.adjusted(QUrl::RemoveFragment) == pageUrl.adjusted(QUrl::RemoveFragment);
        return isMainFrame && target.hasFragment() && samePage ? NavigationDecision::Load
                                                               : NavigationDecision::Refuse;
    }
    // A page set as text, or loaded from its temporary file, is our own load.
    if (kind == NavigationKind::OwnLoad ||
        (!external && (scheme == QLatin1String("data") || scheme == QLatin1String("file") ||
                       scheme == QLatin1String("about"))))
        return NavigationDecision::Load;
    return NavigationDecision::Refuse;
}

QUrl defaultPageBaseUrl() {
    return QUrl::fromLocalFile(QDir::rootPath());
}

std::unique_ptr<HtmlView> makeWebEngineHtmlView(QWidget* parent, UrlOpener openExternal) {
    return std::make_unique<WebEngineHtmlView>(parent, std::move(openExternal));
}
