#pragma once
// One export run of the program on a worker thread. The run reads a snapshot of the working copy
// taken when the job is made, so the window stays responsive and nothing it writes meanwhile
// reaches the pages of this run. Progress and the end come back as signals on the thread that
// made the job, the warnings in its report; cancel() is heard before the next topic, and pages
// written by then stay. Destroying a job that still runs cancels it and waits for the worker.

#include "export/export_data.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

class QThread;

// What a run did, for the summary shown after it.
struct ExportReport {
    QString folder;
    // The first page written, the one to open in a browser; empty when none was.
    QString firstPage;
    int pages = 0;
    int images = 0;
    qint64 milliseconds = 0;
    // The languages not fully translated, then the run's own warnings in the order they came.
    QStringList warnings;
};

class ExportJob : public QObject {
    Q_OBJECT
public:
    // Snapshots workingCopy (throws DatabaseError when it cannot). projectFilename names the
    // default export folder and is the folder relative image paths are taken in; messages name
    // it in place of the snapshot.
    ExportJob(const QString& workingCopy, const QString& projectFilename, const TExportData& data,
              QObject* parent = nullptr);
    ~ExportJob() override;

    void start();
    // Filled by the run; complete once finished has been emitted.
    const ExportReport& report() const { return FReport; }
    void cancel() { FCancelled = true; }
    bool isCancelled() const { return FCancelled; }

signals:
    // After every topic body: the topics done over all languages, their total and what is
    // being exported, such as "Exporting German: 3 of 10".
    void progressed(int done, int total, const QString& label);
    // Once, at the end. completed: the run went to its end; error: why it stopped, empty when it
    // did not fail; previewPage: the first page written, empty when none was.
    void finished(bool completed, const QString& error, const QString& previewPage);

private:
    void run();

    QTemporaryDir FFolder;
    QString FSnapshot;
    QString FProjectFilename;
    TExportData FData;
    ExportReport FReport;
    std::atomic<bool> FCancelled = false;
    QThread* FThread = nullptr;
};
