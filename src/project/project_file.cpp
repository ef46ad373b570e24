/*
 * Creates, opens, saves and closes one project database. Creation builds a new file under a hidden
 * partial name and fills its schema, sample content, variables and options. Only then is the file
 * linked into place, without overwriting anything. Opening checks the file, drops the working copy
 * of that same file, snapshots a fresh one, and only then closes the current project. It then
 * connects, upgrades, verifies and reads options; a DatabaseError in those steps is undone through
 * abandonOpen.
 */
#include "project/project_file.h"

#include "project/document_properties.h"
#include "project/project_file_problem.h"
#include "project/project_schema.h"
#include "settings/message_sink.h"

#include <QDir>
#include <QFileInfo>

namespace {

void addSampleContent(ContentRepository& content) {
    content.insertItem(QStringLiteral("Group-1"), QStringLiteral("Group 1 information"), 1, 0);
    content.insertItem(QStringLiteral("Group-2"), QStringLiteral("Group 2 information"), 2, 0);
    content.insertItem(QStringLiteral("Document-1"), QStringLiteral("Information for doc-1"), 1, 1);
    content.insertItem(QStringLiteral("Document-2"), QStringLiteral("Information for doc-2"), 1, 2);
}

// The tables exist before any row is written. The default language goes into "defLanguage", which
// readOptions later reads as the source language, and extended Markdown starts switched on with 1.
void writeNewProject(SqliteConnection& connection, const TDocumentProperties& properties) {
    // This is a local data access object over the new file's connection, apart from any project
    // open in this object.
    TEngineDatabase database(connection);
    ProjectSchema::createTables(connection);
    ContentRepository& content = database.content();
    addSampleContent(content);
    content.insertVariable(QStringLiteral("PROJECT_TITLE"), properties.DocumentTitle(), 1);
    content.insertVariable(QStringLiteral("PROJECT_DESCR"), properties.DocumentDescription(), 2);
    content.insertVariable(QStringLiteral("PROJECT_COPYRIGHT"), properties.Copyright(), 3);
    content.insertVariable(QStringLiteral("PROJECT_URL"), properties.ProjectURL(), 4);
    database.options().insert(QStringLiteral("defLanguage"), optionTypeInt, properties.DefaultLanguageID(),
                              QString());
    database.options().insert(extendedMarkdownKey, optionTypeBool, 1, QString());
}

} // namespace

QString ProjectFile::translationBasisDamaged(const QString& reason) {
    return QStringLiteral("The translation status table is damaged (") + reason +
           QStringLiteral("); translation status is unknown.");
}

// FDatabase is built on FConnection, and FOptions on FDatabase's option repository. This works
// only because the members are declared in that order.
ProjectFile::ProjectFile(MessageSink* messages)
    : FMessages(messages), FDatabase(FConnection), FOptions(FDatabase.options()) {}

ProjectFile::~ProjectFile() {
    // Only an open file has a working copy to remove.
    if (FOpen)
        closeDocument();
}

void ProjectFile::showMessage(const QString& text) const {
    if (FMessages)
        FMessages->showMessage(text);
}

QString ProjectFile::resolveNewFilename(const QString& filename, const QString& folder) {
    // Example: "a.prj" with folder /docs gives /docs/a.prj. Without a folder the name is resolved
    // against the current directory, and an absolute name ignores folder.
    if (QFileInfo(filename).isAbsolute() || folder.isEmpty())
        return QFileInfo(filename).absoluteFilePath();
    return QFileInfo(QDir(folder), filename).absoluteFilePath();
}

bool ProjectFile::createDocument(const TDocumentProperties& properties, const QString& folder) const {
    const QString path = resolveNewFilename(properties.Filename(), folder);
    if (QFileInfo::exists(path)) {
        showMessage(QStringLiteral("File exists! Please choose new filename."));
        return false;
    }
    // The project is made under another name and takes its own only when complete, so a creation
    // that fails or is killed part-way never leaves a file in the way of the next try.
    const QString partial = TFileOpenHelper::partialFilename(path);
    try {
        // The connection lives only inside the try block, so it is gone before the file is moved
        // or deleted.
        SqliteConnection connection;
        connection.open(partial);
        writeNewProject(connection, properties);
    } catch (const DatabaseError& error) {
        TFileOpenHelper::removeDatabaseFile(partial);
        showMessage(QStringLiteral("Can not create file: ") + path + QStringLiteral(" (") + error.message() +
                    QLatin1Char(')'));
        return false;
    }
    // With false, the partial file takes path only if nothing has taken that name in the meantime.
    const QString failure = TFileOpenHelper::putInPlace(partial, path, false);
    if (!failure.isEmpty()) {
        TFileOpenHelper::removeDatabaseFile(partial);
        // When path appeared in the meantime, the user gets the same message as from the early
        // check; otherwise the system's reason is shown.
        showMessage(QFileInfo::exists(path) ? QStringLiteral("File exists! Please choose new filename.")
                                            : QStringLiteral("Can not create file: ") + path +
                                                  QStringLiteral(" (") + failure + QLatin1Char(')'));
        return false;
    }
    return true;
}

