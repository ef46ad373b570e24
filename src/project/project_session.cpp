#include "project/project_session.h"

#include "project/document_properties.h"
#include "settings/message_sink.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString optionsTableStatement = QStringLiteral(
    "CREATE TABLE \"options\" (\t\"id\"\tINTEGER,\t\"idType\"\tINTEGER DEFAULT 0,\t\"idKey\"\tTEXT NOT "
    "NULL,\t"
    "\"intValue\"\tINTEGER DEFAULT 0,\t\"txtValue\"\tTEXT NOT NULL,\tPRIMARY KEY(\"id\" AUTOINCREMENT))");

} // namespace

QString ProjectSession::translationBasisDamaged(const QString& reason) {
    return QStringLiteral("The translation status table is damaged (") + reason +
           QStringLiteral("); translation status is unknown.");
}

ProjectSession::ProjectSession(MessageSink* messages)
    : FMessages(messages), FDatabase(FConnection, FQuery, messages), FOptions(FDatabase) {}

ProjectSession::~ProjectSession() = default;

const QStringList& ProjectSession::createTableStatements() {
    static const QStringList statements{
        QStringLiteral(
            "CREATE TABLE \"content\" (\t\"id\"\tINTEGER,\t\"sortPosition\"\tINTEGER DEFAULT 0,\t"
            "\"title\"\tTEXT NOT NULL,\t\"value\"\tTEXT NOT NULL,\t\"idType\"\tINTEGER DEFAULT 0,\t"
            "\"idOwner\"\tINTEGER DEFAULT 0,\t\"idTemplate\"\tINTEGER DEFAULT 0,\t\"skipContent\"\t"
            "INTEGER DEFAULT 0,\t\"skipTranslate\"\tINTEGER DEFAULT 0,\t\"isOpen\"\tINTEGER DEFAULT 0,"
            "\t\"keywords\"\tTEXT DEFAULT \"\",\tPRIMARY KEY(\"id\" AUTOINCREMENT))"),
        QStringLiteral(
            "CREATE TABLE \"translates\" (\t\"id\"\tINTEGER,\t\"idLanguage\"\tINTEGER DEFAULT 0,\t"
            "\"idOwner\"\tINTEGER DEFAULT 0,\t\"idType\"\tINTEGER DEFAULT 0,\t\"title\"\tTEXT NOT NULL,"
            "\t\"value\"\tTEXT NOT NULL,\t\"keywords\"\tTEXT DEFAULT \"\",\tPRIMARY KEY(\"id\" "
            "AUTOINCREMENT))"),
        QStringLiteral("CREATE TABLE \"languages\" (\t\"id\"\tINTEGER,\t\"idLanguage\"\tINTEGER DEFAULT 0,\t"
                       "\"sortPosition\"\tINTEGER DEFAULT 0,\tPRIMARY KEY(\"id\" AUTOINCREMENT))"),
        optionsTableStatement,
        QStringLiteral(
            "CREATE TABLE \"images\" (\t\"id\"\tINTEGER UNIQUE,\t\"filename\"\tTEXT,\t\"altText\"\t"
            "TEXT,\t\"title\"\tTEXT,\tPRIMARY KEY(\"id\" AUTOINCREMENT))"),
    };
    return statements;
}

void ProjectSession::showMessage(const QString& text) const {
    if (FMessages)
        FMessages->showMessage(text);
}

QString ProjectSession::resolveNewFilename(const QString& filename, const QString& folder) {
    if (QFileInfo(filename).isAbsolute() || folder.isEmpty())
        return QFileInfo(filename).absoluteFilePath();
    return QFileInfo(QDir(folder), filename).absoluteFilePath();
}

void ProjectSession::createDocumentTables() {
    for (const QString& statement : createTableStatements())
        FDatabase.sqlExecute(statement);
}

