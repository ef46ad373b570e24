/*
 * Builds the first-start greeting from top to bottom: a translucent dark band with a heading and
 * the product caption, a read-only wrapping text box, and a button row. The greeting's wording and
 * whether the demo button exists both follow demoAvailable. The demo button ends the dialog with
 * OpenDemo and OK ends it with Accepted, so the caller tells them apart by exec's result.
 */
#include "app/views/form_welcome.h"

#include "settings/product_identity.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormWelcome::TFormWelcome(QWidget* parent, bool demoAvailable) : QDialog(parent) {
    setObjectName(QStringLiteral("formWelcome"));
    setWindowTitle(QStringLiteral("Welcome"));
    setFixedSize(517, 413);
    auto* layout = new QVBoxLayout(this);
    // With no side or top margin, the band spans the full width and touches the top; only the
    // bottom keeps 10 pixels.
    layout->setContentsMargins(0, 0, 0, 10);

    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("welcomeBand"));
    band->setFixedHeight(113);
    band->setStyleSheet(QStringLiteral("#welcomeBand{background-color:rgba(0,0,0,140);}"));
    auto* bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(20, 10, 20, 10);
    auto* heading = new QLabel(QStringLiteral("Welcome"), band);
    QFont headingFont = heading->font();
    headingFont.setPointSize(30);
    heading->setFont(headingFont);
    lblDescription = new QLabel(productCaption(), band);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setTextFormat(Qt::PlainText);
    bandLayout->addWidget(heading);
    bandLayout->addWidget(lblDescription);
    layout->addWidget(band);

    memoGreeting = new QPlainTextEdit(greetingText(demoAvailable), this);
    memoGreeting->setReadOnly(true);
    memoGreeting->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* memoRow = new QHBoxLayout;
    memoRow->setContentsMargins(10, 0, 10, 0);
    memoRow->addWidget(memoGreeting);
    // Stretch factor 1 gives the text box all the height left over by the fixed-height band and
    // the button row.
    layout->addLayout(memoRow, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    // The stretch pushes the buttons to the right edge of the row.
    buttons->addStretch();
    if (demoAvailable) {
        auto* demo = new QPushButton(QStringLiteral("Open &demo"), this);
        demo->setObjectName(QStringLiteral("btnOpenDemo"));
        // OpenDemo is Accepted + 1, so done(OpenDemo) makes exec return a value distinct from both
        // Accepted and Rejected.
        connect(demo, &QPushButton::clicked, this, [this] { done(OpenDemo); });
        buttons->addWidget(demo);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

QString TFormWelcome::description() const {
    return lblDescription->text();
}

QString TFormWelcome::greeting() const {
    return memoGreeting->toPlainText();
}

// Static, so the text can be built without a dialog. Only the sentence about where to start
// differs between the two cases.
QString TFormWelcome::greetingText(bool demoAvailable) {
    const QString start = demoAvailable
                              ? QStringLiteral("A good way to start is the demo project: press \"Open "
                                               "demo\" below and look around. ")
                              : QStringLiteral("A good way to start is a new project (File > New). ");
    return QStringLiteral("Thank you for installing Lexiweave!\n\n") + start +
           QStringLiteral("The video tutorial shows the main steps, and the built-in help (F1) explains "
                          "every command.\n\n"
                          "Ideas and suggestions are very welcome on the product's web site.\n\n"
                          "Lexiweave keeps your work on your computer: it sends nothing over the network.");
}
