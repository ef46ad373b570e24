// Whether translations can be trusted: untranslated, current and outdated items, what changes
// them (the editors, another tool, "mark as current"), the counts and the status text.

#include "content/node_images.h"
#include "content/translation_gaps.h"
#include "content/translation_status.h"
#include "content_fixture.h"

namespace {

// Tests how the translation state of each topic is worked out and kept. The helpers build SQL
// inserts for the content and translates tables, and the fixture opens a hand-made file of four
// topics. states() recomputes the status and renders each topic's TranslationState as a short
// word. changeFileAndReopen saves and closes the session, writes the file through a second
// SqliteConnection as another tool would, then reopens it. The tests cover outside changes, editor
// saves, markTranslationCurrent, a damaged translation_basis table, percent rounding, and
// translationGaps counts per language.
QString content(int id, const QString& title, const QString& value) {
    return QStringLiteral("INSERT INTO content (id, title, value, sortPosition) VALUES (%1, '%2', '%3', %1)")
        .arg(id)
        .arg(title, value);
}

// Writes one translation row for the content row `owner`, always in the same fixed language; title
// and value go inside single quotes, so they must not contain one.
QString german(int owner, const QString& title, const QString& value) {
    return QStringLiteral(
               "INSERT INTO translates (idLanguage, idOwner, title, value) VALUES (260, %1, '%2', '%3')")
        .arg(owner)
        .arg(title, value);
}

// Four documents: A and B translated into German, C with an empty German body, D not at all.
class TranslationStatusTest : public ContentFixture {
protected:
    // C has a German row with an empty body, so states() shows it as "-" like D, which has no row
    // at all.
    void SetUp() override {
        open(handMadeFile({content(1, "A", "alpha"), content(2, "B", "beta"), content(3, "C", "gamma"),
                           content(4, "D", "delta"), german(1, "A-de", "Alpha"), german(2, "B-de", "Beta"),
                           german(3, "C-de", "")}));
    }

    QString states() {
        // The status is recomputed on every call, so after a reopen or an outside change the
        // string reflects the file as it is now, not a state cached from an earlier read.
        readTranslationStatus(session->database(), session->tree(), ::german);
        QStringList result;
        // Ids 1 to 4 in order, so the words stand for A B C D; "current outdated - -", for
        // example, means A current, B outdated, C and D untranslated. Each id must exist in the
        // tree and carry data.
        for (int id = 1; id <= 4; ++id) {
            switch (find(id)->data()->translationState()) {
            case TranslationState::Untranslated:
                result << QStringLiteral("-");
                break;
            case TranslationState::Current:
                result << QStringLiteral("current");
                break;
            case TranslationState::Outdated:
                result << QStringLiteral("outdated");
                break;
            case TranslationState::Unknown:
                result << QStringLiteral("?");
                break;
            }
        }
        return result.join(QLatin1Char(' '));
    }

