// The editing commands of the table of contents: rows written, tree order, what the file shows
// after reopening, and the modified flag.

#include "content_fixture.h"

#include <functional>

namespace {

// A new project: Group-1 (1) with Document-1 (3), Group-2 (2) with Document-2 (4), the folder with
// PROJECT_TITLE (5) to PROJECT_URL (8). Opened with Group-1 selected.
class TreeCommandsTest : public ContentFixture {
protected:
    // Tests the editing commands of the table of contents through the session's TTreeCommands:
    // insert, delete, moves in four directions and drag-and-drop. Each test checks the written
    // content rows through row() and rows(), the tree order through roots() and toc(), the
    // modified flag, and, after saveAndReopen, how the file rebuilds the tree. pick() only sets
    // the selection, while select() also loads the item into the editors. DropTest runs a table of
    // allowed and refused drops. One test makes the last write of each command fail through
    // triggers and checks that nothing changes or is announced; the last checks when counts are
    // announced.
    void SetUp() override { open(newProjectFile()); }
    TTreeCommands& commands() { return session->commands(); }
    // Gives one content row as "title|sortPosition|idOwner|idType", e.g. "Group-1|1|0|0" for the
    // first group.
    QStringList row(int id) {
        return rows(
            QStringLiteral("SELECT title, sortPosition, idOwner, idType FROM content WHERE id = %1").arg(id));
    }
    // Captions of the top-level items in tree order, the variables folder included.
    QStringList roots() {
        QStringList captions;
        for (int i = 0; i < session->tree().rootCount(); ++i)
            captions << session->tree().rootItem(i)->caption();
        return captions;
    }
    // Picks an item in the tree as the user's click would, without loading it.
    void pick(int tag) { session->tree().select(find(tag)); }
};

TEST_F(TreeCommandsTest, insertBesideASelectedRootItem) {
    // Group-1 is selected at open, so the new item becomes a root item.
    TreeItem* item = commands().insertItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TREE_SOUND(session->tree());
    // The new row takes id 9, after the eight existing rows, with owner 0 (root level) and type 0
    // (a topic).
    EXPECT_EQ(row(9), QStringList{"Untitled-4|4|0|0"});
    // In memory the new item sits right after the selected one.
    EXPECT_EQ(roots(), (QStringList{"Group-1", "Untitled-4", "Group-2", "[Project variables]"}));
    // The selection and the editors stay on Group-1 rather than moving to the new item.
    EXPECT_EQ(session->tree().selected(), find(1));
    EXPECT_EQ(sourceTitle.text(), QStringLiteral("Group-1"));
    EXPECT_TRUE(session->isModifedProject());
    saveAndReopen();
    // After reopening, roots are ordered by sortPosition, and the stored 4 puts the new item after
    // Group-2, not where it appeared before saving.
    EXPECT_EQ(roots(), (QStringList{"Group-1", "Group-2", "Untitled-4", "[Project variables]"}));
}

TEST_F(TreeCommandsTest, insertBesideASelectedChild) {
    pick(3);
    commands().insertItem();
    EXPECT_TREE_SOUND(session->tree());
    // Inserted beside Document-1, the new row gets owner 1 and becomes Group-1's second child.
    EXPECT_EQ(row(9), QStringList{"Untitled-4|4|1|0"});
    EXPECT_EQ(toc().mid(0, 3), (QStringList{"Group-1 #1", "  Document-1 #3", "  Untitled-4 #9"}));
}

TEST_F(TreeCommandsTest, insertWithAVariableSelectedMakesARootItemNotAnOrphan) {
    pick(5);
    commands().insertItem();
    // With a variable selected, the new topic is written as a root item (owner 0) instead of as a
    // child of the folder or an orphan.
    EXPECT_EQ(row(9), QStringList{"Untitled-4|4|0|0"});
    EXPECT_EQ(roots(), (QStringList{"Group-1", "Group-2", "Untitled-4", "[Project variables]"}));
    saveAndReopen();
    EXPECT_EQ(roots(), (QStringList{"Group-1", "Group-2", "Untitled-4", "[Project variables]"}));
}

TEST_F(ContentFixture, insertWithTheFolderSelectedGoesBeforeUnsorted) {
    // A and B are root topics, Lost points to owner 9, which does not exist, and V is a variable.
    open(handMadeFile(
        {QStringLiteral("INSERT INTO content (id, title, value, sortPosition) VALUES (1, \"A\", \"\", 1)"),
         QStringLiteral("INSERT INTO content (id, title, value, sortPosition) VALUES (2, \"B\", \"\", 2)"),
         QStringLiteral("INSERT INTO content (id, title, value, idOwner) VALUES (3, \"Lost\", \"\", 9)"),
         QStringLiteral("INSERT INTO content (id, title, value, idOwner, idType) VALUES (4, \"V\", "
                        "\"\", -1, 1)")}));
    // Selecting the folder puts the new topic after the last topic, still ahead of the [Unsorted]
    // group, which holds Lost.
    select(idVariablesFolder);
    session->commands().insertItem();
    EXPECT_TREE_SOUND(session->tree());
    EXPECT_EQ(toc(), (QStringList{"A #1", "B #2", "Untitled-5 #5", "[Unsorted]", "  Lost #3",
                                  "[Project variables]", "  V #4"}));
}

TEST_F(ContentFixture, insertIntoAnEmptyTreeStaysAtPositionZero) {
    open(handMadeFile(
        {QStringLiteral("INSERT INTO content (id, title, value, idOwner, idType) VALUES (1, \"V\", "
                        "\"\", -1, 1)")}));
    // Deleting the folder, the only root item, leaves an empty tree to insert into.
    ASSERT_TRUE(session->commands().deleteSelectedItem()); // the folder, the only root item
    ASSERT_EQ(session->tree().rootCount(), 0);
    ASSERT_NE(session->commands().insertItem(), nullptr);
    EXPECT_TREE_SOUND(session->tree());
    // The first topic in an empty tree gets id 2, after the variable's row.
    EXPECT_EQ(toc(), QStringList{"Untitled-1 #2"});
}

TEST_F(ContentFixture, commandsWithoutAProjectDoNothing) {
    // With no project opened every command refuses, returning null or false, and the modified flag
    // stays off.
    EXPECT_EQ(session->commands().insertItem(), nullptr);
    EXPECT_FALSE(session->commands().deleteSelectedItem());
    EXPECT_FALSE(session->commands().moveUp());
    EXPECT_FALSE(session->commands().moveRight());
    EXPECT_FALSE(session->addProjectLanguage(german));
    EXPECT_FALSE(session->isModifedProject());
}

TEST_F(TreeCommandsTest, deleteRemovesChildrenWithTranslationsAndLeavesGrandchildrenOrphaned) {
    session->database().connection().execute(QStringLiteral(
        "INSERT INTO translates (idLanguage, idOwner, title, value) VALUES (260, 1, \"a\", \"b\"), "
        "(260, 2, \"a\", \"b\"), (260, 3, \"a\", \"b\"), (260, 4, \"a\", \"b\")"));
    pick(2);
    // Only Group-2's row changes owner; Document-2 keeps owner 2 and becomes a grandchild of
    // Group-1.
    ASSERT_TRUE(commands().moveRight()); // Group-2 with Document-2 below Group-1
    pick(1);
    // The confirmation text is built from the caption alone and warns that there is no undo.
    EXPECT_EQ(TTreeCommands::deleteQuestion(find(1)->caption()),
              QStringLiteral("Do you really want to delete: Group-1? (No undo)"));
    // Cleared so the following check proves that the delete itself sets the flag.
    session->setProjectModified(false);
    ASSERT_TRUE(commands().deleteSelectedItem());
    EXPECT_TREE_SOUND(session->tree());
    EXPECT_TRUE(session->isModifedProject());
    // The delete removes Group-1 and its direct children, Group-2 and Document-1; Document-2 (id
    // 4), a grandchild, keeps its row.
    EXPECT_EQ(rows(QStringLiteral("SELECT id FROM content WHERE idType = 0 ORDER BY id")), QStringList{"4"});
    // Translations of the removed rows go with them; only the one owned by row 4 remains.
    EXPECT_EQ(rows(QStringLiteral("SELECT idOwner FROM translates")), QStringList{"4"});
    // In memory the whole subtree is gone, Document-2 included.
    EXPECT_EQ(roots(), QStringList{"[Project variables]"});
    saveAndReopen();
    // On reopening, Document-2's owner no longer exists, so it appears under [Unsorted].
    EXPECT_EQ(toc().mid(0, 3), (QStringList{"[Unsorted]", "  Document-2 #4", "[Project variables]"}));
}

TEST_F(TreeCommandsTest, deletingTheCurrentItemDropsItsPendingEdits) {
    session->setIdLanguageTranslate(german);
    select(3);
    sourceValue.setText(QStringLiteral("pending"));
    translateTitle.setText(QStringLiteral("pending"));
    translateValue.setText(QStringLiteral("pending"));
    ASSERT_TRUE(commands().deleteSelectedItem());
    // The editor state is cleared: no current database id and no edited node.
    EXPECT_EQ(session->values().CurrentIDDB(), 0);
    EXPECT_EQ(session->values().edNode(), nullptr);
    EXPECT_EQ(sourceValue.text(), QString());
    // Selecting another item must not write the deleted item's pending text; no translation row
    // for id 3 is created by the save.
    select(1);
    ASSERT_TRUE(session->saveDocument());
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM translates")), QStringList{"0"});
    EXPECT_EQ(sourceTitle.text(), QStringLiteral("Group-1"));
}

TEST_F(TreeCommandsTest, deletingAnItemAboveTheCurrentOneDropsItToo) {
    select(3);
    sourceValue.setText(QStringLiteral("pending"));
    pick(1);
    // Group-1 is only picked, but Document-1, loaded in the editors, sits below it, so deleting it
    // clears the editors as well.
    ASSERT_TRUE(commands().deleteSelectedItem());
    EXPECT_EQ(session->values().CurrentIDDB(), 0);
    EXPECT_EQ(session->values().edNode(), nullptr);
    EXPECT_TREE_SOUND(session->tree());
}

TEST_F(TreeCommandsTest, moveUpOnTheFirstAndDownOnTheLastChangeNothing) {
    const QStringList before = rows(QStringLiteral("SELECT id, sortPosition FROM content ORDER BY id"));
    // Group-1 is the first root, selected at open, and PROJECT_URL (8) is the last variable; both
    // moves refuse and write nothing.
    EXPECT_FALSE(commands().moveUp());
    pick(8);
    EXPECT_FALSE(commands().moveDown());
    EXPECT_EQ(rows(QStringLiteral("SELECT id, sortPosition FROM content ORDER BY id")), before);
    EXPECT_FALSE(session->isModifedProject());
}

TEST_F(TreeCommandsTest, downThenUpStoresTheIndexesAsPositions) {
    // Group-1 swaps with Group-2 and the selection moves with it.
    ASSERT_TRUE(commands().moveDown());
    EXPECT_EQ(roots(), (QStringList{"Group-2", "Group-1", "[Project variables]"}));
    EXPECT_TREE_SOUND(session->tree());
    ASSERT_TRUE(commands().moveUp());
    EXPECT_EQ(roots(), (QStringList{"Group-1", "Group-2", "[Project variables]"}));
    // Positions are rewritten as the items' indexes among the roots, 0 and 1, not the 1 and 2
    // Group-1 and Group-2 held before.
    EXPECT_EQ(rows(QStringLiteral("SELECT id, sortPosition FROM content WHERE idOwner = 0 ORDER BY id")),
              (QStringList{"1|0", "2|1"}));
    EXPECT_EQ(session->tree().selected(), find(1));
    EXPECT_TRUE(session->isModifedProject());
    saveAndReopen();
    EXPECT_EQ(roots(), (QStringList{"Group-1", "Group-2", "[Project variables]"}));
}

TEST_F(TreeCommandsTest, moveLeftMakesAChildARootItem) {
    // Group-1 is already at the root level, so it can not move further left.
    EXPECT_FALSE(commands().moveLeft());
    pick(3);
    ASSERT_TRUE(commands().moveLeft());
    EXPECT_TREE_SOUND(session->tree());
    EXPECT_EQ(roots(), (QStringList{"Group-1", "Group-2", "Document-1", "[Project variables]"}));
    // Document-1 becomes the third root item; its stored position 2 is that index, so reopening
    // keeps it after Group-2.
    EXPECT_EQ(row(3), QStringList{"Document-1|2|0|0"});
    EXPECT_TRUE(session->isModifedProject());
    saveAndReopen();
    EXPECT_EQ(roots(), (QStringList{"Group-1", "Group-2", "Document-1", "[Project variables]"}));
}

TEST_F(TreeCommandsTest, moveRightRefusesTheFirstItemAndTheFolderAbove) {
    // Group-1, selected at open, is the first root and has no item above it to become its parent.
    EXPECT_FALSE(commands().moveRight());
    pick(idVariablesFolder);
    // The folder itself can not move right.
    EXPECT_FALSE(commands().moveRight());
    pick(1);
    // Cleared so the check below proves the refused move leaves the flag alone.
    session->setProjectModified(false);
    EXPECT_FALSE(commands().moveRight());
    EXPECT_EQ(row(1), QStringList{"Group-1|1|0|0"});
    EXPECT_FALSE(session->isModifedProject());
    EXPECT_TREE_SOUND(session->tree());
}

TEST_F(TreeCommandsTest, moveRightCarriesChildrenThatAreOrphanedAfterReopening) {
    pick(2);
    // Group-2 moves under Group-1 and carries Document-2 along in the tree.
    ASSERT_TRUE(commands().moveRight());
    EXPECT_TREE_SOUND(session->tree());
    EXPECT_EQ(toc().mid(0, 5), (QStringList{"Group-1 #1", "  Document-1 #3", "  Group-2 #2",
                                            "    Document-2 #4", "[Project variables]"}));
    // Only Group-2's row is rewritten: owner 1, position 1; Document-2's row keeps owner 2.
    EXPECT_EQ(row(2), QStringList{"Group-2|1|1|0"});
    saveAndReopen();
    // After reopening, Document-2 is listed under [Unsorted] instead of under Group-2.
    EXPECT_EQ(toc().mid(0, 6), (QStringList{"Group-1 #1", "  Document-1 #3", "  Group-2 #2", "[Unsorted]",
                                            "  Document-2 #4", "[Project variables]"}));
}

// A drop names the new parent (0: the root level) and the row before which the item goes,
// counted before it leaves its old place (-1: the end of the contents there).
struct DropCase {
    // Used as the suffix of the generated test name.
    const char* name;
    // Tag of the item being dragged.
    int source;
    // Tag of the new parent; 0 becomes a null parent, meaning the root level.
    int parent;
    int row;
    const char* contents; // the tree's topics after the drop, "|" between lines; empty: refused
};

// Each case starts from the new project TreeCommandsTest opens, with Group-1 selected.
class DropTest : public TreeCommandsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, movesWhereTheRuleAllows_andTheOrderHoldsAtReopen) {
    const DropCase& c = GetParam();
    const QString allRows = QStringLiteral("SELECT id, idOwner, sortPosition FROM content ORDER BY id");
    const QStringList rowsBefore = rows(allRows);
    const QStringList tocBefore = toc();
    // A parent tag of 0 means no parent, which dropItem takes as the root level.
    TreeItem* parent = c.parent ? find(c.parent) : nullptr;
    // An empty contents string marks a drop that must be refused.
    const bool allowed = *c.contents != 0;
    EXPECT_EQ(commands().dropItem(find(c.source), parent, c.row), allowed);
    EXPECT_TREE_SOUND(session->tree());
    // The modified flag goes on only when the drop is carried out.
    EXPECT_EQ(session->isModifedProject(), allowed);
    // A refused drop leaves both the tree and every content row exactly as before.
    if (!allowed) {
        EXPECT_EQ(toc(), tocBefore);
        EXPECT_EQ(rows(allRows), rowsBefore);
        return;
    }
    const QStringList expected = QString::fromUtf8(c.contents).split(QLatin1Char('|'));
    // Only the leading lines are compared, so cases need not list the variables folder.
    EXPECT_EQ(toc().mid(0, expected.size()), expected);
    // Dropping into an item expands it so the moved item is visible.
    if (parent) {
        EXPECT_TRUE(parent->isExpanded());
    }
    saveAndReopen();
    EXPECT_EQ(toc().mid(0, expected.size()), expected);
}

