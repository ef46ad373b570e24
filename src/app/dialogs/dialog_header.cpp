/*
 * Builds the two pieces the dialogs share: a header band with a large caption, and a row holding a
 * default OK button and a Cancel button. Both come back unplaced, and the row hands its buttons
 * back through references so the caller can connect them.
 */
#include "app/dialogs/dialog_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

QWidget* createDialogHeader(const QString& caption, int height, QWidget* parent) {
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("headerBand"));
    band->setFixedHeight(height);
    // A plain QWidget does not paint its Window colour unless autoFillBackground is set, so
    // without this line the black would not show.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0x98, 0x98, 0x98));
    band->setPalette(palette);

    auto* label = new QLabel(caption, band);
    label->setObjectName(QStringLiteral("lblHeader"));
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(25);
    label->setFont(font);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(label);
    layout->addStretch();
    return band;
}

QHBoxLayout* createOkCancelRow(const QString& okCaption, QWidget* parent, QPushButton*& ok,
                               QPushButton*& cancel) {
    ok = new QPushButton(okCaption, parent);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), parent);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // This keeps Cancel from becoming the default button when it has focus, so Enter still presses
    // OK.
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
