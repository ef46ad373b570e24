/*
 * Runs the life of one project: create, open, save and close, with virtual hooks for layers above.
 * createDocument builds the file under a partial name and moves it into place only when complete.
 * openDocument checks the file, opens its working copy through TFileOpenHelper, then runs the
 * schema upgrade and check, the translation-basis upgrade, the options read and
 * loadDocumentContent. Any DatabaseError there undoes the open. FDocumentOpened turns true only
 * after every step succeeds. The modified flag changes only through setProjectModified, which
 * emits modifiedChanged.
 */
#include "project/project_session.h"

#include "project/document_properties.h"
#include "project/project_file_problem.h"
#include "project/project_schema.h"
#include "settings/message_sink.h"

#include <QDir>
#include <QFileInfo>

// Example: the reason "disk I/O error" gives "The translation status table is damaged (disk I/O
// error); translation status is unknown."
QString ProjectSession::translationBasisDamaged(const QString& reason) {
    return QStringLiteral("The translation status table is damaged (") + reason +
           QStringLiteral("); translation status is unknown.");
}

// Members are declared in this order, so FDatabase is built on an already constructed FConnection,
// and FOptions on FDatabase's options.
ProjectSession::ProjectSession(MessageSink* messages)
    : FMessages(messages), FDatabase(FConnection), FOptions(FDatabase.options()) {}

ProjectSession::~ProjectSession() = default;

// With no sink the message is dropped.
void ProjectSession::showMessage(const QString& text) const {
    if (FMessages)
        FMessages->showMessage(text);
}

// An absolute name, or an empty folder, resolves against the current directory. Otherwise the name
// joins the folder: "a.db" with folder "/projects" gives "/projects/a.db".
QString ProjectSession::resolveNewFilename(const QString& filename, const QString& folder) {
    if (QFileInfo(filename).isAbsolute() || folder.isEmpty())
        return QFileInfo(filename).absoluteFilePath();
    return QFileInfo(QDir(folder), filename).absoluteFilePath();
}

void ProjectSession::addSampleContent() {
    ContentRepository& content = FDatabase.content();
    content.insertItem(QStringLiteral("Group-1"), QStringLiteral("Group 1 information"), 1, 0);
    content.insertItem(QStringLiteral("Group-2"), QStringLiteral("Group 2 information"), 2, 0);
    content.insertItem(QStringLiteral("Document-1"), QStringLiteral("Information for doc-1"), 1, 1);
    content.insertItem(QStringLiteral("Document-2"), QStringLiteral("Information for doc-2"), 1, 2);
}

// The existence check comes before closing any open project, so a refused name leaves that project
// open.
bool ProjectSession::createDocument(const TDocumentProperties& properties, const QString& folder) {
    const QString path = resolveNewFilename(properties.Filename(), folder);
    if (QFileInfo::exists(path)) {
        showMessage(QStringLiteral("File exists! Please choose new filename."));
        return false;
    }
    // The connection is shared, so an open project must be closed before the new file is opened on
    // it.
    if (FDocumentOpened)
        closeDocument();
    // The project is made under another name and takes its own only when complete, so a creation
    // that fails or is killed part-way never leaves a file in the way of the next try.
    const QString partial = TFileOpenHelper::partialFilename(path);
    try {
        FConnection.open(partial);
        ProjectSchema::createTables(FConnection);
        addSampleContent();
        ContentRepository& content = FDatabase.content();
        content.insertVariable(QStringLiteral("PROJECT_TITLE"), properties.DocumentTitle(), 1);
        content.insertVariable(QStringLiteral("PROJECT_DESCR"), properties.DocumentDescription(), 2);
        content.insertVariable(QStringLiteral("PROJECT_COPYRIGHT"), properties.Copyright(), 3);
        content.insertVariable(QStringLiteral("PROJECT_URL"), properties.ProjectURL(), 4);
        // New projects store extendedMarkdown switched on, as a bool-kind row with value 1.
        FDatabase.options().insert(QStringLiteral("defLanguage"), optionTypeInt,
                                   properties.DefaultLanguageID(), QString());
        FDatabase.options().insert(extendedMarkdownKey, optionTypeBool, 1, QString());
    } catch (const DatabaseError& error) {
        disconnect();
        TFileOpenHelper::removeDatabaseFile(partial);
        showMessage(QStringLiteral("Can not create file: ") + path + QStringLiteral(" (") + error.message() +
                    QLatin1Char(')'));
        return false;
    }
    // The connection is closed before the partial file is moved into place.
    disconnect();
    const QString failure = TFileOpenHelper::putInPlace(partial, path, false);
    if (!failure.isEmpty()) {
        TFileOpenHelper::removeDatabaseFile(partial);
        // If the target appeared between the first check and the move, the same "File exists"
        // message is shown instead of the move's reason.
        showMessage(QFileInfo::exists(path) ? QStringLiteral("File exists! Please choose new filename.")
                                            : QStringLiteral("Can not create file: ") + path +
                                                  QStringLiteral(" (") + failure + QLatin1Char(')'));
        return false;
    }
    return true;
}

