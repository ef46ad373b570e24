/*
 * Pairs a plain-text title label with an HTML view and remembers the shown topic's id. With that
 * id, showTopic chooses between an update that keeps the reader's place and a fresh load from the
 * top. In-page links named docN become topicLinkActivated signals.
 */
#include "app/views/preview_panel.h"

#include "app/views/viewer_page.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

PreviewPanel::PreviewPanel(QWidget* parent, const HtmlViewFactory& makeView, UrlOpener openExternal)
    : QWidget(parent), FView(makeView(this, std::move(openExternal))), FCss(viewerCss()) {
    setObjectName(QStringLiteral("PanelPreview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("lblPreviewTitle"));
    FTitle->setTextFormat(Qt::PlainText);
    FTitle->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(FTitle);
    FView->widget()->setObjectName(QStringLiteral("wbPreview"));
    layout->addWidget(FView->widget(), 1);
    // Returning true tells the view the name was taken as a command; any other name returns false.
    FView->setPageLinkHandler([this](const QString& name) {
        const int id = topicIdOfLink(name);
        if (id > 0)
            emit topicLinkActivated(id);
        return id > 0;
    });
}

PreviewPanel::~PreviewPanel() {
    // The handler captures this, so it is removed before the panel's members go.
    FView->setPageLinkHandler(nullptr);
}

void PreviewPanel::showTopic(int id, const QString& title, const QString& body, int editedLine) {
    FTitle->setText(title);
    const QString page = buildViewerPage(FCss, body);
    // The same id with an empty page, as after clear or before anything was shown, still takes a
    // full load.
    if (id == FTopicId && !FView->pageHtml().isEmpty()) {
        FView->updatePage(page, defaultPageBaseUrl());
        if (editedLine > 0)
            FView->revealSourceLine(editedLine);
    } else {
        FView->showPage(page, defaultPageBaseUrl());
    }
    FTopicId = id;
}

void PreviewPanel::clear() {
    FTitle->clear();
    FView->clear();
    FTopicId = 0;
}

QString PreviewPanel::title() const {
    return FTitle->text();
}

int PreviewPanel::topicIdOfLink(const QString& name) {
    // The digits start with 1–9 and number at most nine, so the value fits an int; "doc0",
    // "doc012" and "doc" all give 0.
    static const QRegularExpression topicLink(QStringLiteral("^doc([1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch match = topicLink.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
