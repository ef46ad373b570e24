// A website export stopped from its progress callback while two languages' pages are being made.

#include "content/content_tree.h"
#include "content/engine_tree.h"
#include "export/site/make_exporter.h"
#include "project/project_file.h"
#include "project/sqlite_connection.h"
#include "site_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SiteExportStop, aRunStoppedInTheThirdLanguageEndsAndKeepsTheFinishedLanguagesHomePage) {
    QTemporaryDir folder;
    const QString project = folder.filePath("garden.lwdoc");
    ASSERT_TRUE(QFile::copy(QFileInfo(fixtureSite()).dir().filePath("garden.lwdoc"), project));
    ProjectFile session(nullptr);
    ASSERT_TRUE(session.openDocument(project));
    // Topics enough to be made on several workers, shown in the other languages from the source.
    for (int i = 0; i < 40; ++i)
        session.database().connection().execute(
            QStringLiteral("INSERT INTO content (idOwner, idType, title, value, sortPosition) "
                           "VALUES (%1, 0, 'Topic %2', 'Text *%2*', %2)")
                .arg(gettingStartedId)
                .arg(i + 100));
    ContentTree tree;
    TEngineTree(tree).readFromDB(session.database().content());

    TExportData data;
    data.setFormat(ExportFormat::Website);
    data.setFolderExport(folder.filePath("out"));
    std::unique_ptr<TBaseExporter> exporter = makeExporter(tree, data, session.database());
    ExportProgress stoppedAt;
    exporter->setProgressCallback([&stoppedAt](const ExportProgress& progress) {
        stoppedAt = progress;
        return progress.languageIndex < 2 || progress.topicsDone < 5;
    });
    EXPECT_FALSE(exporter->generateHTML());
    exporter.reset(); // the workers still holding pages of two languages are let go
    EXPECT_EQ(stoppedAt.languageIndex, 2);
    EXPECT_GT(stoppedAt.topicsTotal, 40);

    // The source language was done before the third began: its home page lists the topics. (Its
    // print page and index are made beside the run, and a stopped run does not wait for them.)
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("out/en-us/index.html")));
}

} // namespace
