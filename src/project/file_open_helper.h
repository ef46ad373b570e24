#pragma once
// The three files of an open project: the project file the user chose, the working copy beside it
// ("~") on which the connection works, and the transfer file (".temp") a save goes through.

#include <QString>

class TFileOpenHelper {
public:
    const QString& sourceFilename() const { return FSourceFilename; }
    const QString& DocumentFilename() const { return FDocumentFilename; }
    const QString& tempFilename() const { return FTempFilename; }

    // Replaces any stale working copy of projFilename by a fresh copy of the project file. The
    // paths change only when the new working copy exists.
    bool isCanOpenProject(const QString& projFilename);
    // Puts the working copy in place of the project file: the transfer file is written completely
    // and flushed, then renamed over the project file in one step, so a complete project file
    // exists whenever the process dies.
    bool SaveChanges();
    // Deletes the working copy and its journal.
    void CloseProject();

    // Deletes a database file together with the journal files SQLite may leave beside it.
    static void removeDatabaseFile(const QString& path);

private:
    QString FSourceFilename;
    QString FDocumentFilename;
    QString FTempFilename;
};
