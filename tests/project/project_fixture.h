#pragma once
// A temporary folder with projects made by the code itself, and helpers to look into their files.

#include "project/document_properties.h"
#include "project/project_file.h"
#include "settings/message_sink.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class RecordedMessages : public MessageSink {
public:
    void showMessage(const QString& text) override { texts << text; }
    QStringList texts;
};

inline TDocumentProperties sampleProperties(const QString& filename) {
    TDocumentProperties properties;
    properties.setDocumentTitle("Guide");
    properties.setDocumentDescription("How to");
    properties.setCopyright("Me");
    properties.setDefaultLanguageID(220);
    properties.setFilename(filename);
    return properties;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows of a query, each row's columns joined by "|".
inline QStringList rowsOf(SqliteConnection& connection, const QString& sql) {
    SqliteStatement statement = connection.prepare(sql);
    QStringList rows;
    while (statement.step()) {
        QStringList cells;
        for (int i = 0; i < statement.columnCount(); ++i)
            cells << statement.columnValue(i).toString();
        rows << cells.join('|');
    }
    return rows;
}

// The rows of a query on a file, each row's columns joined by "|", read without changing the file.
inline QStringList rowsOf(const QString& path, const QString& sql) {
    SqliteConnection connection;
    connection.open(path, SqliteConnection::Mode::ReadOnlyImmutable);
    return rowsOf(connection, sql);
}

class ProjectTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    QString makeProject(const QString& name = "p.lwdoc") {
        ProjectFile maker(&messages);
        EXPECT_TRUE(maker.createDocument(sampleProperties(path(name))));
        return path(name);
    }

    void execute(const QString& file, const QString& sql) {
        SqliteConnection connection;
        connection.open(file);
        connection.execute(sql);
    }

    QTemporaryDir folder;
    RecordedMessages messages;
};
