// Showing pages in the viewer (topic preview, help, cheat sheet) and the export command.

#include "app/form_main.h"

#include "app/app_resources.h"
#include "app/content_tree_view.h"
#include "app/editor/editor_adapters.h"
#include "app/views/form_html_viewer.h"
#include "app/window_geometry.h"
#include "export/export_data.h"
#include "export/site/make_exporter.h"
#include "export/topic_render.h"
#include "export/var_parcer.h"
#include "settings/app_paths.h"
#include "settings/engine_options.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTimer>

void TFormMain::showHTML(const QString& title, const QString& html) {
    if (!formHTML) {
        formHTML = new TFormHTMLViewer(this, FServices.htmlViews, FServices.openUrl);
        // Centred on the main window unless a stored geometry says otherwise.
        formHTML->move(frameGeometry().center() - QPoint(formHTML->width() / 2, formHTML->height() / 2));
        WindowGeometry geometry(*formHTML, QStringLiteral("TFormHTMLViewer"));
        FOptions->loadForm(geometry, true, true);
    }
    formHTML->setup(title, html);
    formHTML->show();
    formHTML->raise();
}

void TFormMain::showResourcePage(const QString& resourceName) {
    FLivePreview = false;
    showHTML(action(QStringLiteral("actMarkdownInfo"))->iconText(), readResourceText(resourceName));
}

void TFormMain::actEditorPreviewHTMLExecute() {
    if (!isDocumentOpened())
        return;
    const QString text = PlainTextAdapter::rawText(*activeEditor());
    TVarParcer images(FSession->database().images());
    images.setProjectFolder(QFileInfo(FSession->fileHelper().sourceFilename()).absolutePath());
    const QString html =
        renderTopic(text, images, TopicProfile{FSession->projectOptions().extendedMarkdown()});
    const QString title = activeTitle()->text() + QStringLiteral(" (") +
                          FSession->values().GetSelectionStatistics() + QLatin1Char(')');
    showHTML(title, html);
    FLivePreview = true;
}

void TFormMain::schedulePreview() {
    if (FLivePreview && formHTML && formHTML->isVisible())
        FPreviewTimer->start();
}

void TFormMain::actExportExecute() {
    TExportData data;
    const QString projectFile = isDocumentOpened() ? FSession->fileHelper().sourceFilename() : QString();
    if (!askExportData || !askExportData(data, projectFile))
        return;
    if (!isDocumentOpened())
        return;
    runExport(data);
}

bool TFormMain::runExport(TExportData& data) {
    saveCurrentItem(true, true);
    const QString folder = includeTrailingBackslash(data.FolderExport());
    QDir().mkpath(folder);
    const std::unique_ptr<TBaseExporter> exporter =
        makeExporter(FSession->tree(), data, FSession->database());
    exporter->setProjectFilename(FSession->fileHelper().sourceFilename());
    exporter->setMessageSink(FMessages.get());

    QProgressDialog progress(QStringLiteral("Exporting..."), QStringLiteral("Cancel"), 0, 100, this);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(QStringLiteral("Export to HTML"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();
    exporter->setProgressCallback([&progress](const ExportProgress& state) {
        const int total = std::max(state.topicsTotal, 1) * std::max(state.languageCount, 1);
        const int done = state.languageIndex * std::max(state.topicsTotal, 1) + state.topicsDone;
        progress.setMaximum(total);
        progress.setValue(std::min(done, total));
        progress.setLabelText(QStringLiteral("Exporting %1: %2 of %3")
                                  .arg(state.languageTitle)
                                  .arg(state.topicsDone)
                                  .arg(state.topicsTotal));
        QApplication::processEvents();
        return !progress.wasCanceled();
    });

    FExporting = true;
    bool completed = false;
    try {
        completed = exporter->generateHTML();
    } catch (...) {
        FExporting = false;
        progress.close();
        emit exportFinished(false);
        if (FCloseAfterExport)
            QTimer::singleShot(0, this, &QWidget::close);
        throw;
    }
    FExporting = false;
    progress.close();
    if (completed && data.ShowAfterExport() && FServices.openUrl)
        FServices.openUrl(QUrl::fromLocalFile(exporter->filenameForPreview()));
    emit exportFinished(completed);
    if (FCloseAfterExport) {
        FCloseAfterExport = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
    return completed;
}
