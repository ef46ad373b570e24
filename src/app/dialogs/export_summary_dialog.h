#pragma once
// The window after an export: what was written (pages, images, time taken, the folder), the
// warnings of the run and the languages not fully translated, and buttons that open the folder
// or the first page with the desktop's handlers (through openUrl, which may be empty).

#include "app/export_job.h"
#include "app/views/html_view.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class ExportSummaryDialog : public QDialog {
    Q_OBJECT
public:
    ExportSummaryDialog(const ExportReport& report, UrlOpener openUrl, QWidget* parent = nullptr);

    // "12 pages written, 3 images copied in 1.4 s" and the like.
    static QString countsText(const ExportReport& report);

    QLabel* lblCounts = nullptr;
    QLabel* lblFolder = nullptr;
    QLabel* lblWarnings = nullptr;
    QListWidget* lstWarnings = nullptr;
    QPushButton* btnOpenFolder = nullptr;
    QPushButton* btnOpenBrowser = nullptr;
    QPushButton* btnClose = nullptr;
};