    // Changes the project file as another tool would, then opens it again.
    void changeFileAndReopen(const QStringList& statements) {
        // The session saves and closes before the second connection touches the file, so the
        // reopened session reads exactly what the outside statements left.
        ASSERT_TRUE(session->saveDocument());
        session->closeDocument();
        {
            // Scoped so this connection is gone before open(currentFile) reads the file again.
            SqliteConnection other;
            other.open(currentFile);
            for (const QString& statement : statements)
                other.execute(statement);
        }
        open(currentFile);
    }
};

TEST_F(TranslationStatusTest, olderFileCountsItsTranslationsAsCurrent_andAnOutsideChangeMakesOneOutdated) {
    // The file holds no recorded basis yet, so the translations A and B already have count as
    // current; C's empty body and D's missing row give "-".
    EXPECT_EQ(states(), QStringLiteral("current current - -"));
    changeFileAndReopen(
        QStringList{QStringLiteral("UPDATE content SET value = 'beta, changed' WHERE id = 2")});
    // Only B's source value changed outside the editors; its translation is now compared against a
    // different text and is outdated.
    EXPECT_EQ(states(), QStringLiteral("current outdated - -"));
    changeFileAndReopen(QStringList{QStringLiteral("UPDATE content SET title = 'A2' WHERE id = 1")});
    // A change to the title alone is enough to make A outdated too.
    EXPECT_EQ(states(), QStringLiteral("outdated outdated - -"));
    // Back to the text it was translated from: current again, by content.
    changeFileAndReopen(QStringList{QStringLiteral("UPDATE content SET title = 'A' WHERE id = 1")});
    EXPECT_EQ(states(), QStringLiteral("current outdated - -"));
    // A translation another tool added without a record needs a look.
    changeFileAndReopen(QStringList{QStringLiteral(
        "INSERT INTO translates (idLanguage, idOwner, title, value) VALUES (260, 4, 'D-de', 'Delta')")});
    EXPECT_EQ(states(), QStringLiteral("current outdated - outdated"));
}

TEST_F(TranslationStatusTest, editorsSaveMakesOutdatedAndCurrent_andMarkAsCurrentNeedsNoEdit) {
    // The translation language must be set before saving, or neither the state nor the counts
    // refer to German.
    session->setIdLanguageTranslate(::german);
    select(1);
    sourceValue.setText(QStringLiteral("alpha, changed"));
    // Only the source of A is saved; its German text was translated from the old body, so A turns
    // outdated and its icon follows at once.
    session->saveCurrentItem(true, false);
    EXPECT_EQ(find(1)->data()->translationState(), TranslationState::Outdated);
    EXPECT_EQ(find(1)->imageIndex(), imageItemOutdated);
    // B is current, A outdated, and C (empty body) and D (no row) are still to do: 1 + 1 + 2 = 4
    // topics.
    EXPECT_EQ(session->statistics().translationProgressText(),
              QStringLiteral("German: 1 of 4 current, 1 outdated, 2 to do"));

    translateValue.setText(QStringLiteral("Alpha, geaendert"));
    // Saving the translation records the changed source as its new basis, which brings A back to
    // current.
    session->saveCurrentItem(false, true);
    EXPECT_EQ(find(1)->data()->translationState(), TranslationState::Current);
    EXPECT_EQ(find(1)->imageIndex(), imageItemSourceTranslated);

    select(2);
    sourceValue.setText(QStringLiteral("beta with a fixed typo"));
    select(4); // saves B's source on the way
    EXPECT_EQ(find(2)->data()->translationState(), TranslationState::Outdated);
    // Marks B's existing translation as matching its new source without any edit to the German
    // text.
    ASSERT_TRUE(markTranslationCurrent(session->database(), *find(2)->data(), ::german));
    EXPECT_EQ(find(2)->data()->translationState(), TranslationState::Current);

    // The first translation of D is current from its first save.
    translateTitle.setText(QStringLiteral("D-de"));
    translateValue.setText(QStringLiteral("Delta"));
    // Moving away from D saves its new translation, as select(4) saved B's source above.
    select(3);
    // Counts are refreshed explicitly before reading: A, B and D current, only C (empty German
    // body) still to do.
    session->updateStatistics();
    EXPECT_EQ(session->statistics().translationProgressText(),
              QStringLiteral("German: 3 of 4 current, 0 outdated, 1 to do"));
    // The recorded bases survive the round trip through the file.
    saveAndReopen();
    EXPECT_EQ(states(), QStringLiteral("current current - current"));
}

TEST_F(TranslationStatusTest, damagedRecordShowsUnknown_notAWrongFigure) {
    // The table keeps its name but loses the columns the status is read from.
    changeFileAndReopen({QStringLiteral("DROP TABLE translation_basis"),
                         QStringLiteral("CREATE TABLE translation_basis (broken TEXT)")});
    // Opening the damaged file reports exactly one message instead of failing.
    EXPECT_EQ(messages.messages.size(), 1);
    // A and B have translations whose basis can not be read, so they show unknown rather than a
    // guessed current or outdated; C and D have no usable translation and stay "-".
    EXPECT_EQ(states(), QStringLiteral("? ? - -"));
    session->setIdLanguageTranslate(::german);
    EXPECT_EQ(session->statistics().translationProgressText(), QStringLiteral("German: status unknown"));
    // The progress carries a known flag, and it is false here, so no figure is shown for German.
    EXPECT_FALSE(session->statistics().translationProgress().known);
    // Editing goes on; the translation is saved even though its basis can not be recorded.
    select(1);
    translateValue.setText(QStringLiteral("Alpha 2"));
    session->saveCurrentItem(false, true);
    // The translation row itself is written even though recording its basis fails.
    EXPECT_EQ(rows(QStringLiteral("SELECT value FROM translates WHERE idOwner = 1")), QStringList{"Alpha 2"});
}

// 440 of 441 is 99.77% and still gives 99; 2 of 3 gives 66, rounded down, not 67; 0 items give 0
// rather than a division by zero; 1 of 1000 gives 0.
TEST(TranslationProgressTest, percentRoundsDownAndNeverReaches100WhileAnythingIsLeft) {
    const struct {
        int items, current, percent;
    } cases[] = {{441, 440, 99}, {441, 441, 100}, {3, 2, 66}, {0, 0, 0}, {1000, 1, 0}};
    for (const auto& c : cases) {
        TranslationProgress progress;
        progress.items = c.items;
        progress.current = c.current;
        EXPECT_EQ(progress.percent(), c.percent) << c.items << " " << c.current;
    }
}

} // namespace

