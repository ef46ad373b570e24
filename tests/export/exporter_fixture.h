#pragma once
// A project made by the code in a temporary folder, opened, and exported by the HTML exporter, with
// readers of the pages it writes.

#include "content/engine_tree.h"
#include "export/html_docs_export.h"
#include "markdown/markdown_processor.h"
#include "project/document_properties.h"
#include "project/project_file.h"
#include "settings/message_sink.h"
#include "settings/product_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class RecordedMessages : public MessageSink {
public:
    void showMessage(const QString& text) override { texts << text; }
    QStringList texts;
};

// The HTML our engine makes of a topic text, with the line ends a saved page has.
inline QString md(const QString& text) {
    QString html = markdown::TMarkdownProcessor::CreateDialect(markdown::mdDaringFireball)->process(text);
    return html.replace("\r\n", "\n").replace('\n', "\r\n");
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page as the exporter saves it: a byte-order mark, then UTF-8.
inline QString readPage(const QString& path) {
    const QByteArray bytes = readBytes(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << path.toStdString();
    return QString::fromUtf8(bytes.mid(3));
}

// The home page is chosen when the build is configured.
inline const QString footer =
    "<div id=\"copyright\"><a href=\"" + productHomePage() +
    "\" target=\"_blank\">This file was created with the Lexiweave</a></div><input type=\"hidden\" "
    "name=\"generator\" value=\"Lexiweave 1.0\"><input type=\"hidden\" name=\"date\" value=\"1970-01-01\">"
    "<input type=\"hidden\" name=\"url\" value=\"" +
    productHomePage() + "\"></body>\r\n</html>\r\n";

inline const QString head =
    "<html>\r\n<header>\r\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>\r\n</header>\r\n";

class ExporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("SOURCE_DATE_EPOCH", "0");
        TDocumentProperties properties;
        properties.setDocumentTitle("Guide");
        properties.setDocumentDescription("How to");
        properties.setCopyright("Me");
        properties.setDefaultLanguageID(220);
        properties.setFilename(folder.filePath("p.lwdoc"));
        ASSERT_TRUE(session.createDocument(properties));
        ASSERT_TRUE(session.openDocument(properties.Filename()));
        out = folder.filePath("out");
        data.setExportStyle(1);
        data.setFolderExport(out);
        data.setAddLanguagesLinks(true);
    }
    void TearDown() override { qunsetenv("SOURCE_DATE_EPOCH"); }

    void sql(const QString& statement) { session.database().connection().execute(statement); }

    // Loads the tree as the program does after opening, then runs one export.
    bool runExport() {
        TEngineTree(tree).readFromDB(session.database().content());
        THTMLDocsExport exporter(tree, data, session.database());
        exporter.setMessageSink(&messages);
        const bool done = exporter.generateHTML();
        pages = exporter.writtenPages();
        preview = exporter.filenameForPreview();
        return done;
    }

    QString page(const QString& code) { return readPage(out + "/index-" + code + ".html"); }

    QTemporaryDir folder;
    ProjectFile session{nullptr};
    ContentTree tree;
    TExportData data;
    RecordedMessages messages;
    QString out;
    QStringList pages;
    QString preview;
};
