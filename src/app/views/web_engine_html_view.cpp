#include "app/views/html_view.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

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
        QWebEngineSettings* settings = page->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        FView->setPage(page);
        FView->setContextMenuPolicy(Qt::NoContextMenu);
    }

    QWidget* widget() override { return FView; }

    void showPage(const QString& html, const QUrl& baseUrl) override {
        FHtml = html;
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
        FView->load(QUrl::fromLocalFile(file.fileName()));
    }

    QString pageHtml() const override { return FHtml; }

    void clear() override {
        FHtml.clear();
        FView->setHtml(QString());
    }

private:
    QWebEngineView* FView;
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
