// The walkers over the tree: icons, translated marks, search, statistics, the index view and the
// freeing of item data.

#include "content/clear_tag_objects.h"
#include "content/node_images.h"
#include "content/translation_scanner.h"
#include "content/tree_indexes.h"
#include "content/tree_node_search.h"
#include "content/tree_statistics.h"
#include "content_fixture.h"

namespace {

// Tests the classes that walk the tree over a fixture of topics, an orphan, one variable and
// German and French translations. TTranslationScanner sets each item's translated mark for one
// language, and TNodeImages picks icons from those marks; readMarks runs both in that order, so
// icons follow the last language read. TTreeNodeSearch finds items by tag, TTreeStatistics counts
// and formats, showTreeIndexes rewrites captions, and TClearTagObjects frees item data. The
// helpers insert rows with double-quoted text.
QString content(int id, int owner, const QString& title, const QString& value, int sort = 1) {
    return QStringLiteral("INSERT INTO content (id, title, value, sortPosition, idOwner, idType) VALUES "
                          "(%1, \"%2\", \"%3\", %4, %5, %6)")
        .arg(id)
        .arg(title, value)
        .arg(sort)
        .arg(owner)
        .arg(owner == -1 ? 1 : 0);
}

// Writes a translation row of type 0 for the content row `owner` in the given language.
QString translation(int owner, int language, const QString& title, const QString& value) {
    return QStringLiteral("INSERT INTO translates (idLanguage, idOwner, idType, title, value) VALUES "
                          "(%1, %2, 0, \"%3\", \"%4\")")
        .arg(language)
        .arg(owner)
        .arg(title, value);
}

// A (body) with the child C (body), B (no body), an orphan, and one variable. German translates A
// fully, B fully and C by title only; French translates C; D has two German rows, the last one
// incomplete.
class WalkersTest : public ContentFixture {
protected:
    void SetUp() override {
        // B's body is only whitespace and counts as no body; C's German body is only spaces and
        // counts as untranslated; D's second, empty German row decides that D is not translated.
        open(handMadeFile({content(1, 0, "A", "text", 1), content(2, 0, "B", " \n", 2),
                           content(3, 1, "C", "body"), content(4, 0, "D", "body", 3),
                           content(5, 77, "Orphan", "body"), content(100, -1, "PROJECT_TITLE", "T"),
                           translation(1, german, "A-de", "Text"), translation(2, german, "B-de", "Text"),
                           translation(3, german, "C-de", "  "), translation(3, french, "C-fr", "Texte"),
                           translation(4, german, "D-de", "Text"), translation(4, german, "D-de", "")}));
    }

    QString marks() {
        // Captions of marked items in tree order; items without data, such as the groups, are
        // skipped.
        QStringList marked;
        for (TreeItem* item : session->tree().allItems()) {
            if (item->data() && item->data()->translated())
                marked << item->caption();
        }
        return marked.join(QLatin1Char(','));
    }

