#pragma once
// One project file, shared by the desktop program and the command-line tool: creating it, opening
// it through its working copy with the upgrade step, saving it back and closing it. Owns the
// connection, the data access object, the project options and the working-copy paths. What is
// built on an open file (the content tree, the editing state) belongs to the session, which runs
// the steps of an open one by one around its own.

#include "project/engine_database.h"
#include "project/file_open_helper.h"
#include "project/project_options.h"
#include "project/sqlite_connection.h"

#include <QString>
#include <optional>

class MessageSink;
class TDocumentProperties;

class ProjectFile {
public:
    // messages (not owned, may be null) hears every message meant for the user.
    explicit ProjectFile(MessageSink* messages);
    // Closes an open file, which removes its working copy.
    ~ProjectFile();
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    TEngineDatabase& database() { return FDatabase; }
    TProjectOptions& projectOptions() { return FOptions; }
    const TFileOpenHelper& fileHelper() const { return FFileHelper; }
    MessageSink* messages() const { return FMessages; }
    bool isOpen() const { return FOpen; }
    // The project's source language, from its options.
    int idLanguageSource() const { return FIdLanguageSource; }

    // Writes a new project file with its tables, sample rows, variables and default language; a
    // file open here stays as it is. Fails with "File exists! Please choose new filename." when
    // the file exists; a creation that fails part-way leaves no file behind. A relative file name
    // is taken inside folder.
    bool createDocument(const TDocumentProperties& properties, const QString& folder = {}) const;
    // The absolute path createDocument writes for the properties' file name.
    static QString resolveNewFilename(const QString& filename, const QString& folder);

    // Opens a project through a fresh working copy: the steps below in their order. A file that is
    // not a project ends with "Can not open file: ", the path and the reason in brackets (missing,
    // not a project, damaged with SQLite's finding...), and leaves a file open here as it was.
    bool openDocument(const QString& fileName);
    // The steps of an open, for a caller that has more than the file to close before the new one
    // opens. Whether the file can be opened at all (the reason told when not):
    bool checkOpenable(const QString& fileName) const;
    // Whether fileName is the file open here (its working copy must go before a fresh one is made).
    bool isOpenFile(const QString& fileName) const;
    // A fresh working copy of fileName in place of any stale one; nothing, with the reason told,
    // when it cannot be made.
    std::optional<TFileOpenHelper> makeWorkingCopy(const QString& fileName) const;
    // Connects to the working copy (no file may be open here), upgrades and checks the tables and
    // reads the options. Throws DatabaseError; then the caller gives up through abandonOpen.
    void openWorkingCopy(const TFileOpenHelper& copy);
    // After a failed open: closes, deletes the working copy and tells the user why fileName could
    // not be opened.
    void abandonOpen(const QString& fileName, const DatabaseError& error);

    // Puts the working copy in place of the project file. False (with "Can not save changes!" and,
    // on a line of its own, the file and the system's reason) when that fails; the working copy
    // stays for another try.
    bool saveDocument();
    // Disconnects and deletes the working copy; changes not saved are lost.
    void closeDocument();

    // The message for a translation status table that cannot be read, with SQLite's reason.
    static QString translationBasisDamaged(const QString& reason);

private:
    void showMessage(const QString& text) const;

    MessageSink* FMessages;
    SqliteConnection FConnection;
    TEngineDatabase FDatabase;
    TProjectOptions FOptions;
    TFileOpenHelper FFileHelper;
    bool FOpen = false;
    int FIdLanguageSource = 0;
};
