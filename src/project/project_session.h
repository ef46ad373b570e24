#pragma once
// The life of one open project, shared by the desktop program and the command-line tool: creating
// a project file, opening it through its working copy with the upgrade step, saving it back and
// closing it. Owns the connection, the data access object, the project options and the
// working-copy paths. Layers above extend the open and close sequences through the
// virtual steps (the content tree, the editing state).

#include "project/engine_database.h"
#include "project/file_open_helper.h"
#include "project/project_options.h"
#include "project/sqlite_connection.h"

#include <QObject>
#include <QString>

class MessageSink;
class TDocumentProperties;

class ProjectSession : public QObject {
    Q_OBJECT
public:
    // messages (not owned, may be null) hears every message meant for the user.
    explicit ProjectSession(MessageSink* messages);
    virtual ~ProjectSession();
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;

    TEngineDatabase& database() { return FDatabase; }
    TProjectOptions& projectOptions() { return FOptions; }
    const TFileOpenHelper& fileHelper() const { return FFileHelper; }
    MessageSink* messages() const { return FMessages; }

    // False while a project is read at open and from the start of a close on, so that what the
    // layers above do to their editors then is never taken for an edit.
    bool isDocumentOpened() const { return FDocumentOpened; }
    // Whether the working copy holds changes the project file does not; the one place the flag
    // is kept. Every change of it is announced by modifiedChanged.
    bool isModifedProject() const { return FModified; }
    void setProjectModified(bool value);
    // The project's source language, from its options.
    int idLanguageSource() const { return FIdLanguageSource; }

    // Writes a new project file with its tables, sample rows, variables and default language.
    // Fails with "File exists! Please choose new filename." when the file exists; a creation that
    // fails part-way leaves no file behind. A relative file name is taken inside folder.
    bool createDocument(const TDocumentProperties& properties, const QString& folder = {});
    // The absolute path createDocument writes for the properties' file name.
    static QString resolveNewFilename(const QString& filename, const QString& folder);

    // Opens a project through a fresh working copy. A file that is not a project ends with
    // "Can not open file: ", the path and the reason in brackets (missing, not a project, damaged
    // with SQLite's finding...), and leaves an open project as it was. A project that is
    // open is closed first (the caller asks about unsaved changes before).
    bool openDocument(const QString& fileName);
    // Saves pending edits, then puts the working copy in place of the project file. False (with
    // "Can not save changes!" and, on a line of its own, the file and the system's reason) when that
    // fails; the working copy stays for another try.
    bool saveDocument();
    // Disconnects and deletes the working copy; pending edits not saved are lost.
    void closeDocument();

    // Whether the file is an SQLite database with a content table; reads it without changing it.
    static bool isProjectFile(const QString& fileName);

    // The message for a translation status table that cannot be read, with SQLite's reason.
    static QString translationBasisDamaged(const QString& reason);

signals:
    void modifiedChanged(bool modified);

protected:
    // Steps the layers above add: after the options are read (build the tree), after the project
    // counts as open (icons, statistics, first selection), before a save (write pending edits),
    // at the start of a close, when the project no longer counts as open (leave translator mode,
    // drop the editing state), and at the end of a close (announce the emptied state).
    virtual void loadDocumentContent() {}
    virtual void documentOpened() {}
    virtual void saveCurrentItemBeforeSave() {}
    virtual void unloadDocumentContent() {}
    virtual void documentClosed() {}

private:
    void addSampleContent();
    void applyProjectOptions();
    void disconnect();
    void showMessage(const QString& text) const;

    MessageSink* FMessages;
    SqliteConnection FConnection;
    TEngineDatabase FDatabase;
    TProjectOptions FOptions;
    TFileOpenHelper FFileHelper;
    bool FDocumentOpened = false;
    bool FModified = false;
    int FIdLanguageSource = 0;
};
