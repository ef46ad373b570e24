// What the session announces: the current item, the tree and the languages, each once per real
// change, and nothing for a change that did not happen.

#include "content_fixture.h"
#include "project/document_properties.h"
#include "small_disk.h"

#include <functional>

namespace {

// Counts each announcement of the session and remembers what the editors showed at the last
// current-item announcement.
class SessionAnnouncementsTest : public ContentFixture {
protected:
    // The connections use listener as context, so they end when it is destroyed; shownTitle
    // records the source title at the moment of each current-item announcement, which shows
    // whether the editors were filled before it.
    void SetUp() override {
        open(newProjectFile());
        QObject::connect(session.get(), &ContentSession::currentItemChanged, &listener, [this] {
            ++current;
            shownTitle = sourceTitle.text();
        });
        QObject::connect(session.get(), &ContentSession::treeChanged, &listener, [this] { ++tree; });
        QObject::connect(session.get(), &ContentSession::languagesChanged, &listener,
                         [this] { ++languages; });
    }
    // Zeroing all three counters lets each step count only the announcements it causes.
    void reset() { current = tree = languages = 0; }

    int current = 0;
    int tree = 0;
    int languages = 0;
    QString shownTitle;
    // Goes before the session does, and the connections with it.
    QObject listener;
};

TEST_F(SessionAnnouncementsTest, selectingAnItemAnnouncesItOnceWithTheEditorsFilled) {
    select(3);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(shownTitle, QStringLiteral("Document-1")) << "announced before the editors were filled";
    EXPECT_EQ(session->currentItem(), find(3));

    select(3);
    EXPECT_EQ(current, 1) << "the item shown already is no change";
    EXPECT_EQ(tree + languages, 0);
}

// A new translation language reloads the current item and reads the translated marks again, giving
// one announcement of each kind; choosing the same language again announces nothing.
TEST_F(SessionAnnouncementsTest, anotherTranslationLanguageReloadsAndIsAnnouncedOnce) {
    select(3);
    reset();
    session->setIdLanguageTranslate(german);
    EXPECT_EQ(languages, 1);
    EXPECT_EQ(current, 1) << "the item is loaded again with the new language";
    EXPECT_EQ(tree, 1) << "the translated marks are read for the new language";

    reset();
    session->setIdLanguageTranslate(german);
    EXPECT_EQ(current + tree + languages, 0);
}

// Adding and deleting announce only the languages; the refused id 99999 announces nothing.
TEST_F(SessionAnnouncementsTest, addingAndDeletingALanguageAnnounceTheLanguages) {
    ASSERT_TRUE(session->addProjectLanguage(german));
    EXPECT_EQ(languages, 1);
    EXPECT_FALSE(session->addProjectLanguage(99999));
    EXPECT_EQ(languages, 1) << "a refused language changes nothing";
    ASSERT_TRUE(session->deleteProjectLanguage(german));
    EXPECT_EQ(languages, 2);
    EXPECT_EQ(current + tree, 0);
}

// The cases run in order on one tree, each starting from the result of the previous one; every
// command keeps the same item shown, so only the tree is announced.
TEST_F(SessionAnnouncementsTest, eachTreeCommandAnnouncesTheTreeOnce) {
    const struct {
        const char* name;
        int pick;
        std::function<bool()> command;
    } cases[] = {
        {"insert", 1, [this] { return session->commands().insertItem() != nullptr; }},
        {"down", 1, [this] { return session->commands().moveDown(); }},
        {"up", 1, [this] { return session->commands().moveUp(); }},
        {"left", 3, [this] { return session->commands().moveLeft(); }},
        {"right", 3, [this] { return session->commands().moveRight(); }},
        {"drop", 4, [this] { return session->commands().dropItem(find(4), find(1), -1); }},
    };
    for (const auto& c : cases) {
        select(c.pick);
        reset();
        ASSERT_TRUE(c.command()) << c.name;
        EXPECT_EQ(tree, 1) << c.name;
        EXPECT_EQ(current, 0) << c.name << ": the editors still show the same item";
    }
    // A move that cannot happen changes nothing and says nothing.
    select(1);
    reset();
    // The test expects moveUp to fail here, and a failed command announces neither the tree nor
    // the current item.
    ASSERT_FALSE(session->commands().moveUp());
    EXPECT_EQ(tree + current, 0);
}

// Deleting the shown item announces the tree once and the current item once, now null, and the
// statistics fall back to "...".
TEST_F(SessionAnnouncementsTest, deletingTheCurrentItemAnnouncesThatNoneIsShown) {
    select(3);
    reset();
    ASSERT_TRUE(session->commands().deleteSelectedItem());
    EXPECT_EQ(tree, 1);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(session->currentItem(), nullptr);
    EXPECT_EQ(session->values().GetSelectionStatistics(), QStringLiteral("..."));
}

// Closing announces all three kinds once, and reopening announces them again, with Group-1 already
// in the editors at the current-item announcement.
TEST_F(SessionAnnouncementsTest, closeAndOpenAnnounceEverything) {
    select(3);
    reset();
    session->closeDocument();
    EXPECT_EQ(current, 1);
    EXPECT_EQ(tree, 1);
    EXPECT_EQ(languages, 1);
    EXPECT_EQ(session->currentItem(), nullptr);

    reset();
    open(currentFile);
    EXPECT_EQ(current, 1) << "the first item is shown";
    EXPECT_EQ(shownTitle, QStringLiteral("Group-1"));
    EXPECT_EQ(tree, 1);
    EXPECT_EQ(languages, 1);
}

// The modified flag: each change announced once, cleared by open and by a save, kept by a save
// that fails.
class ModifiedFlagTest : public ContentFixture {
protected:
    // Called only after open, so the announcements of opening the project are not recorded.
    void listen() {
        QObject::connect(session.get(), &ContentSession::modifiedChanged, &listener,
                         [this](bool value) { announced << value; });
    }
    QList<bool> announced;
    QObject listener;
};

// The source save and the explicit setProjectModified(true) give a single true, and the save a
// single false; closing then reopening clears the flag with one more false, and the caption saved
// earlier is read back from the file.
TEST_F(ModifiedFlagTest, eachChangeIsAnnouncedOnceAndASaveClearsIt) {
    open(newProjectFile());
    listen();
    EXPECT_FALSE(session->isModifedProject());
    select(3);
    sourceTitle.setText(QStringLiteral("Edited"));
    session->saveCurrentItem(true, false);
    session->setProjectModified(true);
    EXPECT_TRUE(session->isModifedProject());
    ASSERT_TRUE(session->saveDocument());
    EXPECT_FALSE(session->isModifedProject());
    EXPECT_EQ(announced, (QList<bool>{true, false}));

    session->setProjectModified(true);
    session->closeDocument();
    open(currentFile);
    EXPECT_FALSE(session->isModifedProject());
    EXPECT_EQ(announced, (QList<bool>{true, false, true, false}));
    EXPECT_EQ(find(3)->caption(), QStringLiteral("Edited"));
}

// The test is skipped where the small disk cannot be mounted; the filler is written until a write
// fails, so the save fails with the "Can not save changes!" message and the flag stays set, with
// no false announced.
TEST_F(ModifiedFlagTest, aSaveOnAFullDiskKeepsTheProjectModified) {
    SmallDisk disk(512);
    if (!disk.mounted())
        GTEST_SKIP() << SmallDisk::skipMessage;
    TDocumentProperties properties;
    properties.setDefaultLanguageID(english);
    properties.setFilename(disk.filePath(QStringLiteral("p.lwdoc")));
    ASSERT_TRUE(ProjectFile(&messages).createDocument(properties));
    open(properties.Filename());
    listen();
    session->setProjectModified(true);
    QFile filler(disk.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'f')) > 0) {
    }
    filler.close();

    EXPECT_FALSE(session->saveDocument());
    EXPECT_TRUE(messages.messages.last().startsWith(QStringLiteral("Can not save changes!")));
    EXPECT_TRUE(session->isModifedProject());
    EXPECT_EQ(announced, QList<bool>{true});
}

} // namespace
