#include "export/export_error.h"
#include "export/var_parcer.h"
#include "project/document_properties.h"
#include "project/project_file.h"
#include "settings/message_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each begins with the standard PNG or JPEG signature; the last test shows that a file whose bytes
// lack one is refused even with an image extension.
const QByteArray png = "\x89PNG\r\n\x1A\n-bytes";
const QByteArray jpeg = "\xFF\xD8\xFF-jpeg";

// Keeps every message it is shown, so a test can count them and check their text.
class RecordedMessages : public MessageSink {
public:
    void showMessage(const QString& text) override { texts << text; }
    QStringList texts;
};

class VarParcerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TDocumentProperties properties;
        properties.setDocumentTitle("T");
        properties.setDocumentDescription("D");
        properties.setDefaultLanguageID(220);
        properties.setFilename(folder.filePath("p.lwdoc"));
        // ASSERT in SetUp ends the test before its body when the project cannot be created or
        // opened.
        ASSERT_TRUE(session.createDocument(properties));
        ASSERT_TRUE(session.openDocument(properties.Filename()));
    }

    // Registers an image file (made with the given bytes unless null) and returns its id.
    int addImage(const QString& path, const QByteArray& bytes = png) {
        // A null array makes no file, so the row can point at a path that is missing or that the
        // test makes itself as a pipe, folder or link.
        if (!bytes.isNull()) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        return session.database().images().insert(path, QFileInfo(path).fileName(), "alt");
    }

    QTemporaryDir folder;
    ProjectFile session{nullptr};
};

} // namespace

TEST_F(VarParcerTest, badReferences_becomeUnknownOrNotFound) {
    TVarParcer parser(session.database().images());
    struct Case {
        const char* text;
        const char* expected;
    };
    // Ids that are not a positive number come out as "unknown-image:" plus the raw text; 77 is a
    // well-formed id with no row; an unclosed reference stays as it is. In the last two cases the
    // id is the text between "({img-id:" and the first "})": "({img-id:x" is no number, so it
    // follows "unknown-image:", and "({ img-id:1})" is no reference because of the space.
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
        {"{ ({ img-id:1}) {({img-id:abc})", "{ ({ img-id:1}) {(unknown-image:abc)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parser.parceBeforeRender(c.text), c.expected) << c.text;
}

TEST_F(VarParcerTest, previewMode_pointsAtTheStoredFile) {
    const int id = addImage(folder.filePath("my pics/Logo.PNG"));
    TVarParcer parser(session.database().images());
    // Both references to the one id are rewritten, the space in the folder name becomes %20 and
    // the file name keeps its letter case.
    EXPECT_EQ(parser.parceBeforeRender(QString("x ![L]({img-id:%1}) y ![M]({img-id:%1})").arg(id)),
              QString("x ![L](file://%1) y ![M](file://%1)").arg(folder.filePath("my%20pics/Logo.PNG")));
}

TEST_F(VarParcerTest, exportMode_copiesEachImageOnceUnderItsExportedName) {
    const int id = addImage(folder.filePath("a b/x.JPG"), jpeg);
    const int missing = addImage(folder.filePath("gone.png"), QByteArray());
    const QString out = folder.filePath("out");
    ExportImageCache cache;
    TVarParcer parser(session.database().images(), &cache);
    parser.setBaseFolder(out, true);
    EXPECT_TRUE(QFileInfo(out).isDir());
    // The uppercase .JPG becomes .jpg, and the row whose file is missing still gets its link
    // although nothing is copied for it.
    EXPECT_EQ(
        parser.parceBeforeRender(
            QString("![a]({img-id:%1}) ![b]({img-id:%1}) ![c]({img-id:%2})").arg(id).arg(missing)),
        QString("![a](images/img%1.jpg) ![b](images/img%1.jpg) ![c](images/img%2.png)").arg(id).arg(missing));
    QFile copy(out + "/images/img" + QString::number(id) + ".jpg");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), jpeg);
    EXPECT_FALSE(QFileInfo::exists(out + "/images/img" + QString::number(missing) + ".png"));

    // Within the same run a changed source is not copied again; a new run copies it.
    QFile source(folder.filePath("a b/x.JPG"));
    source.open(QIODevice::WriteOnly);
    source.write(jpeg + "-new");
    source.close();
    // Sharing the cache makes this parser part of the same run, so the changed source is not
    // copied over the earlier copy.
    TVarParcer sameRun(session.database().images(), &cache);
    sameRun.setBaseFolder(out, false);
    sameRun.parceBeforeRender(QString("({img-id:%1})").arg(id));
    copy.seek(0);
    EXPECT_EQ(copy.readAll(), jpeg);
    // Without the cache the image is copied again; the trailing slash on the folder must still
    // lead to the same target path.
    TVarParcer nextRun(session.database().images());
    nextRun.setBaseFolder(out + "/", false);
    nextRun.parceBeforeRender(QString("({img-id:%1})").arg(id));
    copy.close();
    // Reopened so the read starts from the newly written file.
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), jpeg + "-new");
}

TEST_F(VarParcerTest, exportMode_keepsAnImageThatIsItsOwnExportCopy) {
    const QString out = folder.filePath("out");
    const int id = addImage(out + "/images/img1.png", "self");
    // Id 1 makes the exported name img1.png the image's own path, so the copy would land on its
    // source; its content must stay "self".
    ASSERT_EQ(id, 1);
    TVarParcer parser(session.database().images());
    parser.setBaseFolder(out, true);
    EXPECT_EQ(parser.parceBeforeRender("({img-id:1})"), "(images/img1.png)");
    QFile copy(out + "/images/img1.png");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "self");
}

