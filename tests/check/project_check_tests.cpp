/*
 * Tests checkProject on a project held only in memory. SetUp builds ProjectRows with source
 * language 220, translation language 260, two images of which only the first file exists, and five
 * content rows. The report is expected to hold the source language first and the translation after
 * it. Broken references are errors and other findings are warnings, compared in order as
 * "E:kind@item" or "W:kind@item" strings built by problems().
 */
#include "check/project_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Both leading fields take id. Owner -1 sets the fifth field to 1 and marks a project variable
// such as PRODUCT; these rows are not counted as items, which is why source.items is 3 for five
// rows.
ContentRow topic(int id, const char* title, const char* text, int owner = 0) {
    return {id, id, QString::fromUtf8(title), QString::fromUtf8(text), owner == -1 ? 1 : 0, owner, 0, 0, 0,
            0,  {}};
}

// The second field fixes the language at 260, and owner is the id of the content row being
// translated; type 1 is used for the translation of a variable row.
TranslationRecord translation(int id, int owner, const char* title, const char* text, int type = 0) {
    return {id, 260, owner, type, QString::fromUtf8(title), QString::fromUtf8(text), {}};
}

// kind@item of every problem of a language, in order.
QStringList problems(const LanguageCheck& language) {
    QStringList result;
    for (const CheckProblem& problem : language.problems)
        result << QStringLiteral("%1%2@%3")
                      .arg(problem.severity == CheckSeverity::Error ? QStringLiteral("E:")
                                                                    : QStringLiteral("W:"),
                           problem.kind)
                      .arg(problem.item);
    return result;
}

class ProjectCheckTest : public testing::Test {
protected:
    void SetUp() override {
        // The empty present.png lets image 1 resolve by its relative name against the folder
        // passed to checkProject, while image 2 names gone.png, which is never created.
        QFile present(folder.filePath("present.png"));
        ASSERT_TRUE(present.open(QIODevice::WriteOnly));
        // The defLanguage option makes 220 the source language, reported first; the languages row
        // adds 260 as the only translation language.
        rows.options = {{1, 0, QStringLiteral("defLanguage"), 220, {}}};
        rows.languages = {{1, 260, 0}};
        rows.images = {{1, QStringLiteral("present.png"), {}, {}}, {2, folder.filePath("gone.png"), {}, {}}};
        // Topic 3 carries one of each source finding: an empty title, #doc99 with no topic, image
        // id 7 with no row, image 2 whose file is absent, and {NOPE}. {CODE} sits in a code span
        // and is not reported.
        rows.content = {topic(1, "PRODUCT", "Widget", -1),
                        topic(2, "Fine", "[b](#doc3) ![p]({img-id:1}) {PRODUCT} {project_title}", 0),
                        topic(3, "", "[gone](#doc99) ![x]({img-id:7}) ![y]({img-id:2}) {NOPE} `{CODE}`", 2),
                        topic(4, "Untranslated", "text"), topic(5, "PROJECT_TITLE", "Guide", -1)};
        // Translation 3 gives the PRODUCT variable a German value; the second test drops it to
        // make {PRODUCT} unknown in German.
        rows.translations = {translation(1, 2, "Gut", "[b](#doc3) {PRODUCT} `code`"),
                             translation(2, 3, "", "Nur Text"), translation(3, 1, "PRODUCT", "Gerät", 1)};
    }

    QTemporaryDir folder;
    ProjectRows rows;
};

TEST_F(ProjectCheckTest, reportsBrokenReferencesAsErrorsAndTheRestAsWarnings) {
    const CheckReport report = checkProject(rows, folder.path());
    ASSERT_EQ(report.languages.size(), 2u);
    const LanguageCheck& source = report.languages[0];
    EXPECT_EQ(source.idLanguage, 220);
    EXPECT_TRUE(source.isSource);
    // Only topics 2, 3 and 4 count; the two variable rows do not.
    EXPECT_EQ(source.items, 3);
    EXPECT_EQ(problems(source), (QStringList{"W:empty-title@3", "E:missing-topic@3", "E:missing-image@3",
                                             "E:missing-image-file@3", "W:unknown-variable@3"}));

    const LanguageCheck& german = report.languages[1];
    EXPECT_EQ(german.idLanguage, 260);
    EXPECT_EQ(german.untranslated, 2);
    EXPECT_EQ(german.outdated, 1); // "Gut" has no record of its source
    EXPECT_EQ(problems(german), (QStringList{"W:markup-differs@2", "W:empty-title@3", "W:markup-differs@3"}));
    // All three errors come from topic 3 in the source; the five warnings are its two plus the
    // three German ones.
    EXPECT_EQ(report.count(CheckSeverity::Error), 3);
    EXPECT_EQ(report.count(CheckSeverity::Warning), 5);
}

TEST_F(ProjectCheckTest, aVariableWithoutTranslationIsUnknownInThatLanguage) {
    // Removes the last record, the PRODUCT variable's translation, so {PRODUCT} in German
    // translation 1 no longer resolves.
    rows.translations.pop_back();
    const CheckReport report = checkProject(rows, folder.path());
    const auto& german = report.languages[1].problems;
    const auto unknown = std::find_if(german.begin(), german.end(), [](const CheckProblem& problem) {
        return problem.kind == QLatin1String("unknown-variable");
    });
    ASSERT_NE(unknown, german.end());
    EXPECT_EQ(unknown->message, QStringLiteral("{PRODUCT} is not a project variable in this language"));
}

} // namespace
