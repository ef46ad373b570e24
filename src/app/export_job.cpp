/*
 * Runs one export on a worker thread over a snapshot of the working copy. The constructor copies
 * the database into a temporary folder on the calling thread. start() launches run() on a new
 * QThread, and run() opens its own session over the snapshot, gathers translation gaps and
 * exporter messages, and fills FReport. Progress and the end are emitted as signals. The progress
 * callback's return value passes FCancelled back to the exporter, and snapshot paths in messages
 * and errors are replaced by the project file name.
 */
#include "app/export_job.h"

#include "content/content_session.h"
#include "content/translation_gaps.h"
#include "export/base_exporter.h"
#include "export/export_error.h"
#include "export/site/make_exporter.h"
#include "project/database_error.h"
#include "project/sqlite_connection.h"
#include "settings/app_paths.h"
#include "settings/message_sink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

namespace {

// Keeps the run's messages for the report, naming the user's project file in place of the
// snapshot.
class CollectedMessages : public MessageSink {
public:
    CollectedMessages(const QString& snapshot, const QString& projectFilename)
        : FSnapshot(snapshot), FProjectFilename(projectFilename) {}
    void showMessage(const QString& text) override {
        // The text is copied before the replacement because QString::replace works in place and
        // the argument is const.
        warnings << QString(text).replace(FSnapshot, FProjectFilename);
    }

    QStringList warnings;

private:
    QString FSnapshot;
    QString FProjectFilename;
};

} // namespace

ExportJob::ExportJob(const QString& workingCopy, const QString& projectFilename, const TExportData& data,
                     QObject* parent)
    : QObject(parent), FProjectFilename(projectFilename), FData(data) {
    // Checked first: without a temporary folder there is no place for the snapshot.
    if (!FFolder.isValid())
        throw ExportError(QStringLiteral("Can not create a temporary folder: ") + FFolder.errorString());
    FSnapshot = FFolder.filePath(QFileInfo(projectFilename).fileName());
    SqliteConnection::snapshot(workingCopy, FSnapshot);
}

ExportJob::~ExportJob() {
    // A job that was never started has no thread to stop.
    if (!FThread)
        return;
    // Cancelling before the wait makes the exporter stop at its next progress callback instead of
    // running to its end.
    cancel();
    FThread->wait();
    delete FThread;
}

void ExportJob::start() {
    FThread = QThread::create([this] { run(); });
    FThread->start();
}

void ExportJob::run() {
    bool completed = false;
    QString error;
    QString previewPage;
    CollectedMessages messages(FSnapshot, FProjectFilename);
    QElapsedTimer clock;
    clock.start();
    FReport.folder = includeTrailingBackslash(FData.FolderExport());
    try {
        // The worker's own session over the snapshot: its connection never leaves this thread.
        ContentSession session(&messages);
        if (session.openDocument(FSnapshot)) {
            for (const TranslationGap& gap : translationGaps(session.tree(), session.database()))
                FReport.warnings << gap.text();
            QDir().mkpath(FReport.folder);
            const std::unique_ptr<TBaseExporter> exporter =
                makeExporter(session.tree(), FData, session.database());
            exporter->setProjectFilename(FProjectFilename);
            exporter->setMessageSink(&messages);
            exporter->setProgressCallback([this](const ExportProgress& state) {
                // Both factors are clamped to 1 so the total is never zero. With 10 topics and 3
                // languages, 4 topics done in the second language (index 1) gives 14 of 30.
                const int topics = std::max(state.topicsTotal, 1);
                const int total = topics * std::max(state.languageCount, 1);
                const int done = state.languageIndex * topics + state.topicsDone;
                emit progressed(std::min(done, total), total,
                                QStringLiteral("Exporting %1: %2 of %3")
                                    .arg(state.languageTitle)
                                    .arg(state.topicsDone)
                                    .arg(state.topicsTotal));
                // Returning false asks the exporter to stop. The flag is atomic because cancel()
                // is called from another thread.
                return !FCancelled;
            });
            completed = exporter->generateHTML();
            previewPage = exporter->filenameForPreview();
            FReport.pages = exporter->pageCount();
            FReport.images = exporter->imageCount();
        }
    } catch (const DatabaseError& failure) {
        error = failure.message();
    } catch (const std::exception& failure) {
        error = QString::fromStdString(failure.what());
    } catch (...) {
        error = QStringLiteral("Unexpected error.");
    }
    // These are filled after the try, so a failed run still reports its time and the messages
    // gathered before it stopped.
    FReport.firstPage = previewPage;
    FReport.milliseconds = clock.elapsed();
    FReport.warnings << messages.warnings;
    // completed is false both when openDocument fails and when something was thrown; only the
    // second case sets an error.
    emit finished(completed, error.replace(FSnapshot, FProjectFilename), previewPage);
}
