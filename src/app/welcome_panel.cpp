/*
 * Builds the welcome screen top to bottom in one vertical layout: a tinted band with icon and
 * titles, a grid with five command buttons on the left and the welcome page on the right, and a
 * bottom strip with the home page label and a sixth command button. The left buttons sit in a
 * panel without a layout. The event filter catches that panel's resizes and calls placeButtons to
 * position them. The same filter turns a release on the home page label into the seventh action.
 */
#include "app/welcome_panel.h"

#include "app/app_resources.h"
#include "app/layout_rules.h"
#include "settings/product_identity.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Copies the action's caption, enabled state and tooltip once, then keeps caption and enabled
// state in step on every changed signal; the tooltip is not refreshed. The button is the
// connection's context, so the lambda goes away with the button.
QPushButton* commandButton(QAction* action, QWidget* parent) {
    auto* button = new QPushButton(action->iconText(), parent);
    button->setEnabled(action->isEnabled());
    button->setToolTip(action->toolTip());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setText(action->iconText());
        button->setEnabled(action->isEnabled());
    });
    return button;
}

// Plain text format keeps the label from reading markup in the product name or home page as rich
// text.
QLabel* plainLabel(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

} // namespace

WelcomePanel::WelcomePanel(QWidget* parent, const QList<QAction*>& actions,
                           std::unique_ptr<HtmlView> welcomeView)
    : QWidget(parent), FWelcomeView(std::move(welcomeView)), FHomepage(actions.value(6)) {
    setObjectName(QStringLiteral("pnlWelcome"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("welcomeBand"));
    band->setFixedHeight(145);
    // Without this attribute a plain QWidget does not paint the background-color its style sheet
    // gives.
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("#welcomeBand{background-color:rgba(20,28,38,200);}"
                                       "#welcomeBand QLabel{color:#f0f3f7;background:transparent;}"));
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(20, 8, 20, 8);
    auto* icon = new QLabel(band);
    icon->setPixmap(applicationIcon().pixmap(128, 128));
    icon->setFixedSize(128, 128);
    bandLayout->addWidget(icon);
    auto* titles = new QVBoxLayout;
    titles->addStretch();
    auto* header = plainLabel(productName(), 30, band);
    header->setObjectName(QStringLiteral("lblWelcomeHeader"));
    auto* version = plainLabel(QStringLiteral("Version 1.0"), 14, band);
    version->setObjectName(QStringLiteral("lblWelcomeVersion"));
    titles->addWidget(header);
    titles->addWidget(version);
    titles->addStretch();
    bandLayout->addLayout(titles, 1);
    layout->addWidget(band);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(30, 30, 30, 30);
    grid->setHorizontalSpacing(30);
    FButtonsPanel = new QWidget(this);
    // These buttons get no layout; the filter places them on each resize of this panel.
    FButtonsPanel->installEventFilter(this);
    for (int i = 0; i < 5; ++i)
        FButtons << commandButton(actions.at(i), FButtonsPanel);
    grid->addWidget(FButtonsPanel, 0, 0);
    QWidget* page = FWelcomeView->widget();
    page->setParent(this);
    page->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(page, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid, 1);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(39);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(10, 0, 10, 5);
    lblBottomHomepageLink = plainLabel(productHomePage(), 14, bottom);
    lblBottomHomepageLink->setObjectName(QStringLiteral("lblBottomHomepageLink"));
    lblBottomHomepageLink->setAlignment(Qt::AlignCenter);
    lblBottomHomepageLink->setCursor(Qt::PointingHandCursor);
    lblBottomHomepageLink->installEventFilter(this);
    bottomLayout->addWidget(lblBottomHomepageLink, 1);
    QPushButton* video = commandButton(actions.at(5), bottom);
    video->setFixedWidth(140);
    bottomLayout->addWidget(video);
    layout->addWidget(bottom);
}

bool WelcomePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FButtonsPanel && event->type() == QEvent::Resize)
        placeButtons();
    if (watched == lblBottomHomepageLink && event->type() == QEvent::MouseButtonRelease && FHomepage)
        FHomepage->trigger();
    // Calling the base filter lets the resize and release events go on to their widgets.
    return QWidget::eventFilter(watched, event);
}

void WelcomePanel::placeButtons() {
    // Five equal rows with margins 5; the first three buttons follow the width rule, the others
    // fill their row.
    const int width = FButtonsPanel->width();
    // Example: a panel 300 high gives rows of 60 and buttons of 48, with tops at 6, 66, 126; at
    // 200 high, rows of 40, buttons of 30, tops at 5, 45, 85.
    const int rowHeight = FButtonsPanel->height() / 5;
    const int buttonHeight = std::min(rowHeight - 10, 48);
    const WelcomeButton rule = welcomeButton(width);
    for (int i = 0; i < FButtons.size(); ++i) {
        const int top = i * rowHeight + (rowHeight - buttonHeight) / 2;
        if (i < 3)
            FButtons[i]->setGeometry(rule.x, top, rule.width, buttonHeight);
        else
            FButtons[i]->setGeometry(5, top, width - 10, buttonHeight);
    }
}