bool ProjectSession::isProjectFile(const QString& fileName) {
    return projectFileProblem(fileName).isEmpty();
}

// The file is checked before anything else, so a non-project leaves the open project untouched.
bool ProjectSession::openDocument(const QString& fileName) {
    if (const QString problem = projectFileProblem(fileName); !problem.isEmpty()) {
        showMessage(cannotOpenMessage(fileName, problem));
        return false;
    }
    // Reopening the same file closes it before the working copy is checked. Another file is
    // checked first, and the current project is closed only once the candidate is accepted.
    const bool reopening = FDocumentOpened && QFileInfo(fileName).absoluteFilePath() ==
                                                  QFileInfo(FFileHelper.sourceFilename()).absoluteFilePath();
    if (reopening)
        closeDocument();
    TFileOpenHelper candidate;
    if (QString reason; !candidate.isCanOpenProject(fileName, &reason)) {
        showMessage(cannotOpenMessage(fileName, reason));
        return false;
    }
    if (FDocumentOpened)
        closeDocument();
    FFileHelper = candidate;

    // Kept false while loading, so the layers' editor updates during loadDocumentContent are not
    // taken for edits.
    FDocumentOpened = false;
    // The schema upgrade precedes verifyTables, so files that lack the options table or its idType
    // column pass the check.
    try {
        FConnection.open(FFileHelper.DocumentFilename(), SqliteConnection::Mode::ReadWrite);
        ProjectSchema::upgrade(FConnection);
        ProjectSchema::verifyTables(FConnection);
        // The translation status is an extra: a damaged table of it is reported and the project opens.
        const QString basisError = FDatabase.translationBasis().upgrade();
        if (!basisError.isEmpty())
            showMessage(translationBasisDamaged(basisError));
        applyProjectOptions();
        loadDocumentContent();
    } catch (const DatabaseError& error) {
        // Undoes the open in close order: layers first, then the connection, then the working
        // copy, and resets the helper and source language.
        unloadDocumentContent();
        disconnect();
        FFileHelper.CloseProject();
        FFileHelper = TFileOpenHelper();
        FIdLanguageSource = 0;
        showMessage(cannotOpenMessage(fileName, databaseProblem(error)));
        return false;
    }
    // The flag is set before documentOpened, and the modified flag is cleared last, so nothing
    // done while opening counts as a change.
    FDocumentOpened = true;
    documentOpened();
    setProjectModified(false);
    return true;
}

// Reads the options rows and caches the source language for idLanguageSource().
void ProjectSession::applyProjectOptions() {
    FOptions.readOptions();
    FIdLanguageSource = FOptions.idLanguageSource();
}

// Returns false silently when nothing is open. Pending editor changes are written into the working
// copy before orphans are pruned and the file is saved.
bool ProjectSession::saveDocument() {
    if (!FDocumentOpened)
        return false;
    saveCurrentItemBeforeSave();
    try {
        // A failure here marks the basis unavailable but does not stop the save.
        FDatabase.translationBasis().removeOrphans();
    } catch (const DatabaseError& error) {
        // The basis rows are left as they are; the project itself still gets saved.
        FDatabase.translationBasis().markUnavailable();
        showMessage(translationBasisDamaged(error.message()));
    }
    // On failure the modified flag stays set, so the project still counts as unsaved.
    if (QString error; !FFileHelper.SaveChanges(&error)) {
        showMessage(QStringLiteral("Can not save changes!\n") + error);
        return false;
    }
    setProjectModified(false);
    return true;
}

void ProjectSession::disconnect() {
    FConnection.close();
}

// The flag is cleared first, so editor changes during unloadDocumentContent are not taken for
// edits.
void ProjectSession::closeDocument() {
    FDocumentOpened = false;
    unloadDocumentContent();
    disconnect();
    FDatabase.translationBasis().reset();
    FFileHelper.CloseProject();
    FIdLanguageSource = 0;
    FOptions.setIdFocused(0);
    setProjectModified(false);
    documentClosed();
}

// Emits only on a real change, so repeated calls with the same value stay silent.
void ProjectSession::setProjectModified(bool value) {
    if (FModified == value)
        return;
    FModified = value;
    emit modifiedChanged(value);
}
