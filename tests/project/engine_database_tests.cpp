/*
 * Tests the repositories of an opened project's database directly, rather than through the
 * session's higher-level calls. The fixture creates the sample project in a temporary folder and
 * opens it in a ProjectFile session. Each test reaches the repositories through db() and checks
 * the stored rows with rows(), which joins each row's columns with "|". The cases cover failed
 * reads that throw DatabaseError, inserts that return their own row ids, values that are stored
 * exactly, rollback of an uncommitted transaction, and how option rows are read and updated when a
 * key appears in more than one row.
 */
#include "project/engine_database.h"
#include "project/project_options.h"
#include "project/sqlite_transaction.h"
#include "project_fixture.h"

namespace {

// An open project whose repositories the tests use directly.
class OpenProjectTest : public ProjectTest {
protected:
    // makeProject writes the sample file through a separate ProjectFile, so this session opens an
    // existing file; if opening fails, the fatal assertion fails the test during setup.
    void SetUp() override {
        file = makeProject();
        ASSERT_TRUE(session.openDocument(file));
    }
    // Queries through the session's own connection, so it sees what the repositories wrote to the
    // working copy without any save.
    QStringList rows(const QString& sql) { return rowsOf(db().connection(), sql); }
    TEngineDatabase& db() { return session.database(); }

    QString file;
    // messages belongs to the base fixture, which is constructed before this member, so the
    // pointer handed to the session is valid; whatever the session shows lands in messages.texts.
    ProjectFile session{&messages};
};

} // namespace

TEST_F(OpenProjectTest, failingReads_throwSqlitesMessageAndCodesInsteadOfAnEmptyResult) {
    // Renaming the table makes the next read fail inside SQLite, so the expected text and the code
    // 1 (SQLITE_ERROR) are SQLite's own.
    db().connection().execute("ALTER TABLE languages RENAME TO old_languages");
    try {
        db().languages().all();
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), "no such table: languages");
        EXPECT_EQ(error.code(), 1);
    }
    // With images gone, both a read and an insert must throw.
    db().connection().execute("DROP TABLE images");
    EXPECT_THROW(db().images().all(), DatabaseError);
    EXPECT_THROW(db().images().insert("a", "b", "c"), DatabaseError);
    // The repositories only throw; none of them writes to the session's message sink.
    EXPECT_TRUE(messages.texts.isEmpty()) << "a failure is the caller's to tell";
}

TEST_F(OpenProjectTest, inserts_returnTheRowIdsTheyWrote) {
    // A higher id written earlier must not be taken for the new row's id.
    db().connection().execute("INSERT INTO translates (id, idLanguage, idOwner, title, value) "
                              "VALUES (50, 260, 4, 'x', 'y')");
    // Row 50 was written with an explicit id, so AUTOINCREMENT gives the new row 51, and insert
    // must return exactly that id.
    EXPECT_EQ(db().translations().insert(260, 3, 0, "T", "V"), 51);
    db().connection().execute("DELETE FROM translates WHERE id = 50");
    // Row 51 remains, so the next id is 52.
    EXPECT_EQ(db().translations().insert(260, 2, 0, "T", "V"), 52);
    // The sample project holds content ids 1 to 8, so the next item is 9 and the variable after it
    // is 10.
    EXPECT_EQ(db().content().insertItem("New", "", 3, 0), 9);
    EXPECT_EQ(db().content().insertVariable("V", "v", 5), 10);
    // A new project has no images and no languages, so the first id in each table is 1.
    EXPECT_EQ(db().images().insert("/a.png", "a.png", ""), 1);
    EXPECT_EQ(db().languages().insert(260), 1);
    EXPECT_EQ(db().options().insert("k", optionTypeInt, 1, ""), 3); // after defLanguage and extendedMarkdown
    // insertItem stores idType 0 with the given sort position and owner, while insertVariable
    // stores owner -1 and idType 1, like the sample variables.
    EXPECT_EQ(rows("SELECT title, value, sortPosition, idOwner, idType FROM content WHERE id >= 9"),
              (QStringList{"New||3|0|0", "V|v|5|-1|1"}));
}

TEST_F(OpenProjectTest, deleteContentItem_removesTheRowAndItsTranslationsOnly) {
    // The two translations have owners 3 and 4, and only the first one belongs to the item that is
    // deleted.
    db().translations().insert(260, 3, 0, "T", "V");
    db().translations().insert(260, 4, 0, "T", "V");
    db().deleteContentItem(3);
    EXPECT_TRUE(rows("SELECT id FROM content WHERE id = 3").isEmpty());
    EXPECT_EQ(rows("SELECT idOwner FROM translates"), QStringList{"4"});
    // Deleting a missing id neither throws nor removes anything.
    db().deleteContentItem(999); // an id that does not exist is no failure
    // The 8 sample rows minus item 3 leave 7.
    EXPECT_EQ(rows("SELECT count(*) FROM content"), QStringList{"7"});
}

