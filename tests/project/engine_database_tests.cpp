#include "project/engine_database.h"
#include "project/project_options.h"
#include "project_fixture.h"

namespace {

// An open project whose database the tests use directly.
class OpenProjectTest : public ProjectTest {
protected:
    void SetUp() override {
        file = makeProject();
        ASSERT_TRUE(session.openDocument(file));
    }
    QStringList rows(const QString& sql) {
        SqlQuery query;
        query.open(db().connection(), sql);
        QStringList result;
        for (; !query.eof(); query.next()) {
            QStringList cells;
            for (int i = 0; i < query.columnCount(); ++i)
                cells << query.value(i).toString();
            result << cells.join('|');
        }
        return result;
    }
    TEngineDatabase& db() { return session.database(); }

    QString file;
    ProjectSession session{&messages};
};

} // namespace

TEST_F(OpenProjectTest, sqlQuery_failure_showsTheStatementAndLeavesNoRecords) {
    db().sqlQuery("SELECT * FROM content");
    EXPECT_FALSE(db().isEmptyRecords());
    db().sqlQuery("SELECT * FROM nowhere");
    EXPECT_TRUE(db().isEmptyRecords());
    EXPECT_EQ(messages.texts, QStringList{"Can not open SQL query: SELECT * FROM nowhere"});
    EXPECT_THROW(db().sqlExecute("UPDATE nowhere SET a = 1"), DatabaseError);
}

TEST_F(OpenProjectTest, fields_readByNameFromTheCurrentRow) {
    db().sqlQuery(TEngineDatabase::BuildSQLSelectByID("content", 3, "id"));
    EXPECT_EQ(db().getString("title"), "Document-1");
    EXPECT_EQ(db().getInteger("idOwner", 99), 1);
    EXPECT_THROW(db().getString("nosuchfield"), DatabaseError);
}

TEST_F(OpenProjectTest, deleteContentItem_removesTheRowAndItsTranslationsOnly) {
    db().insertTranslation("T", "V", 3, 260, 0);
    db().insertTranslation("T", "V", 4, 260, 0);
    EXPECT_TRUE(db().deleteContentItem(3));
    EXPECT_TRUE(rows("SELECT id FROM content WHERE id = 3").isEmpty());
    EXPECT_EQ(rows("SELECT idOwner FROM translates"), QStringList{"4"});
    EXPECT_TRUE(db().deleteContentItem(999)) << "an id that does not exist is no failure";
    EXPECT_EQ(rows("SELECT count(*) FROM content"), QStringList{"7"});
}

TEST_F(OpenProjectTest, parameterStatements_storeTextsExactly) {
    const QString tricky = "He said \"title\"; DROP TABLE content; -- ' \u00a0\u2028";
    db().updateSource(false, "title", false, tricky, 3);
    EXPECT_EQ(rows("SELECT title, value FROM content WHERE id = 3"), QStringList{"title|" + tricky});

    db().insertTranslation("Titel", "Wert", 3, 260, 0);
    db().updateTranslation(false, "ignored", true, "neu", 3, 260);
    EXPECT_EQ(rows("SELECT title, value, idType FROM translates"), QStringList{"Titel|neu|0"});
    db().updateTranslation(true, "T2", false, "v2", 3, 260);
    EXPECT_EQ(rows("SELECT title, value FROM translates"), QStringList{"T2|v2"});
}

TEST_F(OpenProjectTest, addRows_writeTheGivenKindsAndAppendDuplicates) {
    db().addOptionsInt("k", 7);
    db().addOptionsInt("k", 8);
    db().addOptionsBool("b", true);
    db().addOptionsString("s", "x\"y");
    EXPECT_EQ(rows("SELECT idType, idKey, intValue, txtValue FROM options WHERE id > 2"),
              (QStringList{"0|k|7|", "0|k|8|", "1|b|1|", "2|s|0|x\"y"}));
    db().addImageFile("/p/a \"b\".png", "a.png", "alt");
    EXPECT_EQ(rows("SELECT filename, title, altText FROM images"), QStringList{"/p/a \"b\".png|a.png|alt"});
    db().UpdateNodeOwnerID(3, 2);
    db().UpdateNodeSortPosition(3, 5);
    EXPECT_EQ(rows("SELECT idOwner, sortPosition FROM content WHERE id = 3"), QStringList{"2|5"});
}

TEST_F(OpenProjectTest, boundUpdate_storesATextThatNamesAColumn) {
    db().addImageFile("/p/a.png", "a.png", "alt");
    TSQLHelper helper;
    helper.add("altText", QString("title"));
    helper.add("title", QString("filename"));
    db().sqlExecute(helper.asUpdateBound("images", TEngineDatabase::BuildIDFilter(1, "id")));
    EXPECT_EQ(rows("SELECT altText, title FROM images"), QStringList{"title|filename"});
}

TEST_F(OpenProjectTest, options_readByKeyTheLastRowWins) {
    TProjectOptions& options = session.projectOptions();
    db().addOptionsInt("defLanguage", 3);
    db().addOptionsInt("defLanguage", 5);
    for (int i = 0; i < 3; ++i)
        db().addOptionsInt("idFocused", 10 + i);
    options.readOptions();
    EXPECT_EQ(options.idLanguageSource(), 5);
    EXPECT_EQ(options.idFocused(), 12);
    EXPECT_EQ(rows("SELECT count(*) FROM options WHERE idKey = 'idFocused'"), QStringList{"3"});
}

TEST_F(OpenProjectTest, options_updateTheFirstRowOrInsertOne) {
    TProjectOptions& options = session.projectOptions();
    options.updateOptionInt("defLanguage", 9);
    EXPECT_EQ(rows("SELECT idType, idKey, intValue FROM options"),
              (QStringList{"0|defLanguage|9", "1|extendedMarkdown|1"}));
    options.updateOptionInt("other", 4);
    options.updateOptionBool("flag", true);
    options.updateOptionBool("flag", false);
    EXPECT_EQ(rows("SELECT idType, idKey, intValue, txtValue FROM options WHERE id > 2"),
              (QStringList{"0|other|4|", "0|flag|0|"}));
    options.updateOptionString("text", "a \"quoted\" value");
    options.updateOptionString("text2", "first");
    options.updateOptionString("text2", "idKey"); // a text naming a column is stored as text
    EXPECT_EQ(rows("SELECT idType, txtValue FROM options WHERE idKey LIKE 'text%'"),
              (QStringList{"2|a \"quoted\" value", "2|idKey"}));
}

TEST_F(OpenProjectTest, readOptions_startsFromZeroForEveryProject) {
    TProjectOptions& options = session.projectOptions();
    db().addOptionsInt("idFocused", 4);
    options.readOptions();
    EXPECT_EQ(options.idFocused(), 4);
    db().sqlExecute("DELETE FROM options");
    options.readOptions();
    EXPECT_EQ(options.idFocused(), 0);
    EXPECT_EQ(options.idLanguageSource(), 0);
}