// Rows count before the dragged item leaves: at the root level Group-1 is 0, Group-2 1 and the
// folder 2, so "rootDownAmongRoots" (row 2) lands Group-1 just before the folder, while rows 1 and
// 2 for Group-2 leave it where it was and are refused. Row 3 would follow the folder, and row 2
// under Group-1, which has one child, is past its end; both are refused. Drops into the folder,
// into a child, into the item itself, and of a variable or the folder are refused.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropTest,
    ::testing::Values(
        DropCase{"childIntoRootDocument", 4, 1, -1,
                 "Group-1 #1|  Document-1 #3|  Document-2 #4|Group-2 #2|[Project variables]"},
        DropCase{"childBeforeAChild", 4, 1, 0, "Group-1 #1|  Document-2 #4|  Document-1 #3|Group-2 #2"},
        DropCase{"childAfterAChild", 4, 1, 1, "Group-1 #1|  Document-1 #3|  Document-2 #4|Group-2 #2"},
        DropCase{"rootBeforeTheFirstRoot", 2, 0, 0, "Group-2 #2|  Document-2 #4|Group-1 #1|  Document-1 #3"},
        DropCase{"rootDownAmongRoots", 1, 0, 2, "Group-2 #2|  Document-2 #4|Group-1 #1|  Document-1 #3"},
        DropCase{"childBetweenRoots", 3, 0, 1, "Group-1 #1|Document-1 #3|Group-2 #2"},
        DropCase{"childToTheEndOfTheContents", 3, 0, -1,
                 "Group-1 #1|Group-2 #2|  Document-2 #4|Document-1 #3|[Project variables]"},
        DropCase{"childJustBeforeTheFolder", 3, 0, 2, "Group-1 #1|Group-2 #2|  Document-2 #4|Document-1 #3"},
        DropCase{"afterTheFolder", 3, 0, 3, ""}, DropCase{"intoTheFolder", 3, idVariablesFolder, -1, ""},
        DropCase{"intoAChild", 4, 3, -1, ""}, DropCase{"aVariable", 5, 1, -1, ""},
        DropCase{"theFolder", idVariablesFolder, 0, 0, ""}, DropCase{"intoItself", 1, 1, -1, ""},
        DropCase{"justBeforeItself", 2, 0, 1, ""}, DropCase{"justAfterItself", 2, 0, 2, ""},
        DropCase{"beyondTheChildren", 4, 1, 2, ""}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(ContentFixture, dropKeepsTopicsBeforeUnsorted_andRescuesAnOrphan) {
    open(handMadeFile(
        {QStringLiteral("INSERT INTO content (id, title, value, sortPosition) VALUES (1, \"A\", \"\", 1)"),
         QStringLiteral("INSERT INTO content (id, title, value, sortPosition) VALUES (2, \"B\", \"\", 2)"),
         QStringLiteral("INSERT INTO content (id, title, value, idOwner) VALUES (3, \"Lost\", \"\", 9)")}));
    TTreeCommands& commands = session->commands();
    // Roots are A (0), B (1), [Unsorted] (2) and the folder (3), so row 3 would follow [Unsorted].
    EXPECT_FALSE(commands.dropItem(find(1), nullptr, 3));  // after "[Unsorted]"
    EXPECT_FALSE(commands.dropItem(find(1), find(0), -1)); // into "[Unsorted]"
    // Row -1 at the root level puts A at the end of the topics, still ahead of [Unsorted].
    ASSERT_TRUE(commands.dropItem(find(1), nullptr, -1));
    EXPECT_EQ(toc().mid(0, 5),
              (QStringList{"B #2", "A #1", "[Unsorted]", "  Lost #3", "[Project variables]"}));
    // Giving Lost a real parent stores an owner that exists, so after reopening it stays under B
    // and the [Unsorted] group is no longer shown.
    ASSERT_TRUE(commands.dropItem(find(3), find(2), -1));
    EXPECT_TREE_SOUND(session->tree());
    saveAndReopen();
    EXPECT_EQ(toc().mid(0, 4), (QStringList{"B #2", "  Lost #3", "A #1", "[Project variables]"}));
}

} // namespace

