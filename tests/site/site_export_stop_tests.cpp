// A website export stopped from its progress callback while two languages' pages are being made.

#include "content/content_tree.h"
#include "content/engine_tree.h"
#include "export/site/make_exporter.h"
#include "project/document_properties.h"
#include "project/project_file.h"
#include "project/sqlite_connection.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SiteExportStop, aRunStoppedInTheThirdLanguageEndsAndKeepsTheFinishedLanguagesHomePage) {
    QTemporaryDir folder;
    TDocumentProperties properties;
    properties.setDocumentTitle("Guide");
    properties.setDocumentDescription("How to");
    properties.setDefaultLanguageID(220);
    properties.setFilename(folder.filePath("p.lwdoc"));
    ProjectFile session(nullptr);
    ASSERT_TRUE(session.createDocument(properties));
    ASSERT_TRUE(session.openDocument(properties.Filename()));
    SqliteConnection& db = session.database().connection();
    db.execute("INSERT INTO languages (idLanguage) VALUES (260)");
    db.execute("INSERT INTO languages (idLanguage) VALUES (240)");
    // Topics enough to be made on several workers, some translated and some shown from the source.
    for (int i = 0; i < 40; ++i)
        db.execute(QStringLiteral("INSERT INTO content (idOwner, idType, title, value, sortPosition) "
                                  "VALUES (1, 0, 'Topic %1', 'Text *%1*', %1)")
                       .arg(i + 10));
    db.execute("INSERT INTO translates (idLanguage, idOwner, idType, title, value) "
               "SELECT 260, id, idType, 'Thema', 'Text' FROM content WHERE id % 2 = 0");
    ContentTree tree;
    TEngineTree(tree).readFromDB(session.database().content());

    TExportData data;
    data.setFormat(ExportFormat::Website);
    data.setFolderExport(folder.filePath("out"));
    std::unique_ptr<TBaseExporter> exporter = makeExporter(tree, data, session.database());
    exporter->setProgressCallback(
        [](const ExportProgress& progress) { return progress.languageIndex < 2 || progress.topicsDone < 5; });
    EXPECT_FALSE(exporter->generateHTML());
    exporter.reset(); // the workers still holding pages of two languages are let go

    // The source language was done before the third began: its home page lists the topics. (Its
    // print page and index are made beside the run, and a stopped run does not wait for them.)
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("out/en-us/index.html")));
}

} // namespace
