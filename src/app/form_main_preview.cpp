// The preview beside the editors, the viewer window (help, cheat sheet) and the export command.

#include "app/form_main.h"

#include "app/app_resources.h"
#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/dialogs/export_summary_dialog.h"
#include "app/editor/editor_adapters.h"
#include "app/export_job.h"
#include "app/views/form_html_viewer.h"
#include "app/views/preview_panel.h"
#include "app/window_geometry.h"
#include "export/export_data.h"
#include "export/topic_render.h"
#include "export/var_parcer.h"
#include "settings/engine_options.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

// The viewer is built on first use and kept in formHTML; later calls only replace its title and
// HTML, then show and raise it.
void TFormMain::showHTML(const QString& title, const QString& html) {
    if (!formHTML) {
        formHTML = new TFormHTMLViewer(this, FServices.htmlViews, FServices.openUrl);
        // Centred on the main window unless a stored geometry says otherwise.
        formHTML->move(frameGeometry().center() - QPoint(formHTML->width() / 2, formHTML->height() / 2));
        // The geometry is loaded after the centring move, under the same key that saveState writes
        // the viewer's geometry with when the main window closes.
        WindowGeometry geometry(*formHTML, QStringLiteral("TFormHTMLViewer"));
        FOptions->loadForm(geometry, true, true);
    }
    formHTML->setup(title, html);
    formHTML->show();
    formHTML->raise();
}

void TFormMain::showResourcePage(const QString& resourceName) {
    // Every resource page takes its caption from the iconText of actMarkdownInfo, whatever the
    // resource is.
    showHTML(action(QStringLiteral("actMarkdownInfo"))->iconText(), readResourceText(resourceName));
}

// setSizes below passes three sizes (tree, editors, preview), so the preview is added as the third
// pane of SplitterContent.
void TFormMain::createPreview() {
    FPreview = new PreviewPanel(SplitterContent, FServices.htmlViews, FServices.openUrl);
    FPreview->setMinimumWidth(20);
    SplitterContent->addWidget(FPreview);
    // The preview is read last, after the editors and their toolbar.
    setTabOrder(ToolBarEditor->findChild<QWidget*>(QStringLiteral("btnEditorMore")),
                FPreview->view()->widget());
    // A link to a topic id selects that item; an id with no item leaves the selection as it is and
    // shows the status message for 5000 ms, and with no project open nothing happens.
    connect(FPreview, &PreviewPanel::topicLinkActivated, this, [this](int id) {
        runCommand([this, id] {
            if (isDocumentOpened() && !selectItemById(id))
                statusBar()->showMessage(QStringLiteral("No topic #doc%1 in this project").arg(id), 5000);
        });
    });

    // A single-shot timer that schedulePreview restarts: a burst of edits renders once, 300 ms
    // after the last one.
    FPreviewTimer = new QTimer(this);
    FPreviewTimer->setSingleShot(true);
    FPreviewTimer->setInterval(300);
    connect(FPreviewTimer, &QTimer::timeout, this, [this] {
        // A running export keeps the cores it converts topics on; the preview waits for its end.
        if (FExport) {
            // Restarting instead of rendering retries every 300 ms until FExport is cleared by the
            // export's finished handler.
            FPreviewTimer->start();
            return;
        }
        runCommand([this] { refreshPreview(); });
    });

    // Cursor moves do not re-render; followEditedLine only scrolls the preview or schedules a
    // render.
    for (QPlainTextEdit* editor : {edValue, edValueTranslate})
        connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [this] { followEditedLine(); });

    QAction* toggle = action(QStringLiteral("actEditorPreviewHTML"));
    toggle->setCheckable(true);
    // Any nonzero stored value shows the preview, and a missing key (default 1) shows it too.
    const bool shown = FOptions->readInt(QStringLiteral("preview-shown"), 1) != 0;
    toggle->setChecked(shown);
    FPreview->setVisible(shown);
    const int treeWidth = FOptions->readInt(QStringLiteral("content-width"), 200);
    const int previewWidth = FOptions->readInt(QStringLiteral("preview-width"), width() / 3);
    // For example, with a window 1200 wide and nothing stored: tree 200, preview 400, editors
    // max(1200-200-400, 100) = 600; at width 300 the editors get max(0, 100) = 100.
    SplitterContent->setSizes({treeWidth, std::max(width() - treeWidth - previewWidth, 100), previewWidth});
}

bool TFormMain::previewShown() const {
    return action(QStringLiteral("actEditorPreviewHTML"))->isChecked();
}

// previewShown reads the action's check state, so both the stored flag and the panel follow it;
// showing renders at once rather than through the timer.
void TFormMain::actEditorPreviewHTMLExecute() {
    const bool shown = previewShown();
    FOptions->saveInt(QStringLiteral("preview-shown"), shown ? 1 : 0);
    FPreview->setVisible(shown);
    if (shown)
        refreshPreview();
}