namespace {

// A command whose write fails changes neither the tree nor the file, and is reported as an error.
TEST_F(TreeCommandsTest, failingWriteLeavesTreeAndFileAsTheyWere) {
    // Gives Document-1 a translation so the delete has a translation row to remove.
    session->database().connection().execute(QStringLiteral(
        "INSERT INTO translates (idLanguage, idOwner, title, value) VALUES (260, 3, 'a', 'b')"));
    // Every content write may start; the last statement of each command is refused, so a command
    // that left its first statements standing would show in the rows.
    for (const char* trigger :
         {"CREATE TRIGGER noInsert AFTER INSERT ON content BEGIN SELECT RAISE(ABORT, 'disk full'); END",
          "CREATE TRIGGER noTranslationDelete BEFORE DELETE ON translates BEGIN SELECT RAISE(ABORT, "
          "'disk full'); END",
          "CREATE TRIGGER noRenumber BEFORE UPDATE OF sortPosition ON content BEGIN SELECT RAISE(ABORT, "
          "'disk full'); END"})
        session->database().connection().execute(QString::fromUtf8(trigger));
    const QStringList tocBefore = toc();
    // The zeros pad the translates rows to content's column count, which UNION ALL needs, so one
    // snapshot covers both tables.
    const QString allRows = QStringLiteral("SELECT * FROM content UNION ALL SELECT id, idLanguage, idOwner, "
                                           "idType, title, value, keywords, 0, 0, 0, 0 FROM translates");
    const QStringList rowsBefore = rows(allRows);
    int announced = 0;
    // The listener is the context of the connections, so they last only as long as it does.
    QObject listener;
    for (auto announcement : {&ContentSession::treeChanged, &ContentSession::currentItemChanged,
                              &ContentSession::statisticsChanged})
        QObject::connect(session.get(), announcement, &listener, [&announced] { ++announced; });

    // Each command picks an item it can act on: up and right from Group-2, left from Document-1,
    // and the drop moves Document-2 into Group-1.
    const struct {
        const char* name;
        int pick;
        std::function<void()> command;
    } commandCases[] = {
        {"insert", 1, [this] { commands().insertItem(); }},
        {"delete", 1, [this] { commands().deleteSelectedItem(); }},
        {"down", 1, [this] { commands().moveDown(); }},
        {"up", 2, [this] { commands().moveUp(); }},
        {"left", 3, [this] { commands().moveLeft(); }},
        {"right", 2, [this] { commands().moveRight(); }},
        {"drop", 4, [this] { commands().dropItem(find(4), find(1), -1); }},
    };
    for (const auto& c : commandCases) {
        pick(c.pick);
        // Every command must throw the trigger's DatabaseError; returning normally counts as a
        // failure.
        try {
            c.command();
            ADD_FAILURE() << c.name << " reported no error";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("disk full")) << c.name;
        }
        // Each failing command leaves both the tree and every row as before, so a later case
        // starts from the same state.
        EXPECT_EQ(toc(), tocBefore) << c.name;
        EXPECT_EQ(rows(allRows), rowsBefore) << c.name;
        EXPECT_TREE_SOUND(session->tree());
    }
    // No command set the modified flag or emitted any of the three signals.
    EXPECT_FALSE(session->isModifedProject());
    EXPECT_EQ(announced, 0) << "a command that changed nothing announced a change";
}

} // namespace

