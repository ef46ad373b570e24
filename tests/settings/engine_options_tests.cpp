/*
 * Tests the options file: integer and string values under a COMMON section, and window positions
 * under a section named after the window's class. Reads fall back to the given default when the
 * file, the key or a readable number is missing. Each save writes the file at once, creating it
 * and its folder on the first write. If the file cannot be created, the given message sink gets
 * one message, and later saves do not take effect.
 */
#include "settings/engine_options.h"
#include "settings/message_sink.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A message sink that only collects texts, so a test can count and compare them.
class RecordedMessages : public MessageSink {
public:
    void showMessage(const QString& text) override { texts << text; }
    QStringList texts;
};

// A window whose class name and geometry are fixed: 1, 2, 3 and 4 mark which stored value lands
// where.
class FakeWindow : public RememberedWindow {
public:
    QString className() const override { return "TFormMain"; }
    int left() const override { return l; }
    int top() const override { return t; }
    int outerWidth() const override { return w; }
    int outerHeight() const override { return h; }
    void setLeft(int value) override { l = value; }
    void setTop(int value) override { t = value; }
    void setOuterWidth(int value) override { w = value; }
    void setOuterHeight(int value) override { h = value; }
    int l = 1, t = 2, w = 3, h = 4;
};

QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class EngineOptionsTest : public ::testing::Test {
protected:
    // The sub folder does not exist, so the first write must create it.
    QString path() const { return folder.filePath("sub/Lexiweave.ini"); }
    QTemporaryDir folder;
    RecordedMessages messages;
};

} // namespace

TEST_F(EngineOptionsTest, missingFile_givesDefaultsAndIsCreatedByTheFirstWrite) {
    TEngineOptions options(path(), &messages);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(options.readInt("content-width", 200), 200);
    EXPECT_EQ(options.readString("folder-docs", "/docs/"), "/docs/");
    EXPECT_FALSE(QFile::exists(path()));

    // saveInt takes a double and rounds halves to even: 200.5 becomes 200, and 201.5 later becomes
    // 202.
    options.saveInt("content-width", 200.5);
    options.saveString("folder-docs", "/home/a b/");
    EXPECT_EQ(readFile(path()), "[COMMON]\ncontent-width=200\nfolder-docs=/home/a b/\n");
    // A second object reading the same file sees the value, and it is given no message sink at
    // all.
    EXPECT_EQ(TEngineOptions(path(), nullptr).readInt("content-width", 0), 200)
        << "each write reaches the file";
    options.saveInt("content-width", 201.5);
    EXPECT_EQ(options.readInt("content-width", 0), 202);
}

TEST_F(EngineOptionsTest, unreadableNumber_countsAsMissing) {
    writeFile(folder.filePath("a.ini"), "[COMMON]\ncontent-width=wide\n");
    TEngineOptions options(folder.filePath("a.ini"), nullptr);
    EXPECT_EQ(options.readInt("content-width", 200), 200);
}

TEST_F(EngineOptionsTest, saveForm_writesTheWindowSectionWithItsSpellings) {
    TEngineOptions options(path(), nullptr);
    FakeWindow window;
    options.saveForm(window, true, true);
    // The section is the class name in capitals, and the width key is spelled widht.
    EXPECT_EQ(readFile(path()), "[TFORMMAIN]\nexists=1\nleft=1\ntop=2\nwidht=3\nheight=4\n");

    FakeWindow restored;
    restored.l = restored.t = restored.w = restored.h = 0;
    options.loadForm(restored, true, true);
    EXPECT_EQ(restored.l, 1);
    EXPECT_EQ(restored.t, 2);
    EXPECT_EQ(restored.w, 3);
    EXPECT_EQ(restored.h, 4);
}

TEST_F(EngineOptionsTest, loadForm_appliesNothingUnlessExistsIsSetAndIgnoresWidth) {
    struct Case {
        const char* text;
        int left, width, height;
    };
    // Each case gives the expected left, width and height. The values 50 and 500 are the defaults
    // that loadForm uses when exists is 1 but a key is missing. The constructed window's own 1, 3
    // and 4 remain when nothing is applied.
    const Case cases[] = {
        {"[TFORMMAIN]\nleft=9\nwidht=9\nheight=9\n", 1, 3, 4},             // exists missing
        {"[TFORMMAIN]\nexists=0\nleft=9\nwidht=9\nheight=9\n", 1, 3, 4},   // exists false
        {"[TFORMMAIN]\nexists=1\nleft=9\nwidth=9\nheight=9\n", 9, 500, 9}, // "width" is not the key
        {"[tformmain]\nEXISTS=1\n", 50, 500, 500},                         // defaults; names ignore case
    };
    for (const Case& c : cases) {
        writeFile(folder.filePath("w.ini"), c.text);
        FakeWindow window;
        TEngineOptions(folder.filePath("w.ini"), nullptr).loadForm(window, true, true);
        EXPECT_EQ(window.l, c.left) << c.text;
        EXPECT_EQ(window.w, c.width) << c.text;
        EXPECT_EQ(window.h, c.height) << c.text;
    }
}

TEST_F(EngineOptionsTest, unusableFile_showsTheMessageAndKeepsDefaults) {
    writeFile(folder.filePath("blocker"), "a file where a folder should be");
    // A path below a regular file can never be created.
    const QString unusable = folder.filePath("blocker/Lexiweave.ini");
    TEngineOptions options(unusable, &messages);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts.first(),
              "Can not create options file: " + unusable + ", Need permissions for read and write files.");
    // After the failed create, a save does not take effect: the read still gives the default.
    options.saveInt("content-width", 300);
    EXPECT_EQ(options.readInt("content-width", 200), 200);
}
