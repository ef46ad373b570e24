/*
 * Tests the text-building SQL helpers. These are TEngineDatabase's static quoting and statement
 * builders, TSQLField's value rendering and kind, and TSQLHelper. TSQLHelper gathers name and
 * value pairs and renders them as an INSERT, an UPDATE, a bound UPDATE, field lists or URL
 * parameters. Each expectation pins the exact string, spacing and letter case included, so any
 * change in a builder shows up here.
 */
#include "project/engine_database.h"
#include "project/sql_helper.h"

#include <gtest/gtest.h>

TEST(SqlBuilder, quoting_doublesEveryDoubleQuoteAndNothingElse) {
    // Only the double quote is doubled; single quotes and backslashes pass through, since values
    // are enclosed in double quotes.
    EXPECT_EQ(TEngineDatabase::sqlFilter("a\"b\"\"c"), "a\"\"b\"\"\"\"c");
    EXPECT_EQ(TEngineDatabase::sqlFilter("it's \\ fine"), "it's \\ fine");
    // A string field is wrapped in double quotes with the inner ones doubled, a bool renders as 1
    // or 0, and an int as its digits.
    EXPECT_EQ(TSQLField("t", QString("Say \"hi\"")).UniValue(), "\"Say \"\"hi\"\"\"");
    EXPECT_EQ(TSQLField("b", true).UniValue(), "1");
    EXPECT_EQ(TSQLField("b", false).UniValue(), "0");
    EXPECT_EQ(TSQLField("i", -7).UniValue(), "-7");
}

TEST(SqlBuilder, fieldSetter_changesTheKind) {
    TSQLField field("f", 3);
    // Each typed setter also switches the field's kind.
    EXPECT_EQ(field.ValyeType(), valueTypeInt);
    field.setValueString("x");
    EXPECT_EQ(field.ValyeType(), valueTypeString);
    field.setValueBool(true);
    EXPECT_EQ(field.ValyeType(), valueTypeBool);
}

TEST(SqlBuilder, helper_buildsInsertUpdateAndLists) {
    TSQLHelper helper;
    helper.add("title", QString("Say \"hi\""));
    helper.add("sortPosition", 3);
    // add keeps the order of its calls, and that order sets the column order.
    EXPECT_EQ(helper.asInsert("content"),
              "INSERT INTO content (title, sortPosition) VALUES (\"Say \"\"hi\"\"\", 3)");
    EXPECT_EQ(helper.getFieldList(), "title, sortPosition");
    EXPECT_EQ(helper.fieldsCount(), 2);

    helper.reset();
    helper.add("filename", QString("a.png"));
    EXPECT_EQ(helper.getList(), "filename = \"a.png\"");
    helper.add("title", QString("a.png"));
    EXPECT_EQ(helper.asUpdate("images", TEngineDatabase::BuildIDFilter(3, "id")),
              "UPDATE images SET filename = \"a.png\", title = \"a.png\" WHERE id = 3");
    const BoundStatement bound = helper.asUpdateBound("images", "id = 3");
    // The bound form names its parameters :v0, :v1 by position and carries the values separately
    // in params, so no value appears in the SQL text.
    EXPECT_EQ(bound.sql, "UPDATE images SET filename = :v0, title = :v1 WHERE id = 3");
    ASSERT_EQ(bound.params.size(), 2u);
    EXPECT_EQ(bound.params[1].second.toString(), "a.png");
}

TEST(SqlBuilder, urlParams_skipEmptyValuesButKeepTheirSeparator) {
    TSQLHelper helper;
    helper.add("a", QString());
    helper.add("b", 2);
    // An empty value is left out, but its "&" stays, giving "u?&b=2".
    EXPECT_EQ(helper.asUrlParams("u"), "u?&b=2");
    helper.reset();
    helper.add("a", QString("x y&z"));
    helper.add("b", true);
    // Values are percent-encoded, the space as %20 and "&" as %26.
    EXPECT_EQ(helper.asUrlParams("u"), "u?a=x%20y%26z&b=1");
}

TEST(SqlBuilder, engineBuilders_giveTheirExactTexts) {
    EXPECT_EQ(TEngineDatabase::BuildSQLSelectByID("content", 5, "id"), "SELECT * FROM content WHERE id = 5");
    EXPECT_EQ(TEngineDatabase::BuildSQLSelectByNumber2("translates", "idOwner", 5, "idLanguage", 260),
              "SELECT * FROM translates WHERE idOwner = 5 AND idLanguage = 260");
    EXPECT_EQ(TEngineDatabase::BuildSQLUpdate1("content", "title", "a\"b", 4, "id"),
              "UPDATE content SET title = \"a\"\"b\" WHERE id = 4");
    // This builder writes lower-case keywords and leaves "%2" in a value as it is.
    EXPECT_EQ(TEngineDatabase::BuildSQLUpdate2F1("content", "title", "t", "value", "%2", 4, "id"),
              "update content set title = \"t\", value = \"%2\" where id = 4");
    EXPECT_EQ(
        TEngineDatabase::BuildSQLUpdate2F2("translates", "title", "t", "value", "v", "idOwner", 4,
                                           "idLanguage", 260),
        "UPDATE translates SET title = \"t\", value = \"v\" WHERE (idOwner = 4) AND (idLanguage = 260)");
    // With two key conditions, each one is put in parentheses and joined by AND.
    EXPECT_EQ(TEngineDatabase::BuildSQLUpdate1F2("translates", "value", "v", "idOwner", 4, "idLanguage", 260),
              "UPDATE translates SET value = \"v\" WHERE (idOwner = 4) AND (idLanguage = 260)");
}