TEST_F(TreeCommandsTest, countsAreAnnouncedAfterInsertDeleteALanguageChangeAndClose) {
    QStringList announced;
    QObject::connect(session.get(), &ContentSession::statisticsChanged, [this, &announced] {
        // Records the status text at each announcement, or "closed" once the session reports no
        // open document.
        announced << (session->isDocumentOpened() ? session->statusBarText() : QStringLiteral("closed"));
    });
    const QString before = session->statusBarText();

    TreeItem* item = commands().insertItem();
    ASSERT_NE(item, nullptr);
    // Inserting announces the counts exactly once.
    ASSERT_EQ(announced.size(), 1);
    EXPECT_NE(announced.last(), before) << "the new topic is counted";

    // The new item is picked by its tag so the delete removes exactly it.
    pick(item->tag());
    ASSERT_TRUE(commands().deleteSelectedItem());
    ASSERT_EQ(announced.size(), 2);
    // After deleting it the count text is back to what it was before the insert.
    EXPECT_EQ(announced.last(), before);

    session->setIdLanguageTranslate(german);
    // Choosing a translation language also announces, and the text then includes German.
    ASSERT_EQ(announced.size(), 3);
    EXPECT_TRUE(announced.last().contains(QStringLiteral("German: "))) << announced.last().toStdString();

    session->closeDocument();
    // Closing announces once more, with no document open.
    EXPECT_EQ(announced.last(), QStringLiteral("closed"));
}