void ProjectSession::addSampleContent() {
    FDatabase.sqlExecute(QStringLiteral("INSERT into content (title, value, keywords, sortPosition) VALUES "
                                        "(\"Group-1\", \"Group 1 information\", \"\", 1)"));
    FDatabase.sqlExecute(QStringLiteral("INSERT into content (title, value, keywords, sortPosition) VALUES "
                                        "(\"Group-2\", \"Group 2 information\", \"\", 2)"));
    FDatabase.sqlExecute(QStringLiteral("INSERT into content (title, value, keywords, sortPosition, idOwner) "
                                        "VALUES (\"Document-1\", \"Information for doc-1\", \"\", 1, 1)"));
    FDatabase.sqlExecute(QStringLiteral("INSERT into content (title, value, keywords, sortPosition, idOwner) "
                                        "VALUES (\"Document-2\", \"Information for doc-2\", \"\", 1, 2)"));
}

bool ProjectSession::createDocument(const TDocumentProperties& properties, const QString& folder) {
    const QString path = resolveNewFilename(properties.Filename(), folder);
    if (QFileInfo::exists(path)) {
        showMessage(QStringLiteral("File exists! Please choose new filename."));
        return false;
    }
    if (FDocumentOpened)
        closeDocument();
    // The project is made under another name and takes its own only when complete, so a creation
    // that fails or is killed part-way never leaves a file in the way of the next try.
    const QString partial = TFileOpenHelper::partialFilename(path);
    try {
        FConnection.open(partial);
        createDocumentTables();
        addSampleContent();
        FDatabase.addProjectVar(QStringLiteral("PROJECT_TITLE"), properties.DocumentTitle(), 1);
        FDatabase.addProjectVar(QStringLiteral("PROJECT_DESCR"), properties.DocumentDescription(), 2);
        FDatabase.addProjectVar(QStringLiteral("PROJECT_COPYRIGHT"), properties.Copyright(), 3);
        FDatabase.addProjectVar(QStringLiteral("PROJECT_URL"), properties.ProjectURL(), 4);
        FDatabase.addOptionsInt(QStringLiteral("defLanguage"), properties.DefaultLanguageID());
        FDatabase.addOptionsBool(extendedMarkdownKey, true);
    } catch (const DatabaseError& error) {
        disconnect();
        TFileOpenHelper::removeDatabaseFile(partial);
        showMessage(QStringLiteral("Can not create file: ") + path + QStringLiteral(" (") + error.message() +
                    QLatin1Char(')'));
        return false;
    }
    disconnect();
    const QString failure = TFileOpenHelper::putInPlace(partial, path, false);
    if (!failure.isEmpty()) {
        TFileOpenHelper::removeDatabaseFile(partial);
        showMessage(QFileInfo::exists(path) ? QStringLiteral("File exists! Please choose new filename.")
                                            : QStringLiteral("Can not create file: ") + path +
                                                  QStringLiteral(" (") + failure + QLatin1Char(')'));
        return false;
    }
    return true;
}

bool ProjectSession::isProjectFile(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return false;
    try {
        SqliteConnection probe;
        probe.open(fileName, SqliteConnection::Mode::ReadOnlyImmutable);
        return hasContentTable(probe);
    } catch (const DatabaseError&) {
        return false;
    }
}

bool ProjectSession::hasContentTable(SqliteConnection& connection) {
    SqliteStatement tables = connection.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='content'"));
    return tables.step();
}

bool ProjectSession::openDocument(const QString& fileName) {
    const QString cannotOpen = QStringLiteral("Can not open file: ") + fileName;
    if (!isProjectFile(fileName)) {
        showMessage(cannotOpen);
        return false;
    }
    const bool reopening = FDocumentOpened && QFileInfo(fileName).absoluteFilePath() ==
                                                  QFileInfo(FFileHelper.sourceFilename()).absoluteFilePath();
    if (reopening)
        closeDocument();
    TFileOpenHelper candidate;
    if (!candidate.isCanOpenProject(fileName)) {
        showMessage(cannotOpen);
        return false;
    }
    if (FDocumentOpened)
        closeDocument();
    FFileHelper = candidate;

    FUpdating = true;
    FDocumentOpened = false;
    try {
        FConnection.open(FFileHelper.DocumentFilename(), SqliteConnection::Mode::ReadWrite);
        upgradeDocument();
        applyProjectOptions();
        loadDocumentContent();
    } catch (const DatabaseError&) {
        unloadDocumentContent();
        disconnect();
        FFileHelper.CloseProject();
        FFileHelper = TFileOpenHelper();
        FUpdating = false;
        FIdLanguageSource = 0;
        showMessage(cannotOpen);
        return false;
    }
    FDocumentOpened = true;
    documentOpened();
    setProjectModified(false);
    FUpdating = false;
    return true;
}

