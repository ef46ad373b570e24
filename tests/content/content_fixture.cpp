/*
 * Implements ContentFixture, a ContentSession over four in-memory editors and a message sink that
 * records what it is shown. Projects are made either through ProjectFile, as the New command does,
 * or with raw SQL on the schema tables. Helpers read rows, the table of contents or a tree item.
 * open remembers the file so saveAndReopen can open it again. rows reads through the session's own
 * connection, while fileRows opens the file separately, read-only.
 */
#include "content_fixture.h"

#include "content/toc_text.h"
#include "content/tree_node_search.h"
#include "project/document_properties.h"
#include "project/project_schema.h"

// These PrintTo overloads let gtest print QString and QStringList values in failure messages, with
// one list item per line.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& list, std::ostream* out) {
    *out << "{\n";
    for (const QString& item : list)
        *out << "  \"" << item.toStdString() << "\"\n";
    *out << "}";
}

// messages and the four editors are declared before session, so they already exist when its
// constructor receives their addresses.
ContentFixture::ContentFixture()
    : session(std::make_unique<ContentSession>(
          &messages, ContentEditors{&sourceTitle, &sourceValue, &translateTitle, &translateValue})) {}

QString ContentFixture::newProjectFile(const QString& name) {
    TDocumentProperties properties;
    properties.setDocumentTitle(QStringLiteral("Title"));
    properties.setDocumentDescription(QStringLiteral("Description"));
    properties.setCopyright(QStringLiteral("Copyright"));
    properties.setDefaultLanguageID(english);
    properties.setFilename(folder.filePath(name));
    // A failed creation marks the test as failed but still returns the path.
    EXPECT_TRUE(ProjectFile(&messages).createDocument(properties));
    return properties.Filename();
}

QString ContentFixture::handMadeFile(const QStringList& statements, const QString& name) {
    const QString path = folder.filePath(name);
    SqliteConnection connection;
    connection.open(path);
    // The statements run in order: schema tables, then the defLanguage option, then the caller's
    // statements, so callers can insert into any table and refer to English as the source.
    for (const QString& statement : ProjectSchema::createTableStatements())
        connection.execute(statement);
    connection.execute(
        QStringLiteral("INSERT INTO options (idKey, intValue, txtValue) VALUES (\"defLanguage\", %1, \"\")")
            .arg(english));
    for (const QString& statement : statements)
        connection.execute(statement);
    return path;
}

void ContentFixture::open(const QString& file) {
    currentFile = file;
    // On failure, the recorded messages are printed one per line.
    ASSERT_TRUE(session->openDocument(file)) << messages.messages.join(QLatin1Char('\n')).toStdString();
}

void ContentFixture::saveAndReopen() {
    ASSERT_TRUE(session->saveDocument());
    session->closeDocument();
    open(currentFile);
}

namespace {

QStringList readRows(SqliteConnection& connection, const QString& sql) {
    QStringList result;
    SqliteStatement statement = connection.prepare(sql);
    while (statement.step()) {
        QStringList values;
        for (int i = 0; i < statement.columnCount(); ++i)
            values << statement.columnValue(i).toString();
        // Each row's values are joined by "|", so a row (1, "Intro") gives "1|Intro".
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

} // namespace

QStringList ContentFixture::rows(const QString& sql) {
    return readRows(session->database().connection(), sql);
}

QStringList ContentFixture::fileRows(const QString& file, const QString& sql) {
    SqliteConnection connection;
    connection.open(file, SqliteConnection::Mode::ReadOnlyImmutable);
    return readRows(connection, sql);
}

QStringList ContentFixture::toc() const {
    return tableOfContentsLines(session->tree());
}

TreeItem* ContentFixture::find(int tag) {
    TTreeNodeSearch search(session->tree());
    search.SearchByID(tag);
    // The result is nullptr when no item has that tag; select asserts against that before using
    // it.
    return search.nodeResult();
}

void ContentFixture::select(int tag) {
    TreeItem* item = find(tag);
    ASSERT_NE(item, nullptr) << "no item " << tag;
    session->selectItem(item);
}
