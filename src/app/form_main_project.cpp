// The main window's side of the project lifecycle: new, open, save, close with its question,
// the window close request and the state stored at shutdown.

#include "app/form_main.h"

#include "app/export_job.h"
#include "app/views/form_html_viewer.h"
#include "app/window_geometry.h"
#include "project/document_properties.h"
#include "project/project_file_problem.h"
#include "settings/app_paths.h"
#include "settings/engine_options.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>

void TFormMain::actNewExecute() {
    if (!askNewDocument)
        return;
    // A creation that fails brings the dialog back with everything typed.
    TDocumentProperties properties;
    while (askNewDocument(properties)) {
        const QString folder = FOptions->readString(QStringLiteral("folder-docs"), getDocumentsFolder(false));
        const QString filename = ProjectFile::resolveNewFilename(properties.Filename(), folder);
        if (!closeProjectAsking())
            return;
        if (!FSession->file().createDocument(properties, folder))
            continue;
        FOptions->saveString(QStringLiteral("folder-docs"),
                             QFileInfo(filename).absolutePath() + QLatin1Char('/'));
        openDocument(filename);
        return;
    }
}

void TFormMain::actOpenExecute() {
    const QString folder = FOptions->readString(QStringLiteral("folder-open"), getDocumentsFolder(false));
    const QString filename = dialogs().openFileName(this, QStringLiteral("Open"), folder,
                                                    QStringLiteral("LXW Projects (*.lwdoc)"));
    if (filename.isEmpty())
        return;
    FOptions->saveString(QStringLiteral("folder-open"),
                         QFileInfo(filename).absolutePath() + QLatin1Char('/'));
    openDocument(filename);
}

void TFormMain::actOpenDemoDocumentExecute() {
    const QString demo = getDemoFilename();
    if (!QFileInfo::exists(demo)) {
        showMessage(QStringLiteral("Demo file not found: ") + demo);
        return;
    }
    openDocument(demo);
}

bool TFormMain::openDocument(const QString& fileName) {
    // A file that is not a project leaves an open project as it is; otherwise the open project
    // is closed first, with the question about unsaved changes.
    if (const QString problem = projectFileProblem(fileName); !problem.isEmpty()) {
        showMessage(cannotOpenMessage(fileName, problem));
        return false;
    }
    if (!closeProjectAsking())
        return false;
    if (!FSession->openDocument(fileName))
        return false;
    takeUpRememberedWork(fileName);
    return true;
}

void TFormMain::actSaveChangesExecute() {
    if (!isDocumentOpened())
        return;
    FSession->saveDocument();
}

void TFormMain::actCloseDocExecute() {
    if (!closeProjectAsking())
        NeedFormClose = false;
}

bool TFormMain::closeProjectAsking() {
    if (!isDocumentOpened())
        return true;
    if (!FSession->isModifedProject()) {
        closeDocument();
        return true;
    }
    switch (dialogs().ask(this, QStringLiteral("Save changes to %1?").arg(projectName()), true)) {
    case DialogAnswer::Yes:
        // A save that fails keeps the project open with its working copy, as Cancel would.
        if (!FSession->saveDocument()) {
            NeedFormClose = false;
            return false;
        }
        closeDocument();
        return true;
    case DialogAnswer::No:
        closeDocument();
        return true;
    case DialogAnswer::Cancel:
        NeedFormClose = false;
        return false;
    }
    return false;
}

void TFormMain::closeDocument() {
    rememberProjectWork();
    action(QStringLiteral("actModeTranslator"))->setChecked(false);
    FSession->closeDocument();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    if (FExport) {
        // Closing stops the run, so the window asks first (unless the run is stopping already);
        // it closes once the worker has ended.
        event->ignore();
        if (!FExport->isCancelled() &&
            dialogs().ask(this, QStringLiteral("An export is running. Stop it and close the window?"),
                          false) != DialogAnswer::Yes)
            return;
        connect(FExport, &ExportJob::finished, this, &QWidget::close,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        FExport->cancel();
        return;
    }
    NeedFormClose = true;
    bool closed = true;
    runCommand([this, &closed] { closed = closeProjectAsking(); });
    if (!closed || isDocumentOpened()) {
        NeedFormClose = false;
        event->ignore();
        return;
    }
    saveState();
    if (formHTML)
        formHTML->close();
    event->accept();
}

void TFormMain::saveState() {
    FStateSaved = true;
    WindowGeometry geometry(*this, QStringLiteral("TFormMain"));
    FOptions->saveForm(geometry, true, true);
    FOptions->saveInt(QStringLiteral("content-width"), PanelLeft->width());
    savePreviewState();
    if (isDocumentOpened() && FSession->values().DatabaseOpenedAndActive()) {
        const int current = FSession->values().CurrentIDDB();
        runCommand([this, current] {
            FSession->projectOptions().updateOptionInt(QStringLiteral("idFocused"), current);
        });
    }
    if (formHTML) {
        WindowGeometry viewer(*formHTML, QStringLiteral("TFormHTMLViewer"));
        FOptions->saveForm(viewer, true, true);
    }
}