void ProjectSession::upgradeDocument() {
    const QString variablePattern = QStringLiteral("INSERT INTO content (title, value, sortPosition, "
                                                   "idOwner, idType) VALUES (\"%1\", \"%2\", %3, %4, %5)");
    FDatabase.sqlQuery(QStringLiteral("SELECT * FROM content WHERE idOwner = %1").arg(-1));
    if (FDatabase.isEmptyRecords()) {
        FDatabase.sqlExecute(variablePattern.arg(QStringLiteral("PROJECT_TITLE"),
                                                 QStringLiteral("Project Title"), QStringLiteral("1"),
                                                 QStringLiteral("-1"), QStringLiteral("1")));
        FDatabase.sqlExecute(variablePattern.arg(QStringLiteral("PROJECT_DESCR"),
                                                 QStringLiteral("Project description"), QStringLiteral("2"),
                                                 QStringLiteral("-1"), QStringLiteral("1")));
    }
    FDatabase.sqlQuery(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type=\"table\" AND name=\"options\""));
    if (FDatabase.isEmptyRecords()) {
        FDatabase.sqlExecute(optionsTableStatement);
        FDatabase.sqlExecute(
            QStringLiteral("INSERT INTO options (idKey, intValue, txtValue) VALUES (\"%1\", %2, \"\")")
                .arg(QStringLiteral("defLanguage"), QStringLiteral("1")));
    } else {
        // Older files have an options table without the value kind; every option write names it.
        FDatabase.sqlQuery(
            QStringLiteral("SELECT name FROM pragma_table_info('options') WHERE name = 'idType'"));
        if (FDatabase.isEmptyRecords())
            FDatabase.sqlExecute(
                QStringLiteral("ALTER TABLE options ADD COLUMN \"idType\" INTEGER DEFAULT 0"));
    }
    FQuery.close();
    // The translation status is an extra: a damaged table of it is reported and the project opens.
    const QString basisError = FDatabase.translationBasis().upgrade();
    if (!basisError.isEmpty())
        showMessage(translationBasisDamaged(basisError));
}

void ProjectSession::applyProjectOptions() {
    FOptions.readOptions();
    FIdLanguageSource = FOptions.idLanguageSource();
}

bool ProjectSession::saveDocument() {
    if (!FDocumentOpened)
        return false;
    saveCurrentItemBeforeSave();
    FQuery.close();
    try {
        FDatabase.translationBasis().removeOrphans();
    } catch (const DatabaseError& error) {
        // The basis rows are left as they are; the project itself still gets saved.
        FDatabase.translationBasis().markUnavailable();
        showMessage(translationBasisDamaged(error.message()));
    }
    if (!FFileHelper.SaveChanges()) {
        showMessage(QStringLiteral("Can not save changes!"));
        return false;
    }
    setProjectModified(false);
    return true;
}

void ProjectSession::disconnect() {
    FQuery.close();
    FConnection.close();
}

void ProjectSession::closeDocument() {
    FUpdating = true;
    unloadDocumentContent();
    setProjectModified(false);
    disconnect();
    FDatabase.translationBasis().reset();
    FFileHelper.CloseProject();
    FIdLanguageSource = 0;
    FOptions.setIdFocused(0);
    setProjectModified(false);
    FDocumentOpened = false;
    FUpdating = false;
}