// Renders the active editor's raw text, resolving images against the project folder, and records
// in FPreviewEditor and FPreviewLine which editor and line were shown, for followEditedLine to
// compare against.
void TFormMain::refreshPreview() {
    if (!previewShown())
        return;
    if (!isDocumentOpened()) {
        FPreview->clear();
        return;
    }
    FPreviewEditor = activeEditor();
    const QString text = PlainTextAdapter::rawText(*FPreviewEditor);
    TVarParcer images(FSession->database().images());
    images.setProjectFolder(QFileInfo(FSession->fileHelper().sourceFilename()).absolutePath());
    TopicProfile profile;
    profile.extended = FSession->projectOptions().extendedMarkdown();
    profile.sourceLines = true;
    const QString html = renderTopic(text, images, profile);
    const QString title = activeTitle()->text() + QStringLiteral(" (") +
                          FSession->values().GetSelectionStatistics() + QLatin1Char(')');
    // 0 when the active editor does not have the focus.
    FPreviewLine = editedLine();
    FPreview->showTopic(FSession->values().CurrentIDDB(), title, html, FPreviewLine);
}

int TFormMain::editedLine() const {
    QPlainTextEdit* editor = activeEditor();
    // The line is 1-based: a cursor in the third block (blockNumber 2) gives 3.
    return QApplication::focusWidget() == editor ? editor->textCursor().blockNumber() + 1 : 0;
}

void TFormMain::followEditedLine() {
    // The preview is only followed while it shows the current topic.
    if (!previewShown() || !isDocumentOpened() || FPreview->topicId() != FSession->values().CurrentIDDB())
        return;
    const int line = editedLine();
    // 0 means no editor has the focus; an unchanged line means the cursor moved within it, so the
    // preview is not scrolled again.
    if (line == 0 || line == FPreviewLine)
        return;
    FPreviewLine = line;
    // The preview shows the text of the editor used last; the other one's lines are not its own.
    if (activeEditor() == FPreviewEditor)
        FPreview->revealSourceLine(line);
    else
        schedulePreview();
}

// A hidden preview never starts the timer; showing it renders through actEditorPreviewHTMLExecute.
void TFormMain::schedulePreview() {
    if (previewShown())
        FPreviewTimer->start();
}

// isVisibleTo is relative to the splitter, so the width is saved whenever the preview is toggled
// on, even while the window itself is hidden; a hidden preview keeps the width stored last.
void TFormMain::savePreviewState() {
    if (FPreview->isVisibleTo(SplitterContent))
        FOptions->saveInt(QStringLiteral("preview-width"), FPreview->width());
}

// Only one export runs at a time. The dialog gets an empty project file when none is open, and
// even if it is confirmed, nothing starts without a project.
void TFormMain::actExportExecute() {
    if (FExport)
        return;
    TExportData data;
    const QString projectFile = isDocumentOpened() ? FSession->fileHelper().sourceFilename() : QString();
    if (!askExportData || !askExportData(data, projectFile))
        return;
    if (!isDocumentOpened())
        return;
    startExport(data);
}

void TFormMain::startExport(const TExportData& data) {
    // The current item is saved first because the job is given only the document's file names.
    saveCurrentItem(true, true);
    FExport = new ExportJob(FSession->fileHelper().DocumentFilename(),
                            FSession->fileHelper().sourceFilename(), data, this);

    // The range starts at 0..100; each progressed signal replaces the maximum with the job's
    // total. With auto close and reset off, the dialog stays up until the finished handler closes
    // it.
    auto* progress =
        new QProgressDialog(QStringLiteral("Exporting..."), QStringLiteral("Cancel"), 0, 100, this);
    progress->setObjectName(QStringLiteral("exportProgress"));
    progress->setWindowTitle(QStringLiteral("Export to HTML"));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(FExport, &ExportJob::progressed, progress, [progress](int done, int total, const QString& label) {
        progress->setMaximum(total);
        progress->setValue(done);
        progress->setLabelText(label);
    });
    // Cancel only asks the job to stop; the dialog and the job are cleaned up when finished
    // arrives.
    connect(progress, &QProgressDialog::canceled, FExport, &ExportJob::cancel);
    const bool showPages = data.ShowAfterExport();
    // The run's warnings wait for its summary rather than interrupting it.
    connect(FExport, &ExportJob::finished, this,
            [this, progress, showPages](bool completed, const QString& error, const QString& previewPage) {
                progress->close();
                progress->deleteLater();
                // The report is copied before deleteLater, and FExport is cleared so that the
                // preview timer and a new export can run again.
                const ExportReport report = FExport->report();
                FExport->deleteLater();
                FExport = nullptr;
                if (!error.isEmpty())
                    showMessage(error);
                if (completed && showPages && FServices.openUrl)
                    FServices.openUrl(QUrl::fromLocalFile(previewPage));
                emit exportFinished(completed);
                if (completed) {
                    ExportSummaryDialog summary(report, FServices.openUrl, this);
                    dialogs().execDialog(summary);
                }
            });
    progress->show();
    // exportStarted is emitted before start, so listeners are connected before any progress is
    // reported.
    emit exportStarted(FExport);
    FExport->start();
}
