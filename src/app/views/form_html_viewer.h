#pragma once
// The single viewer window of the main window: a header band with a title over a web view that
// shows the topic preview, the help page or the Markdown cheat sheet. Closing it only hides it.

#include "app/views/html_view.h"

#include <QWidget>
#include <memory>

class QLabel;

class TFormHTMLViewer : public QWidget {
    Q_OBJECT
public:
    TFormHTMLViewer(QWidget* parent, HtmlViewFactory makeView, UrlOpener openExternal);
    ~TFormHTMLViewer() override;

    // Sets the caption and the header to sTitle and shows html inside the viewer page.
    void setup(const QString& sTitle, const QString& html);

    QString headerText() const;
    HtmlView* webBrowser() const { return WebBrowser.get(); }
    const QStringList& css() const { return FCss; }

private:
    HtmlViewFactory FMakeView;
    UrlOpener FOpenExternal;
    QStringList FCss;
    QWidget* rectHeader;
    QLabel* lblHeader;
    std::unique_ptr<HtmlView> WebBrowser;
};