bool ProjectFile::openDocument(const QString& fileName) {
    // The file is checked before anything changes, so a file that cannot be opened leaves the open
    // project as it is.
    if (!checkOpenable(fileName))
        return false;
    // For the same file, the open connection works on the very "~" file that makeWorkingCopy
    // deletes and writes again.
    if (isOpenFile(fileName))
        closeDocument();
    const std::optional<TFileOpenHelper> copy = makeWorkingCopy(fileName);
    if (!copy)
        return false;
    // A different open project is closed only once the new copy exists, so a failed copy leaves
    // that project open.
    if (FOpen)
        closeDocument();
    try {
        openWorkingCopy(*copy);
    } catch (const DatabaseError& error) {
        abandonOpen(fileName, error);
        return false;
    }
    return true;
}

bool ProjectFile::checkOpenable(const QString& fileName) const {
    const QString problem = projectFileProblem(fileName);
    if (!problem.isEmpty())
        showMessage(cannotOpenMessage(fileName, problem));
    return problem.isEmpty();
}

bool ProjectFile::isOpenFile(const QString& fileName) const {
    return FOpen && QFileInfo(fileName).absoluteFilePath() ==
                        QFileInfo(FFileHelper.sourceFilename()).absoluteFilePath();
}

std::optional<TFileOpenHelper> ProjectFile::makeWorkingCopy(const QString& fileName) const {
    TFileOpenHelper copy;
    if (QString reason; !copy.isCanOpenProject(fileName, &reason)) {
        showMessage(cannotOpenMessage(fileName, reason));
        return std::nullopt;
    }
    return copy;
}

void ProjectFile::openWorkingCopy(const TFileOpenHelper& copy) {
    FFileHelper = copy;
    // FOpen is set before connecting, so if a later step throws, the destructor still closes the
    // file and removes the working copy.
    FOpen = true;
    FConnection.open(FFileHelper.DocumentFilename(), SqliteConnection::Mode::ReadWrite);
    ProjectSchema::upgrade(FConnection);
    ProjectSchema::verifyTables(FConnection);
    // The translation status is an extra: a damaged table of it is reported and the project opens.
    const QString basisError = FDatabase.translationBasis().upgrade();
    if (!basisError.isEmpty())
        showMessage(translationBasisDamaged(basisError));
    FOptions.readOptions();
    // The source language comes from the options just read, and it is 0 when the project has no
    // "defLanguage" row.
    FIdLanguageSource = FOptions.idLanguageSource();
}

void ProjectFile::abandonOpen(const QString& fileName, const DatabaseError& error) {
    closeDocument();
    // Clears the helper's paths, so it reports no open project.
    FFileHelper = TFileOpenHelper();
    showMessage(cannotOpenMessage(fileName, databaseProblem(error)));
}

bool ProjectFile::saveDocument() {
    if (!FOpen)
        return false;
    try {
        // Orphaned translation-status rows are pruned in the working copy before it is copied, so
        // they never reach the saved file.
        FDatabase.translationBasis().removeOrphans();
    } catch (const DatabaseError& error) {
        // The basis rows are left as they are; the project itself still gets saved.
        FDatabase.translationBasis().markUnavailable();
        showMessage(translationBasisDamaged(error.message()));
    }
    // On failure the working copy and FOpen stay as they are, so saving can be tried again.
    if (QString error; !FFileHelper.SaveChanges(&error)) {
        showMessage(QStringLiteral("Can not save changes!\n") + error);
        return false;
    }
    return true;
}

void ProjectFile::closeDocument() {
    // The connection is closed before the working-copy files are deleted. The source language and
    // the focused id are then reset to 0 for the next project.
    FOpen = false;
    FConnection.close();
    FDatabase.translationBasis().reset();
    FFileHelper.CloseProject();
    FIdLanguageSource = 0;
    FOptions.setIdFocused(0);
}
