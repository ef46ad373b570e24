/*
 * Shows the outcome of an export from an ExportReport: a header band, a line of counts, the target
 * folder, the warnings of the run, and buttons that open the folder or the first page. With
 * warnings the window is taller and the list is shown. With none the list is hidden and a stretch
 * keeps the rows at the top. Both open buttons turn a local path into a file URL and pass it to
 * the opener. When the opener is empty, the buttons do nothing.
 */
#include "app/dialogs/export_summary_dialog.h"

#include "app/access_keys.h"
#include "app/dialogs/dialog_header.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Only exactly one takes the singular form; 0 gives "0 pages" and 2 gives "2 images".
QString counted(int count, const QString& one, const QString& many) {
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace

QString ExportSummaryDialog::countsText(const ExportReport& report) {
    // The C locale keeps a dot as the decimal separator whatever the user's locale is. With one
    // decimal place, 1400 ms gives "1.4".
    const QString seconds = QLocale::c().toString(static_cast<double>(report.milliseconds) / 1000.0, 'f', 1);
    return counted(report.pages, QStringLiteral("page"), QStringLiteral("pages")) +
           QStringLiteral(" written, ") +
           counted(report.images, QStringLiteral("image"), QStringLiteral("images")) +
           QStringLiteral(" copied in ") + seconds + QStringLiteral(" s");
}

ExportSummaryDialog::ExportSummaryDialog(const ExportReport& report, UrlOpener openUrl, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ExportSummaryDialog"));
    setWindowTitle(QStringLiteral("Export finished"));
    resize(560, report.warnings.isEmpty() ? 220 : 380);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createDialogHeader(QStringLiteral("Export finished"), 65, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 16);
    body->setSpacing(6);
    lblCounts = new QLabel(countsText(report), this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    lblCounts->setTextFormat(Qt::PlainText);
    body->addWidget(lblCounts);
    lblFolder = new QLabel(QStringLiteral("Folder: ") + QDir::toNativeSeparators(report.folder), this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setTextFormat(Qt::PlainText);
    // Selectable so that the folder path can be copied out of the dialog.
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFolder->setWordWrap(true);
    body->addWidget(lblFolder);

    // Only the warnings caption carries an ampersand. Through the buddy set below, its access key
    // moves focus to the list. The text for no warnings has no access key because the list is
    // hidden.
    lblWarnings = new QLabel(
        report.warnings.isEmpty() ? QStringLiteral("No warnings.") : QStringLiteral("&Warnings:"), this);
    lblWarnings->setObjectName(QStringLiteral("lblWarnings"));
    body->addWidget(lblWarnings);
    lstWarnings = new QListWidget(this);
    lstWarnings->setObjectName(QStringLiteral("lstWarnings"));
    lstWarnings->addItems(report.warnings);
    lstWarnings->setWordWrap(true);
    lstWarnings->setVisible(!report.warnings.isEmpty());
    lblWarnings->setBuddy(lstWarnings);
    body->addWidget(lstWarnings, 1);
    if (report.warnings.isEmpty())
        body->addStretch();

    auto* buttons = new QHBoxLayout;
    btnOpenFolder = new QPushButton(QStringLiteral("Open &folder"), this);
    btnOpenFolder->setObjectName(QStringLiteral("btnOpenFolder"));
    btnOpenBrowser = new QPushButton(QStringLiteral("Open in &browser"), this);
    btnOpenBrowser->setObjectName(QStringLiteral("btnOpenBrowser"));
    // Disabled when the report names no first page, since there would be nothing to open.
    btnOpenBrowser->setEnabled(!report.firstPage.isEmpty());
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    buttons->addWidget(btnOpenFolder);
    buttons->addWidget(btnOpenBrowser);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    // The opener is copied into the lambda, so the connected handlers do not depend on the
    // constructor's argument after it returns. An empty opener makes both buttons no-ops.
    const auto open = [openUrl](const QString& path) {
        if (openUrl)
            openUrl(QUrl::fromLocalFile(path));
    };
    // Folder and page are captured by value when the dialog is built, so a report changed
    // afterwards does not reach the buttons.
    connect(btnOpenFolder, &QPushButton::clicked, this, [open, folder = report.folder] { open(folder); });
    connect(btnOpenBrowser, &QPushButton::clicked, this, [open, page = report.firstPage] { open(page); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    btnClose->setFocus();
    assignAccessKeys(*this);
}
