// Which navigations the web views allow: links that leave the page go to the desktop's browser.

#include "app/views/html_view.h"

#include <gtest/gtest.h>

namespace {

// Each case gives a target, how the navigation came about and whether it is in the main frame,
// against a page at the local root. Clicked web and mail links go to the desktop, a clicked
// in-page anchor loads only in the main frame, other local files and ftp are refused, and only
// data URLs and the view's own loads pass without a click.
TEST(Navigation, linksLeaveThroughTheDesktopAndNothingElseLeavesThePage) {
    const QUrl page = QUrl::fromLocalFile(QStringLiteral("/"));
    struct Case {
        const char* target;
        NavigationKind kind;
        bool mainFrame;
        NavigationDecision expected;
    };
    const Case cases[] = {
        {"https://example.com/a", NavigationKind::LinkClicked, true, NavigationDecision::OpenExternally},
        {"http://example.com/", NavigationKind::LinkClicked, true, NavigationDecision::OpenExternally},
        {"mailto:someone@example.com", NavigationKind::LinkClicked, true, NavigationDecision::OpenExternally},
        {"file:///#doc3", NavigationKind::LinkClicked, true, NavigationDecision::Load},
        {"file:///etc/passwd", NavigationKind::LinkClicked, true, NavigationDecision::Refuse},
        {"ftp://example.com/", NavigationKind::LinkClicked, true, NavigationDecision::Refuse},
        {"file:///#doc3", NavigationKind::LinkClicked, false, NavigationDecision::Refuse},
        {"https://example.com/", NavigationKind::Other, true, NavigationDecision::Refuse},
        {"data:text/html,x", NavigationKind::Other, true, NavigationDecision::Load},
        {"file:///tmp/page-1.html", NavigationKind::OwnLoad, true, NavigationDecision::Load},
    };
    // The target is printed with any failure so the failing row can be found.
    for (const Case& c : cases)
        EXPECT_EQ(decideNavigation(QUrl(QString::fromLatin1(c.target)), page, c.kind, c.mainFrame),
                  c.expected)
            << c.target;
}

} // namespace
