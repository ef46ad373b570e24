// What an export run reports for its summary, against what it wrote.

#include "app/export_job.h"
#include "gui_test_support.h"
#include "project/document_properties.h"
#include "project/project_file.h"
#include "project/sqlite_connection.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ExportJobReportTest : public ::testing::Test, public WithApplication {
protected:
    // Builds a saved project with default language 220 plus 260, and writes pic.png starting with
    // the PNG signature. It adds two image rows, where gone.png has no file, and makes topic 3
    // refer to both images through {img-id:N}.
    void SetUp() override {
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
        QFile image(folder.filePath("pic.png"));
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
        image.write("\x89PNG\r\n\x1A\nimg");
        image.close();
        db.execute("INSERT INTO images (filename, title, altText) VALUES ('pic.png', 'pic', '')");
        db.execute("INSERT INTO images (filename, title, altText) VALUES ('gone.png', 'gone', '')");
        db.execute("UPDATE content SET value = '![a]({img-id:1}) ![b]({img-id:2})' WHERE id = 3");
        ASSERT_TRUE(session.saveDocument());
        project = properties.Filename();
    }

    // Runs one export into out and waits up to 30 seconds for finished. Its first argument is
    // success and its second the message shown on failure. The same path is given for both project
    // arguments.
    ExportReport run(ExportFormat format) {
        TExportData data;
        data.setFormat(format);
        data.setExportStyle(styleLight);
        data.setFolderExport(out);
        ExportJob job(project, project, data);
        QSignalSpy finished(&job, &ExportJob::finished);
        job.start();
        EXPECT_TRUE(finished.wait(30000));
        EXPECT_TRUE(finished.first().at(0).toBool()) << finished.first().at(1).toString().toStdString();
        return job.report();
    }

    // Counts .html files in out and all its subfolders, which is what the report's page count is
    // compared with.
    int htmlFilesWritten() const {
        int count = 0;
        for (QDirIterator it(out, {"*.html"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();
             it.next())
            ++count;
        return count;
    }

    // Declared before out because out's initializer reads folder, and members are built in
    // declaration order.
    QTemporaryDir folder;
    QString project;
    QString out = folder.filePath("out");
};

// Only pic.png exists, so one image is copied. The two warnings come in order: the German language
// first, then image 2, which was not copied.
TEST_F(ExportJobReportTest, website_countsEveryPageWrittenTheImageCopiedAndTheWarnings) {
    const ExportReport report = run(ExportFormat::Website);
    EXPECT_EQ(report.folder, out + "/");
    EXPECT_EQ(report.firstPage, out + "/index.html");
    EXPECT_GT(report.pages, 8);
    EXPECT_EQ(report.pages, htmlFilesWritten());
    EXPECT_EQ(report.images, 1);
    EXPECT_GE(report.milliseconds, 0);
    ASSERT_EQ(report.warnings.size(), 2) << report.warnings.join('|').toStdString();
    EXPECT_TRUE(report.warnings[0].startsWith("German (Germany): ")) << report.warnings[0].toStdString();
    EXPECT_TRUE(report.warnings[1].startsWith("Image 2 not copied: ")) << report.warnings[1].toStdString();
}

// One page per language, 220 and 260. The first page's name carries the default language's code.
TEST_F(ExportJobReportTest, singlePage_countsAPagePerLanguage) {
    const ExportReport report = run(ExportFormat::SinglePage);
    EXPECT_EQ(report.pages, 2);
    EXPECT_EQ(report.pages, htmlFilesWritten());
    EXPECT_EQ(report.firstPage, out + "/index-en-us.html");
    EXPECT_EQ(report.images, 1);
}

} // namespace
