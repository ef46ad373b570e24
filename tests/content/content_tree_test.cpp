// The headless tree: structure, notifications and the invariants checkTree guards.

#include "content/content_tree.h"
#include "content/toc_text.h"
#include "content_fixture.h"

namespace {

// Writes every notification as one line, so a test can compare the whole sequence.
class RecordingObserver : public ContentTreeObserver {
public:
    // A null item stands for the invisible root level, so a top-level parent is logged as "root"
    // and every row reads as parent:row.
    static QString name(const TreeItem* item) { return item ? item->caption() : QStringLiteral("root"); }
    void itemAboutToBeInserted(TreeItem* parent, int row) override {
        log << QStringLiteral("about to insert %1:%2").arg(name(parent)).arg(row);
    }
    void itemInserted(TreeItem* item) override { log << QStringLiteral("inserted ") + name(item); }
    // The figure in brackets is the move's destinationRow, the row a view model is given as the
    // destination, logged next to toRow, the item's final index, so a test can see where the two
    // differ.
    void itemAboutToBeMoved(const TreeMove& m) override {
        log << QStringLiteral("about to move %1 %2:%3 -> %4:%5 (%6)")
                   .arg(name(m.item), name(m.fromParent))
                   .arg(m.fromRow)
                   .arg(name(m.toParent))
                   .arg(m.toRow)
                   .arg(m.destinationRow);
    }
    void itemMoved(const TreeMove& m) override { log << QStringLiteral("moved ") + name(m.item); }
    void itemAboutToBeRemoved(TreeItem* item) override {
        log << QStringLiteral("about to remove ") + name(item);
    }
    // Only the parent and the former row are passed, because the item is already gone when this is
    // called.
    void itemRemoved(TreeItem* parent, int row) override {
        log << QStringLiteral("removed %1:%2").arg(name(parent)).arg(row);
    }
    void treeAboutToBeReset() override { log << QStringLiteral("about to reset"); }
    void treeReset() override { log << QStringLiteral("reset"); }
    void itemChanged(TreeItem* item) override { log << QStringLiteral("changed ") + name(item); }
    void selectionChanged(TreeItem* item) override { log << QStringLiteral("selected ") + name(item); }
    QStringList log;
};

// The second argument is the owner, here always 0; passing the same id as the tag keeps checkTree
// quiet, and a different id is what it reports as foreign data.
std::unique_ptr<TTreeItemData> dataFor(int id) {
    return std::make_unique<TTreeItemData>(id, 0);
}

// A (B, C), D
class ContentTreeTest : public ::testing::Test {
protected:
    // The observer is attached only after the four appends, so each test's log starts empty and
    // holds just the notifications of that test.
    ContentTreeTest() {
        a = tree.appendItem(nullptr, QStringLiteral("A"), 1, dataFor(1));
        b = tree.appendItem(a, QStringLiteral("B"), 2, dataFor(2));
        c = tree.appendItem(a, QStringLiteral("C"), 3, dataFor(3));
        d = tree.appendItem(nullptr, QStringLiteral("D"), 4, dataFor(4));
        tree.addObserver(&observer);
    }
    // Detaching in the destructor body runs while both members are still alive; the observer,
    // declared later, is destroyed before the tree.
    ~ContentTreeTest() override { tree.removeObserver(&observer); }

    ContentTree tree;
    RecordingObserver observer;
    // The tree owns these items; a pointer stays usable only while its item is in the tree, and
    // removing A frees B and C with it.
    TreeItem* a;
    TreeItem* b;
    TreeItem* c;
    TreeItem* d;
};

// index is counted within the parent (C is 1 under A, D is 1 among the roots), level starts at 1
// for a root, and isAncestorOf is strict, so an item is not its own ancestor.
TEST_F(ContentTreeTest, itemsKnowParentIndexAndLevel) {
    EXPECT_TREE_SOUND(tree);
    EXPECT_EQ(tree.rootCount(), 2);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->parent(), a);
    EXPECT_EQ(c->index(), 1);
    EXPECT_EQ(d->index(), 1);
    EXPECT_EQ(a->level(), 1);
    EXPECT_EQ(c->level(), 2);
    EXPECT_TRUE(a->isAncestorOf(c));
    EXPECT_FALSE(c->isAncestorOf(a));
    EXPECT_FALSE(a->isAncestorOf(a));
    // Each line is indented two spaces per level below the first and ends with "#" and the item's
    // tag.
    EXPECT_EQ(tableOfContentsLines(tree), (QStringList{"A #1", "  B #2", "  C #3", "D #4"}));
}

// Out-of-range rows are clamped: -5 becomes 0, putting X before B, and 99 among two roots becomes
// 2, the end; the about-to-insert notification already carries the clamped row.
TEST_F(ContentTreeTest, insertAtPositionIsClampedAndAnnounced) {
    TreeItem* first = tree.insertItem(a, -5, QStringLiteral("X"), 5, dataFor(5));
    TreeItem* last = tree.insertItem(nullptr, 99, QStringLiteral("Y"), 6, dataFor(6));
    EXPECT_TREE_SOUND(tree);
    EXPECT_EQ(first->index(), 0);
    EXPECT_EQ(b->index(), 1);
    EXPECT_EQ(last->index(), 2);
    EXPECT_EQ(observer.log,
              (QStringList{"about to insert A:0", "inserted X", "about to insert root:2", "inserted Y"}));
}