namespace {

// A row with idOwner -1 and idType 1 is what the gap count treats as a variable; sortPosition
// repeats the id.
QString variable(int id, const QString& name, const QString& value) {
    return QStringLiteral("INSERT INTO content (id, idOwner, idType, title, value, sortPosition) "
                          "VALUES (%1, -1, 1, '%2', '%3', %1)")
        .arg(id)
        .arg(name, value);
}

// A translation row of type 1 for the variable `owner`, in the same fixed language as german().
QString germanVariable(int owner, const QString& name, const QString& value) {
    return QStringLiteral("INSERT INTO translates (idLanguage, idOwner, idType, title, value) "
                          "VALUES (260, %1, 1, '%2', '%3')")
        .arg(owner)
        .arg(name, value);
}

TEST_F(ContentFixture, translationGaps_countTopicsAndVariablesPerLanguageWithoutTouchingTheMarks) {
    // The languages table lists one language twice and another that has no translation rows at
    // all; B gets a second, empty German row after its full one.
    open(handMadeFile({content(1, "A", "alpha"), content(2, "B", "beta"), content(3, "C", "gamma"),
                       variable(4, "NAME", "Guide"), variable(5, "URL", "x"), german(1, "A-de", "Alpha"),
                       german(2, "B-de", "Beta"), german(3, "C-de", ""),
                       germanVariable(4, "NAME", "Anleitung"),
                       // A later row decides: B's second German row is empty.
                       german(2, "", ""), "INSERT INTO languages (idLanguage) VALUES (260)",
                       "INSERT INTO languages (idLanguage) VALUES (240)",
                       "INSERT INTO languages (idLanguage) VALUES (260)"}));
    // Marks are set first so the test can show that counting gaps leaves them as they were.
    readTranslationStatus(session->database(), session->tree(), ::german);
    const bool markOfA = find(1)->data()->translated();

    // German: A is translated, B's later empty row decides it, C's body is empty, so 2 topics;
    // NAME is translated and URL has no row, so 1 variable. French has no rows, so all 3 topics
    // and both variables are gaps.
    const std::vector<TranslationGap> gaps = translationGaps(session->tree(), session->database());
    ASSERT_EQ(gaps.size(), 2u) << "a language listed twice counts once";
    EXPECT_EQ(gaps[0].text(), QStringLiteral("German (Germany): 2 topics and 1 variable not translated"));
    EXPECT_EQ(gaps[1].text(), QStringLiteral("French (France): 3 topics and 2 variables not translated"));
    EXPECT_EQ(find(1)->data()->translated(), markOfA);

    // Complete languages are left out; a gap of one kind names only that kind.
    session->database().connection().execute(QStringLiteral("DELETE FROM languages WHERE idLanguage = 240"));
    session->database().connection().execute(
        QStringLiteral("UPDATE translates SET title = 'x', value = 'y'"));
    // Inserted after the update, so URL's German row stays empty and remains a gap.
    session->database().connection().execute(germanVariable(5, "URL", ""));
    const std::vector<TranslationGap> left = translationGaps(session->tree(), session->database());
    ASSERT_EQ(left.size(), 1u);
    // With no topic gap left, the text names only the variables.
    EXPECT_EQ(left[0].text(), QStringLiteral("German (Germany): 1 variable not translated"));
}

} // namespace
