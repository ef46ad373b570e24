#pragma once
// Shared set-up of the content tests: projects made by the code in a temporary folder, a session
// over editors the test can look into, and readers of the rows in a file.

#include "content/content_session.h"
#include "settings/message_sink.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& list, std::ostream* out);

class RecordingMessages : public MessageSink {
public:
    void showMessage(const QString& text) override { messages << text; }
    QStringList messages;
};

// The English source language of the projects made here.
constexpr int english = 220;
constexpr int french = 240;
constexpr int german = 260;

class ContentFixture : public ::testing::Test {
protected:
    ContentFixture();

    // A new project as "New" writes it, with "Group-1", "Group-2", their documents and the four
    // variables.
    QString newProjectFile(const QString& name = QStringLiteral("new.lwdoc"));
    // A project with the tables, the option "defLanguage" (English) and the given statements.
    QString handMadeFile(const QStringList& statements, const QString& name = QStringLiteral("hand.lwdoc"));
    // Opens the file in the session; fails the test when it cannot.
    void open(const QString& file);
    // Closes and opens the same file again, as the user would after a save.
    void saveAndReopen();

    // Each row of the statement's result as its values joined by "|".
    QStringList rows(const QString& sql);
    static QStringList fileRows(const QString& file, const QString& sql);
    QStringList toc() const;
    TreeItem* find(int tag);
    // Selects the item with that tag through the session.
    void select(int tag);

    QTemporaryDir folder;
    RecordingMessages messages;
    MemoryEditor<OneLineEditor> sourceTitle;
    MemoryEditor<MultiLineEditor> sourceValue;
    MemoryEditor<OneLineEditor> translateTitle;
    MemoryEditor<MultiLineEditor> translateValue;
    std::unique_ptr<ContentSession> session;
    QString currentFile;
};

// Fails the test when the tree breaks an invariant.
#define EXPECT_TREE_SOUND(tree) EXPECT_EQ((tree).checkTree(), QString())

// "id: 3, owner: 1, type: 0, title: Intro"
inline QString describeItem(const TTreeItemData& data) {
    return QStringLiteral("id: %1, owner: %2, type: %3, title: %4")
        .arg(data.id())
        .arg(data.idOwner())
        .arg(data.idType())
        .arg(data.title());
}