TEST_F(VarParcerTest, exportedName_takesTheExtensionFromTheFileNameOnly) {
    // The extension comes from the text after the last slash or backslash, and only its last dot,
    // in lower case: a dot in a folder name gives none, and archive.tar.GZ gives .gz.
    EXPECT_EQ(TVarParcer::exportedImageName(12, "C:\\Pics\\Logo.PNG"), "img12.png");
    EXPECT_EQ(TVarParcer::exportedImageName(12, "/pics.v2/logo"), "img12");
    EXPECT_EQ(TVarParcer::exportedImageName(3, "C:\\a.b\\file"), "img3");
    EXPECT_EQ(TVarParcer::exportedImageName(3, "/x/archive.tar.GZ"), "img3.gz");
}

TEST_F(VarParcerTest, atMost999ReferencesOfOneTextAreRewritten) {
    TVarParcer parser(session.database().images());
    // A thousand references to the unknown id 0: the first 999 are rewritten and the thousandth is
    // left as written.
    const QString text = QString("({img-id:0})").repeated(1000);
    const QString result = parser.parceBeforeRender(text);
    EXPECT_EQ(result, QString("(unknown-image:0)").repeated(999) + "({img-id:0})");
}

TEST_F(VarParcerTest, failedCopy_endsTheRunWithAnError) {
    const int id = addImage(folder.filePath("x.png"));
    const QString out = folder.filePath("out");
    // A non-empty folder occupies the path the copy must be written to, so the copy fails and the
    // parser throws ExportError instead of going on.
    QDir().mkpath(out + "/images/img" + QString::number(id) + ".png/blocked"); // a folder where the copy goes
    TVarParcer parser(session.database().images());
    parser.setBaseFolder(out, true);
    EXPECT_THROW(parser.parceBeforeRender(QString("({img-id:%1})").arg(id)), ExportError);
}

TEST_F(VarParcerTest, exportMode_copiesOnlyRegularImageFilesAndSaysWhyOthersAreSkipped) {
    // Relative paths are the project folder's, whatever the working folder is.
    const QString project = folder.filePath("project");
    // Each case pairs a stored path with the bytes to write and the expected reason; the SVG
    // starts with a UTF-8 byte order mark, a declaration and a comment before an upper-case root,
    // and "../secret.txt" leads out of the project folder.
    const struct {
        QString stored;
        QByteArray bytes; // null: made by the test below
        QString reason;   // empty: copied
    } cases[] = {
        {"pics/logo.png", png, ""},
        {folder.filePath("photo.jpg"), jpeg, ""},
        {"anim.gif", "GIF89a...", ""},
        {"pic.webp", QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), ""},
        {"pic.bmp", "BM" + QByteArray(30, '\0'), ""},
        {"drawing.svg", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- x -->\n<SVG xmlns=\"a\"/>", ""},
        {"../secret.txt", "root:x:0:0:root:/root:/bin/bash\n", "not an image"},
        {folder.filePath("passwd.png"), "root:x:0:0\n", "not an image"},
        {"pipe.png", QByteArray(), "not a regular file"},
        {"folder.png", QByteArray(), "not a regular file"},
        {"link.png", QByteArray(), "not an image"},
        {"missing.png", QByteArray(), "No such file or directory"},
    };
    QDir().mkpath(project);
    // mkfifo makes a named pipe; opening one for reading waits for a writer, and it is expected to
    // be refused as not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(project + "/pipe.png").constData(), 0600), 0);
    QDir().mkpath(project + "/folder.png");
    // The link carries a .png name but leads to the text file, and is expected to be refused as
    // not an image, like that file.
    ASSERT_TRUE(QFile::link(project + "/../secret.txt", project + "/link.png"));
    RecordedMessages messages;
    const QString out = folder.filePath("out");
    for (const auto& c : cases) {
        const QString path = QDir(project).absoluteFilePath(c.stored);
        const int id = addImage(path, c.bytes);
        // addImage stored the absolute path; this puts back the path as written in the case,
        // relative or absolute, so the parser must resolve it against the project folder itself.
        session.database().connection().run("UPDATE images SET filename = ?1 WHERE id = ?2", {c.stored, id});
        // Cleared for each case so the count below sees only this case's messages.
        messages.texts.clear();
        TVarParcer parser(session.database().images());
        parser.setBaseFolder(out, true);
        parser.setProjectFolder(project);
        parser.setMessageSink(&messages);
        const QString target = parser.parceBeforeRender(QString("({img-id:%1})").arg(id));
        // The result is "(images/...)"; dropping the parentheses leaves the copy's path under out.
        const QString copy = out + "/" + target.mid(1, target.size() - 2);
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(messages.texts.isEmpty())
                << c.stored.toStdString() << messages.texts.join(' ').toStdString();
            QFile file(copy);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << c.stored.toStdString();
            EXPECT_EQ(file.readAll(), c.bytes) << c.stored.toStdString();
        } else {
            EXPECT_FALSE(QFileInfo::exists(copy)) << c.stored.toStdString();
            ASSERT_EQ(messages.texts.size(), 1) << c.stored.toStdString();
            // Only the start is compared: the path in it is the cleaned absolute one, and more
            // text may follow the reason.
            EXPECT_TRUE(messages.texts[0].startsWith(
                QString("Image %1 not copied: %2 (%3").arg(id).arg(QDir::cleanPath(path), c.reason)))
                << messages.texts[0].toStdString();
        }
    }
}
