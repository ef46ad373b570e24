/*
 * Builds a fixed-size about dialog of centred plain-text labels and an OK button. The home page
 * label gets the dialog as its event filter. A mouse release on that label hands the home page
 * address to the opener given at construction.
 */
#include "app/views/form_app_about.h"

#include "settings/product_identity.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A pointSize of 0 or less keeps the label's inherited font size; the plain text format shows the
// text as given, never as rich text.
QLabel* centredLabel(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    if (pointSize > 0) {
        QFont font = label->font();
        font.setPointSize(pointSize);
        label->setFont(font);
    }
    return label;
}

} // namespace

TFormAppAbout::TFormAppAbout(QWidget* parent, UrlOpener openUrl)
    : QDialog(parent), FOpenUrl(std::move(openUrl)) {
    setObjectName(QStringLiteral("formAppAbout"));
    setWindowTitle(productName());
    setFixedSize(431, 321);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 15);
    layout->addWidget(centredLabel(productName(), 26, this));
    layout->addWidget(centredLabel(productVersion(), 16, this));
    layout->addWidget(centredLabel(
        QStringLiteral(
            "Powerful tool for creating simple, user-friendly and multilingual help or documentation"),
        0, this));
    lblHomepage = centredLabel(productHomePage(), 14, this);
    lblHomepage->setObjectName(QStringLiteral("lblHomepage"));
    lblHomepage->setCursor(Qt::PointingHandCursor);
    lblHomepage->installEventFilter(this);
    layout->addWidget(lblHomepage);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

bool TFormAppAbout::eventFilter(QObject* watched, QEvent* event) {
    // A release anywhere over the label counts as a click, and with no opener nothing happens. The
    // event still goes through QDialog's own filter, so it is not consumed here.
    if (watched == lblHomepage && event->type() == QEvent::MouseButtonRelease && FOpenUrl)
        FOpenUrl(QUrl(productHomePage()));
    return QDialog::eventFilter(watched, event);
}
