// Building the tree from the content rows: orders, groupings and the two system groups.

#include "content/engine_tree.h"
#include "content_fixture.h"

namespace {

// The parameters come as id, owner, type, sort and title, not in the column order of the
// statement; the text values are put between double quotes as they are.
QString row(int id, int owner, int type, int sort, const QString& title,
            const QString& value = QStringLiteral("x")) {
    return QStringLiteral("INSERT INTO content (id, title, value, sortPosition, idOwner, idType) "
                          "VALUES (%1, \"%2\", \"%3\", %4, %5, %6)")
        .arg(id)
        .arg(title, value)
        .arg(sort)
        .arg(owner)
        .arg(type);
}

// Every hand-made file has one variable, so that opening adds none.
const QString variable = row(100, -1, 1, 1, QStringLiteral("V"));

class EngineTreeTest : public ContentFixture {
protected:
    // The content rows of the open project in the order the clause gives.
    std::vector<ContentRecord> records(const QString& clause) {
        SqliteStatement rows = session->database().connection().prepare(
            QStringLiteral("SELECT id, idOwner, sortPosition, idType, title, value FROM content ") + clause);
        std::vector<ContentRecord> result;
        while (rows.step())
            result.push_back({rows.columnInt(0), rows.columnInt(1), rows.columnInt(2), rows.columnInt(3),
                              rows.columnText(4), rows.columnText(5)});
        return result;
    }
};

// Groups and documents come first and the variables folder comes last; the folder's data has id
// -2, owner 0 and type 2.
TEST_F(EngineTreeTest, newProjectShowsGroupsDocumentsAndVariables) {
    open(newProjectFile());
    EXPECT_EQ(toc(), (QStringList{"Group-1 #1", "  Document-1 #3", "Group-2 #2", "  Document-2 #4",
                                  "[Project variables]", "  PROJECT_TITLE #5", "  PROJECT_DESCR #6",
                                  "  PROJECT_COPYRIGHT #7", "  PROJECT_URL #8"}));
    EXPECT_TREE_SOUND(session->tree());
    ASSERT_NE(session->tree().selected(), nullptr);
    EXPECT_EQ(session->tree().selected()->caption(), QStringLiteral("Group-1"));
    const TTreeItemData* folder = find(idVariablesFolder)->data();
    EXPECT_EQ(describeItem(*folder), QStringLiteral("id: -2, owner: 0, type: 2, title: [Project variables]"));
    EXPECT_EQ(folder->sortPosition(), 99999);
    EXPECT_EQ(describeItem(*find(3)->data()), QStringLiteral("id: 3, owner: 1, type: 0, title: Document-1"));
}

// name becomes the suffix of each generated test name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P, so it may hold only letters, digits and underscores.
struct LoaderCase {
    const char* name;
    QStringList statements;
    QStringList expected;
};

class LoaderOrderTest : public ContentFixture, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoaderOrderTest, placesRowsAsExpected) {
    // The shared variable row is appended to every case, so the expected lists always end with it
    // under the folder.
    open(handMadeFile(GetParam().statements + QStringList{variable}));
    EXPECT_EQ(toc(), GetParam().expected);
    EXPECT_TREE_SOUND(session->tree());
}