TEST_F(OpenProjectTest, boundValues_storeTextsExactly) {
    // The text mixes double and single quotes, a semicolon, an SQL comment marker and non-ASCII
    // space and line-separator characters, and it must come back unchanged.
    const QString tricky = "He said \"title\"; DROP TABLE content; -- ' \u00a0\u2028";
    // The second argument is written to title and the third to value.
    db().content().updateSource(3, "title", tricky);
    EXPECT_EQ(rows("SELECT title, value FROM content WHERE id = 3"), QStringList{"title|" + tricky});
    // find must return the same text as the raw query.
    EXPECT_EQ(db().content().find(3)->value, tricky);

    db().translations().insert(260, 3, 0, "Titel", "Wert");
    db().translations().updateValue(3, 260, "neu");
    // updateValue changes only value, so the title stays "Titel" and idType stays 0.
    EXPECT_EQ(rows("SELECT title, value, idType FROM translates"), QStringList{"Titel|neu|0"});
    db().translations().updateTitleAndValue(3, 260, "T2", "v2");
    EXPECT_EQ(rows("SELECT title, value FROM translates"), QStringList{"T2|v2"});

    // A text equal to a column name is stored as that text.
    const int image = db().images().insert("/p/a \"b\".png", "a.png", "alt");
    db().images().updateAltText(image, "title");
    // updateFile takes the filename and then the title, as the row shows: each argument is stored
    // as text and never read as a column reference.
    db().images().updateFile(image, "filename", "altText");
    EXPECT_EQ(rows("SELECT filename, title, altText FROM images"), QStringList{"filename|altText|title"});
}

TEST_F(OpenProjectTest, transaction_rollsBackWhenNotCommitted) {
    try {
        // The transaction is left through the exception before commit, so its destruction must
        // undo both content updates.
        SqliteTransaction transaction(db().connection());
        db().content().updateOwner(3, 2);
        db().content().updateSortPosition(3, 5);
        // A successful read inside the transaction does not end it.
        db().images().all(); // fine
        // This query throws, so commit is never reached.
        db().connection().execute("SELECT * FROM nowhere");
        transaction.commit();
    } catch (const DatabaseError&) {
    }
    // Owner 1 and sortPosition 1 are the sample values of item 3.
    EXPECT_EQ(rows("SELECT idOwner, sortPosition FROM content WHERE id = 3"), QStringList{"1|1"});
    {
        SqliteTransaction transaction(db().connection());
        db().content().updateOwner(3, 2);
        db().content().updateSortPosition(3, 5);
        transaction.commit();
    }
    // Once committed, both updates persist.
    EXPECT_EQ(rows("SELECT idOwner, sortPosition FROM content WHERE id = 3"), QStringList{"2|5"});
}

TEST_F(OpenProjectTest, options_readByKeyTheLastRowWins) {
    TProjectOptions& options = session.projectOptions();
    db().options().insert("defLanguage", optionTypeInt, 3, "");
    db().options().insert("defLanguage", optionTypeInt, 5, "");
    for (int i = 0; i < 3; ++i)
        db().options().insert("idFocused", optionTypeInt, 10 + i, "");
    // Each key takes its last row, so defLanguage is 5 rather than the sample's 220 or the earlier
    // 3, and idFocused is 12.
    options.readOptions();
    EXPECT_EQ(options.idLanguageSource(), 5);
    EXPECT_EQ(options.idFocused(), 12);
    // Reading leaves the duplicate rows in place.
    EXPECT_EQ(rows("SELECT count(*) FROM options WHERE idKey = 'idFocused'"), QStringList{"3"});
}

TEST_F(OpenProjectTest, options_updateTheRowTheReadSeesOrInsertOne) {
    TProjectOptions& options = session.projectOptions();
    // The existing defLanguage row is changed in place, and no row is added.
    options.updateOptionInt("defLanguage", 9);
    EXPECT_EQ(rows("SELECT idType, idKey, intValue FROM options"),
              (QStringList{"0|defLanguage|9", "1|extendedMarkdown|1"}));
    // A missing key gets a new row.
    options.updateOptionInt("other", 4);
    options.updateOptionBool("flag", true);
    // The second call rewrites the flag row, so only two rows follow the sample's two, and a bool
    // is stored with idType 0 as 0 or 1.
    options.updateOptionBool("flag", false);
    EXPECT_EQ(rows("SELECT idType, idKey, intValue, txtValue FROM options WHERE id > 2"),
              (QStringList{"0|other|4|", "0|flag|0|"}));

    // Older files hold a key in several rows; the last one is read, so that one is changed.
    db().options().insert("idFocused", optionTypeInt, 10, "");
    db().options().insert("idFocused", optionTypeInt, 11, "");
    db().options().insert("folder", optionTypeString, 0, "a");
    db().options().insert("folder", optionTypeString, 0, "b");
    // Only the later row of each duplicated key changes: 11 becomes 20 and "b" becomes "c", while
    // 10 and "a" stay.
    options.updateOptionInt("idFocused", 20);
    options.updateOptionString("folder", "c");
    options.readOptions();
    EXPECT_EQ(options.idFocused(), 20);
    EXPECT_EQ(options.readOptionString("folder", ""), "c");
    EXPECT_EQ(rows("SELECT idKey, intValue, txtValue FROM options WHERE idKey IN ('idFocused', 'folder')"),
              (QStringList{"idFocused|10|", "idFocused|20|", "folder|0|a", "folder|0|c"}));
}

TEST_F(OpenProjectTest, readOptions_startsFromZeroForEveryProject) {
    TProjectOptions& options = session.projectOptions();
    db().options().insert("idFocused", optionTypeInt, 4, "");
    options.readOptions();
    EXPECT_EQ(options.idFocused(), 4);
    // With no option rows left, a second read must give 0 for both values, not keep those of the
    // first read.
    db().connection().execute("DELETE FROM options");
    options.readOptions();
    EXPECT_EQ(options.idFocused(), 0);
    EXPECT_EQ(options.idLanguageSource(), 0);
}
