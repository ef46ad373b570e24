#pragma once
// Where the program shows an HTML page (the viewer, the welcome panel). The program uses the web
// engine view; tests use a view that only keeps the page text, so they can assert on the HTML.

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;

class HtmlView {
public:
    virtual ~HtmlView() = default;
    // The widget to put in a layout; owned by the view object until a layout takes it.
    virtual QWidget* widget() = 0;
    // Shows the page; relative addresses resolve against baseUrl.
    virtual void showPage(const QString& html, const QUrl& baseUrl) = 0;
    // Shows a new version of the page shown last where the reader left it: the scroll position
    // stays, and a reader at the end of the page stays at its end as it grows.
    virtual void updatePage(const QString& html, const QUrl& baseUrl) { showPage(html, baseUrl); }
    // Brings the part of the page made from a line of its text (the last element marked
    // data-source-line with that line or an earlier one) into view, unless enough of it is in view
    // already; a page still loading does it once loaded, after the reader's place is restored.
    virtual void revealSourceLine(int line) = 0;
    // The text of the page shown last (empty after clear).
    virtual QString pageHtml() const = 0;
    virtual void clear() = 0;
    // A jump to a place in the page itself ("#name"), as a clicked link makes it, is told to the
    // handler, which returns whether the program took it as a command.
    using PageLinkHandler = std::function<bool(const QString& name)>;
    void setPageLinkHandler(PageLinkHandler handler) { FPageLinkHandler = std::move(handler); }

protected:
    bool offerPageLink(const QString& name) const { return FPageLinkHandler && FPageLinkHandler(name); }

private:
    PageLinkHandler FPageLinkHandler;
};

// Opens an address with the desktop's default handler; false when that fails.
using UrlOpener = std::function<bool(const QUrl&)>;
// Makes a view; links that leave the page go to openExternal.
using HtmlViewFactory = std::function<std::unique_ptr<HtmlView>(QWidget* parent, UrlOpener openExternal)>;

// What a web view does with a navigation: our own loads and jumps inside the page go ahead, http,
// https and mailto links go to the desktop's browser, and nothing else leaves the page.
enum class NavigationKind { OwnLoad, LinkClicked, Other };
enum class NavigationDecision { Load, OpenExternally, Refuse };
NavigationDecision decideNavigation(const QUrl& target, const QUrl& pageUrl, NavigationKind kind,
                                    bool isMainFrame);

// Every page gets a file base address, so that preview images given as file addresses load.
QUrl defaultPageBaseUrl();

// The web engine view: JavaScript off, no cache, navigation kept in the page except http, https
// and mailto links, which go to openExternal; pages too large for a direct load go through a
// temporary file.
std::unique_ptr<HtmlView> makeWebEngineHtmlView(QWidget* parent, UrlOpener openExternal);