// An unknown owner (99) and an owner that is itself a child (C under B) both send the row to
// [Unsorted], placed before the folder; type 1 under owner 0 stays a root item, and type 1
// elsewhere goes to the folder after V by sort position (1, then 2). In the last case "high"
// (position 9) stands before "low" (position 1), so sort position is not applied inside
// [Unsorted].
INSTANTIATE_TEST_SUITE_P(
    Rows, LoaderOrderTest,
    ::testing::Values(
        LoaderCase{"missingOwner_showsUnderUnsortedBeforeTheFolder",
                   {row(1, 0, 0, 2, "B"), row(2, 0, 0, 1, "A"), row(3, 99, 0, 1, "Lost")},
                   {"A #2", "B #1", "[Unsorted]", "  Lost #3", "[Project variables]", "  V #100"}},
        LoaderCase{"ownerThatIsAChild_showsUnderUnsorted",
                   {row(1, 0, 0, 1, "A"), row(2, 1, 0, 1, "B"), row(3, 2, 0, 1, "C")},
                   {"A #1", "  B #2", "[Unsorted]", "  C #3", "[Project variables]", "  V #100"}},
        LoaderCase{"variableKindAtRoot_isARootItem_elsewhereGoesToTheFolder",
                   {row(1, 0, 1, 1, "R"), row(2, 7, 1, 2, "W")},
                   {"R #1", "[Project variables]", "  V #100", "  W #2"}},
        LoaderCase{"ownerMinusTwo_isAttachedToTheFolder",
                   {row(1, -2, 0, 2, "D")},
                   {"[Project variables]", "  V #100", "  D #1"}},
        LoaderCase{
            "childrenStandInAscendingSortPosition",
            {row(1, 0, 0, 1, "P"), row(2, 1, 0, 5, "five"), row(3, 1, 0, 1, "one"), row(4, 1, 0, 3, "three")},
            {"P #1", "  one #3", "  three #4", "  five #2", "[Project variables]", "  V #100"}},
        LoaderCase{"unsortedRowsKeepTheQueryOrder",
                   {row(1, 50, 0, 1, "low"), row(2, 51, 0, 9, "high")},
                   {"[Unsorted]", "  high #2", "  low #1", "[Project variables]", "  V #100"}}),
    [](const ::testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.name); });

// Rows with equal positions stand in the reverse of the order the query returned them.
TEST_F(EngineTreeTest, equalPositionsReverseTheQueryOrder) {
    open(handMadeFile({variable, row(1, 0, 0, 1, "first"), row(2, 0, 0, 1, "second"), row(3, 1, 0, 1, "c1"),
                       row(4, 1, 0, 1, "c2")}));
    // The query gives ids 1, 2, 3, 4 and 100, all at position 1; the result shows "second" before
    // "first" and "c2" before "c1". Reading replaces the tree the open built rather than adding to
    // it, since each item appears once.
    TEngineTree loader(session->tree());
    loader.readRows(records(QStringLiteral("ORDER BY sortPosition DESC, id ASC")));
    EXPECT_EQ(loader.nodeUnsorted(), nullptr);
    EXPECT_EQ(toc(), (QStringList{"second #2", "first #1", "  c2 #4", "  c1 #3", "[Project variables]",
                                  "  V #100"}));
    EXPECT_TREE_SOUND(session->tree());
}

TEST_F(EngineTreeTest, emptyContentGivesTheFolderAlone) {
    open(handMadeFile({variable}));
    // Only the records passed are read: with none, the tree holds just the empty folder and the
    // variable V of the file is gone.
    TEngineTree(session->tree()).readRows(records(QStringLiteral("WHERE id < 0")));
    EXPECT_EQ(toc(), QStringList{"[Project variables]"});
}

// Whitespace and control characters below the space count as empty, while a no-break space is
// text; a fresh item data has type 0, is untranslated and has sort position 0.
TEST(TreeItemDataTest, sourceIsEmptyWhenOnlyLowCharactersRemain) {
    const struct {
        QString value;
        bool empty;
    } cases[] = {{QString(), true},
                 {QStringLiteral(" \t\r\n"), true},
                 {QString(QChar(0x01)) + QStringLiteral(" "), true},
                 {QString(QChar(0x00A0)), false}, // a no-break space is text
                 {QStringLiteral("  x  "), false}};
    for (const auto& c : cases) {
        TTreeItemData data(1, 0);
        data.setValue(c.value);
        EXPECT_EQ(data.isEmptySource(), c.empty) << c.value.toStdString();
    }
    TTreeItemData intro(3, 1);
    intro.setTitle(QStringLiteral("Intro"));
    EXPECT_EQ(describeItem(intro), QStringLiteral("id: 3, owner: 1, type: 0, title: Intro"));
    EXPECT_FALSE(intro.translated());
    EXPECT_EQ(intro.sortPosition(), 0);
}

} // namespace