    void readMarks(int language) {
        TTranslationScanner(session->tree()).readTranslation(session->database().translations(), language);
        TNodeImages(session->tree()).UpdateImages();
    }
};

TEST_F(WalkersTest, marksFollowOneLanguageThenAnother_andTheLastRowWins) {
    readMarks(german);
    // C's German body is blank and D's last German row is empty, so only A and B are marked.
    EXPECT_EQ(marks(), QStringLiteral("A,B"));
    readMarks(french);
    // The marks are reset on each read: A and B lose theirs when French is read.
    EXPECT_EQ(marks(), QStringLiteral("C"));
    // Language 0 has no rows, so nothing stays marked.
    readMarks(0);
    EXPECT_EQ(marks(), QString());
}

TEST_F(WalkersTest, iconsShowSourceAndTranslation) {
    readMarks(german);
    EXPECT_EQ(find(1)->imageIndex(), imageItemSourceTranslated);
    // B has a blank source but a German translation.
    EXPECT_EQ(find(2)->imageIndex(), imageItemNoSourceTranslated);
    EXPECT_EQ(find(3)->imageIndex(), imageItemSourceNotTranslated);
    EXPECT_EQ(find(idVariablesFolder)->imageIndex(), imageVariablesFolder);
    readMarks(french);
    // In French B has neither source nor translation, which gives the empty icon.
    EXPECT_EQ(find(2)->imageIndex(), imageItemEmpty);
    EXPECT_EQ(find(3)->imageIndex(), imageItemSourceTranslated);
}

TEST_F(WalkersTest, searchFindsByTagIncludingTheGroups) {
    const struct {
        int id;
        QString caption;
    } cases[] = {{idVariablesFolder, QStringLiteral("[Project variables]")},
                 {idOwnerRoot, QStringLiteral("[Unsorted]")},
                 {3, QStringLiteral("C")},
                 {100, QStringLiteral("PROJECT_TITLE")}};
    // The folder and the [Unsorted] group are found by their own tags, like topics and variables.
    TTreeNodeSearch search(session->tree());
    for (const auto& c : cases) {
        search.SearchByID(c.id);
        ASSERT_TRUE(search.isNodeFound()) << c.id;
        EXPECT_EQ(search.nodeResult()->caption(), c.caption);
    }
    // An id present nowhere in the tree leaves the search without a result.
    search.SearchByID(12345);
    EXPECT_FALSE(search.isNodeFound());
}

TEST_F(WalkersTest, statisticsCountDocumentsOnly) {
    session->setIdLanguageTranslate(german);
    const TTreeStatistics& statistics = session->statistics();
    // A, B, C, D and the orphan count; the variable does not.
    EXPECT_EQ(statistics.totalDocs(), 5);
    // B's whitespace body leaves 4 of 5 with source text.
    EXPECT_EQ(statistics.sourceDocsCompleted(), 4);
    EXPECT_EQ(statistics.sourceDocsEmpty(), 1);
    // A and B are translated; C's blank body, D's empty last row and the orphan's missing row
    // leave 3 to do.
    EXPECT_EQ(statistics.translateDocsCompleted(), 2);
    EXPECT_EQ(statistics.translateDocsEmpty(), 3);
    // "5 / 4" is total over completed; 40% is 2 translated of 5.
    EXPECT_EQ(session->statisticsText(), QStringLiteral("English (Source): 5 / 4, German (Translate): 40%"));
}

TEST_F(WalkersTest, indexViewFillsCaptionsButLeavesUnsortedAlone) {
    // A is expanded before the walk, and its child C is expected to get a rewritten caption too.
    find(1)->setExpanded(true);
    showTreeIndexes(session->tree());
    EXPECT_EQ(find(1)->caption(), QStringLiteral("lvl: 1, i: 0, g: 0, db: 1, sort: 1, title: A"));
    EXPECT_EQ(find(3)->caption(), QStringLiteral("lvl: 2, i: 0, g: 1, db: 3, sort: 1, title: C"));
    EXPECT_EQ(find(5)->caption(), QStringLiteral("lvl: 2, i: 0, g: -1, db: 5, sort: 1, title: Orphan"));
    // The [Unsorted] group keeps its plain caption.
    EXPECT_EQ(find(idOwnerRoot)->caption(), QStringLiteral("[Unsorted]"));
}

TEST_F(WalkersTest, clearingTagObjectsFreesEveryItemData) {
    // Afterwards every item, groups and children included, has null data.
    TClearTagObjects(session->tree()).ScanRootLevel();
    for (TreeItem* item : session->tree().allItems())
        EXPECT_EQ(item->data(), nullptr) << item->caption().toStdString();
}

TEST_F(ContentFixture, statusTextOfTenDocuments) {
    QStringList statements{content(100, -1, "PROJECT_TITLE", "T")};
    for (int id = 1; id <= 10; ++id) {
        statements << content(id, 0, QStringLiteral("Doc%1").arg(id),
                              id <= 7 ? QStringLiteral("body") : QString());
        if (id <= 4)
            statements << translation(id, german, QStringLiteral("T"), QStringLiteral("V"));
    }
    open(handMadeFile(statements));
    // Without a translation language the text has only the source part: 10 documents, 7 with a
    // body.
    EXPECT_EQ(session->statisticsText(), QStringLiteral("English (Source): 10 / 7"));
    session->setIdLanguageTranslate(german);
    // 4 of 10 documents have German rows, which gives 40%.
    EXPECT_EQ(session->statisticsText(), QStringLiteral("English (Source): 10 / 7, German (Translate): 40%"));
}

TEST_F(ContentFixture, statusTextWithoutDocumentsOrKnownLanguages) {
    open(handMadeFile({content(100, -1, "PROJECT_TITLE", "T")}));
    session->setIdLanguageTranslate(german);
    // With no documents both counts are 0 and the percent is 0 rather than a division by zero.
    EXPECT_EQ(session->statisticsText(), QStringLiteral("English (Source): 0 / 0, German (Translate): 0%"));
    session->statistics().updateStatistics(1, 5);
    // With language ids 1 and 5 the text falls back to the plain labels "Source" and "Translate".
    EXPECT_EQ(session->statistics().getStatisticsInfo(), QStringLiteral("Source: 0 / 0, Translate: 0%"));
}

TEST(CalcPercentTest, roundsHalvesToEven_butNeverUpTo100WhileAnythingIsLeft) {
    // 2 of 3 is 66.7 and rounds to 67, unlike the progress percent that gives 66; 12.5 gives 12,
    // 37.5 gives 38, and 0.5 (1 of 200) gives 0, halves going to even; 99.77 and 99.5 would round
    // to 100 but stay 99 while anything is left.
    const int cases[][3] = {{0, 0, 0},   {3, 1, 33},  {3, 2, 67},     {8, 1, 12},    {8, 3, 38},
                            {10, 4, 40}, {200, 1, 0}, {441, 440, 99}, {200, 199, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(TTreeStatistics::calcPercent(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

} // namespace