TEST_F(ContentTreeTest, movesCarryChildrenAndTellTheViewModelsDestination) {
    // Down within one parent: the view model's destination counts the item's old place.
    EXPECT_TRUE(tree.moveItem(a, nullptr, 1));
    EXPECT_TREE_SOUND(tree);
    EXPECT_EQ(tableOfContentsLines(tree), (QStringList{"D #4", "A #1", "  B #2", "  C #3"}));
    // Up within one parent, and into another parent.
    EXPECT_TRUE(tree.moveItem(c, nullptr, 0));
    EXPECT_TRUE(tree.moveItem(a, d, 0));
    EXPECT_TREE_SOUND(tree);
    EXPECT_EQ(tableOfContentsLines(tree), (QStringList{"C #3", "D #4", "  A #1", "    B #2"}));
    // B followed A under D, so its level is D 1, A 2, B 3.
    EXPECT_EQ(b->level(), 3);
    // toRow is always the final index; only the first move, downward within one parent, has a
    // destination one past it (1 becomes 2), while C going from A to root:0 and A going from
    // root:2 into D keep destination equal to toRow.
    EXPECT_EQ(observer.log, (QStringList{"about to move A root:0 -> root:1 (2)", "moved A",
                                         "about to move C A:1 -> root:0 (0)", "moved C",
                                         "about to move A root:2 -> D:0 (0)", "moved A"}));
}

// Both refusals return false before anything is announced, so the log stays empty and the tree is
// unchanged.
TEST_F(ContentTreeTest, moveIntoItselfOrBelowIsRefused) {
    EXPECT_FALSE(tree.moveItem(a, a, 0));
    EXPECT_FALSE(tree.moveItem(a, b, 0));
    EXPECT_TREE_SOUND(tree);
    EXPECT_TRUE(observer.log.isEmpty());
}

// Removing A frees its child B, which was selected; the selection drops to null and is announced
// as "selected root" after the two removal notifications.
TEST_F(ContentTreeTest, removingFreesTheSubtreeAndDropsTheSelection) {
    tree.select(b);
    tree.removeItem(a);
    EXPECT_TREE_SOUND(tree);
    EXPECT_EQ(tree.selected(), nullptr);
    EXPECT_EQ(d->index(), 0);
    EXPECT_EQ(observer.log,
              (QStringList{"selected B", "about to remove A", "removed root:0", "selected root"}));
}

// globalIndex counts the rows a view would show in display order; an item whose parent is
// collapsed gets -1. After expanding A the order is A 0, B 1, C 2, D 3, and moving D to the front
// gives D 0, A 1, B 2, C 3.
TEST_F(ContentTreeTest, globalOrderListsChildrenOfExpandedItemsOnly) {
    EXPECT_EQ(a->globalIndex(), 0);
    EXPECT_EQ(b->globalIndex(), -1);
    EXPECT_EQ(d->globalIndex(), 1);
    a->setExpanded(true);
    EXPECT_TREE_SOUND(tree);
    EXPECT_EQ(b->globalIndex(), 1);
    EXPECT_EQ(c->globalIndex(), 2);
    EXPECT_EQ(d->globalIndex(), 3);
    tree.moveItem(d, nullptr, 0);
    EXPECT_EQ(c->globalIndex(), 3);
    EXPECT_TREE_SOUND(tree);
}

// An update block still passes each item notification through, as the removal of D shows, while a
// reset block swallows the append of E and the caption change and sends only the reset pair; clear
// is announced as one reset too.
TEST_F(ContentTreeTest, resetHidesItemNotificationsAndSuspendingKeepsThem) {
    tree.beginUpdate();
    tree.removeItem(d);
    tree.endUpdate();
    tree.beginReset();
    tree.appendItem(nullptr, QStringLiteral("E"), 5, dataFor(5));
    a->setCaption(QStringLiteral("A2"));
    tree.endReset();
    tree.clear();
    EXPECT_EQ(observer.log, (QStringList{"about to remove D", "removed root:1", "about to reset", "reset",
                                         "about to reset", "reset"}));
    EXPECT_EQ(tree.rootCount(), 0);
    EXPECT_TREE_SOUND(tree);
}

// checkTree returns a text naming each problem: a second item with tag 4 gives "repeats its tag",
// and data of id 8 under tag 7 gives "data of id 8".
TEST_F(ContentTreeTest, checkTreeFindsRepeatedTagsAndForeignData) {
    tree.appendItem(nullptr, QStringLiteral("again"), 4, dataFor(4));
    EXPECT_TRUE(tree.checkTree().contains(QStringLiteral("repeats its tag")));
    ContentTree other;
    other.appendItem(nullptr, QStringLiteral("wrong"), 7, dataFor(8));
    EXPECT_TRUE(other.checkTree().contains(QStringLiteral("data of id 8")));
}

} // namespace
