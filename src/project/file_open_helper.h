#pragma once
// The files of an open project: the project file the user chose and the working copy beside it
// ("~") on which the connection works.

#include <QString>

class TFileOpenHelper {
public:
    const QString& sourceFilename() const { return FSourceFilename; }
    const QString& DocumentFilename() const { return FDocumentFilename; }

    // Replaces any stale working copy of projFilename by a fresh copy of the project file. The
    // paths change only when the new working copy exists; otherwise reason (if given) says why.
    bool isCanOpenProject(const QString& projFilename, QString* reason = nullptr);
    // Puts the working copy in place of the project file: a copy is written completely beside the
    // file and flushed, then renamed over it in one step, so a complete project file exists
    // whenever the process dies. A project file that is a symbolic link is saved where the link
    // points; its mode (and owner, where allowed) is kept. A hard link is split: the saved project
    // is a new file. On failure error (if given) gets the message with the file and the system's reason.
    bool SaveChanges(QString* error = nullptr);
    // Deletes the working copy and its journal.
    void CloseProject();

    // Deletes a database file together with the journal files SQLite may leave beside it.
    static void removeDatabaseFile(const QString& path);

    // A new, unused name beside path for a file that is made completely before it takes path's
    // place; hidden, so one left by a killed process stands in nobody's way.
    static QString partialFilename(const QString& path);
    // Puts the complete file `from` at `to` in one step and flushes the folder. Without replace an
    // existing `to` is never overwritten (EEXIST). Empty on success, else the system's reason.
    static QString putInPlace(const QString& from, const QString& to, bool replace);

private:
    QString FSourceFilename;
    QString FDocumentFilename;
};
