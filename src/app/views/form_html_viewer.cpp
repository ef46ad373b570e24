/*
 * A tool window with a black header band holding the title, above an HTML view that the factory
 * makes on the first setup call. Each setup retitles the window and the header. It then wraps the
 * html in the viewer page, built from the style sheet read once at construction.
 */
#include "app/views/form_html_viewer.h"

#include "app/views/viewer_page.h"

#include <QLabel>
#include <QVBoxLayout>

TFormHTMLViewer::TFormHTMLViewer(QWidget* parent, HtmlViewFactory makeView, UrlOpener openExternal)
    : QWidget(parent, Qt::Tool), FMakeView(std::move(makeView)), FOpenExternal(std::move(openExternal)),
      FCss(viewerCss()) {
    setObjectName(QStringLiteral("formHTML"));
    setWindowTitle(QStringLiteral("Information"));
    resize(377, 483);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    rectHeader = new QWidget(this);
    rectHeader->setObjectName(QStringLiteral("rectHeader"));
    rectHeader->setFixedHeight(73);
    rectHeader->setAutoFillBackground(true);
    rectHeader->setStyleSheet(QStringLiteral("#rectHeader{background-color:#000000;border:none;}"));
    auto* headerLayout = new QHBoxLayout(rectHeader);
    headerLayout->setContentsMargins(15, 0, 15, 0);
    lblHeader = new QLabel(QStringLiteral("Information"), rectHeader);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setTextFormat(Qt::PlainText);
    QFont font = lblHeader->font();
    font.setPointSize(25);
    lblHeader->setFont(font);
    lblHeader->setStyleSheet(QStringLiteral("color:#989898;background:transparent;"));
    headerLayout->addWidget(lblHeader);
    layout->addWidget(rectHeader);
}

// Runs while the view object and its widget both still exist. The view object goes next with the
// members, and the widget later with this window's children.
TFormHTMLViewer::~TFormHTMLViewer() {
    if (WebBrowser) {
        WebBrowser->clear();
        WebBrowser->widget()->hide();
        WebBrowser->widget()->setEnabled(false);
    }
}

void TFormHTMLViewer::setup(const QString& sTitle, const QString& html) {
    setWindowTitle(sTitle);
    lblHeader->setText(sTitle);
    // The view is made only once and later calls reuse it, so its widget joins the layout a single
    // time.
    if (!WebBrowser) {
        WebBrowser = FMakeView(this, FOpenExternal);
        layout()->addWidget(WebBrowser->widget());
    }
    // Painting is held off while the new page is handed to the view and switched back on right
    // after.
    WebBrowser->widget()->setUpdatesEnabled(false);
    WebBrowser->showPage(buildViewerPage(FCss, html), defaultPageBaseUrl());
    WebBrowser->widget()->setUpdatesEnabled(true);
}

QString TFormHTMLViewer::headerText() const {
    return lblHeader->text();
}
