#include "export/export_error.h"
#include "export/var_parcer.h"
#include "project/document_properties.h"
#include "project/project_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class VarParcerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TDocumentProperties properties;
        properties.setDocumentTitle("T");
        properties.setDocumentDescription("D");
        properties.setDefaultLanguageID(220);
        properties.setFilename(folder.filePath("p.lwdoc"));
        ASSERT_TRUE(session.createDocument(properties));
        ASSERT_TRUE(session.openDocument(properties.Filename()));
    }

    // Registers an image file (made with the given bytes unless null) and returns its id.
    int addImage(const QString& path, const QByteArray& bytes = "png-bytes") {
        if (!bytes.isNull()) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        return session.database().images().insert(path, QFileInfo(path).fileName(), "alt");
    }

    QTemporaryDir folder;
    ProjectSession session{nullptr};
};

} // namespace

TEST_F(VarParcerTest, badReferences_becomeUnknownOrNotFound) {
    TVarParcer parser(session.database().images());
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"![a]({img-id:abc})", "![a](unknown-image:abc)"},
        {"![a]({img-id:0})", "![a](unknown-image:0)"},
        {"![a]({img-id:-4})", "![a](unknown-image:-4)"},
        {"![a]({img-id:})", "![a](unknown-image:)"},
        {"![a]({img-id:77})", "![a](image not found)"},
        {"![a]({img-id:5", "![a]({img-id:5"},
        {"", ""},
        {"no references", "no references"},
        {"({img-id:({img-id:x})", "(unknown-image:({img-id:x)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parser.parceBeforeRender(c.text, false), c.expected) << c.text;
}

TEST_F(VarParcerTest, previewMode_pointsAtTheStoredFile) {
    const int id = addImage(folder.filePath("my pics/Logo.PNG"));
    TVarParcer parser(session.database().images());
    EXPECT_EQ(parser.parceBeforeRender(QString("x ![L]({img-id:%1}) y ![M]({img-id:%1})").arg(id), false),
              QString("x ![L](file://%1) y ![M](file://%1)").arg(folder.filePath("my%20pics/Logo.PNG")));
}

TEST_F(VarParcerTest, exportMode_copiesEachImageOnceUnderItsExportedName) {
    const int id = addImage(folder.filePath("a b/x.JPG"), "jpeg");
    const int missing = addImage(folder.filePath("gone.png"), QByteArray());
    const QString out = folder.filePath("out");
    ExportImageCache cache;
    TVarParcer parser(session.database().images(), &cache);
    parser.setBaseFolder(out, true);
    EXPECT_TRUE(QFileInfo(out).isDir());
    EXPECT_EQ(
        parser.parceBeforeRender(
            QString("![a]({img-id:%1}) ![b]({img-id:%1}) ![c]({img-id:%2})").arg(id).arg(missing), true),
        QString("![a](images/img%1.jpg) ![b](images/img%1.jpg) ![c](images/img%2.png)").arg(id).arg(missing));
    QFile copy(out + "/images/img" + QString::number(id) + ".jpg");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "jpeg");
    EXPECT_FALSE(QFileInfo::exists(out + "/images/img" + QString::number(missing) + ".png"));

    // Within the same run a changed source is not copied again; a new run copies it.
    QFile source(folder.filePath("a b/x.JPG"));
    source.open(QIODevice::WriteOnly);
    source.write("new");
    source.close();
    TVarParcer sameRun(session.database().images(), &cache);
    sameRun.setBaseFolder(out, false);
    sameRun.parceBeforeRender(QString("({img-id:%1})").arg(id), true);
    copy.seek(0);
    EXPECT_EQ(copy.readAll(), "jpeg");
    TVarParcer nextRun(session.database().images());
    nextRun.setBaseFolder(out + "/", false);
    nextRun.parceBeforeRender(QString("({img-id:%1})").arg(id), true);
    copy.close();
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "new");
}

TEST_F(VarParcerTest, exportMode_keepsAnImageThatIsItsOwnExportCopy) {
    const QString out = folder.filePath("out");
    const int id = addImage(out + "/images/img1.png", "self");
    ASSERT_EQ(id, 1);
    TVarParcer parser(session.database().images());
    parser.setBaseFolder(out, true);
    EXPECT_EQ(parser.parceBeforeRender("({img-id:1})", true), "(images/img1.png)");
    QFile copy(out + "/images/img1.png");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "self");
}

TEST_F(VarParcerTest, exportedName_takesTheExtensionFromTheFileNameOnly) {
    EXPECT_EQ(TVarParcer::exportedImageName(12, "C:\\Pics\\Logo.PNG"), "img12.png");
    EXPECT_EQ(TVarParcer::exportedImageName(12, "/pics.v2/logo"), "img12");
    EXPECT_EQ(TVarParcer::exportedImageName(3, "C:\\a.b\\file"), "img3");
    EXPECT_EQ(TVarParcer::exportedImageName(3, "/x/archive.tar.GZ"), "img3.gz");
}

TEST_F(VarParcerTest, atMost999ReferencesOfOneTextAreRewritten) {
    TVarParcer parser(session.database().images());
    const QString text = QString("({img-id:0})").repeated(1000);
    const QString result = parser.parceBeforeRender(text, false);
    EXPECT_EQ(result, QString("(unknown-image:0)").repeated(999) + "({img-id:0})");
}

TEST_F(VarParcerTest, failedCopy_endsTheRunWithAnError) {
    const int id = addImage(folder.filePath("x.png"));
    const QString out = folder.filePath("out");
    QDir().mkpath(out + "/images/img" + QString::number(id) + ".png/blocked"); // a folder where the copy goes
    TVarParcer parser(session.database().images());
    parser.setBaseFolder(out, true);
    EXPECT_THROW(parser.parceBeforeRender(QString("({img-id:%1})").arg(id), true), ExportError);
}
