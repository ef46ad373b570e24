// The projects shipped with the program, as the build made them from their sources.

#include "app/app_resources.h"
#include "content/content_session.h"
#include "content/tree_item_data.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The demo is copied into a temporary folder and opened from there, so the session works on the
// copy and the file the build produced stays as it was.
TEST(ShippedDemo, guideInGroupsWithGermanCompleteAndFrenchNot) {
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("demo.lwdoc"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEXIWEAVE_BUILD_DEMO), copy));
    ContentSession session(nullptr);
    ASSERT_TRUE(session.openDocument(copy));
    EXPECT_EQ(session.idLanguageSource(), 220);

    int topics = 0;
    int groups = 0;
    // Only items that carry document-type data count as topics; folders and items without data are
    // skipped.
    for (TreeItem* item : session.tree().allItems()) {
        if (!item->data() || item->data()->idType() != idTypeDocument)
            continue;
        ++topics;
        // A group is a topic on level 1 that has children; the bool adds 1 or 0 to the count.
        groups += item->level() == 1 && item->hasChildren();
    }
    // These are lower bounds, not exact counts, so adding topics or groups to the demo keeps them
    // passing.
    EXPECT_GE(topics, 12);
    EXPECT_GE(groups, 3);

    const auto languages = session.projectLanguages();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].idLanguage(), 260);
    EXPECT_EQ(languages[1].idLanguage(), 240);
    // Completion is counted against the chosen translation language, so each
    // setIdLanguageTranslate call changes what translateDocsCompleted() reports.
    session.setIdLanguageTranslate(260);
    EXPECT_EQ(session.statistics().translateDocsCompleted(), session.statistics().totalDocs());
    session.setIdLanguageTranslate(240);
    EXPECT_LT(session.statistics().translateDocsCompleted(), session.statistics().totalDocs());

    const std::vector<ImageRecord> images = session.database().images().all();
    // Each image record must name a file that exists on disk.
    for (const ImageRecord& image : images)
        EXPECT_TRUE(QFile::exists(image.filename));
    EXPECT_EQ(images.size(), 3u);
    session.closeDocument();
}

TEST(ShippedHelp, ourExportersDarkPageWithItsStyleInsideAndEveryTopic) {
    const QString help = readResourceText(QStringLiteral("RES_TXT_HELP"));
    // The text must not begin with a byte order mark, so it starts directly with the html tag.
    EXPECT_FALSE(help.startsWith(QChar(0xFEFF)));
    EXPECT_TRUE(help.startsWith(QStringLiteral("<html>")));
    EXPECT_TRUE(help.contains(QStringLiteral("<style>")));
    // The style is embedded in the page; a linked stylesheet would not be found next to the
    // resource.
    EXPECT_FALSE(help.contains(QStringLiteral("rel=\"stylesheet\"")));
    for (const char* topic :
         {"Introduction", "Features of the program", "How to create a new project",
          "How to export a project to documentation", "How to add another language to the project",
          "Project variables", "Working with the table of contents", "Why Markdown was chosen", "Pictures",
          "Links", "Tables", "Adding an element the editor has no command for"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(topic))) << topic;
    // An unknown resource name throws std::runtime_error rather than returning empty text.
    EXPECT_THROW(readResourceText(QStringLiteral("RES_TXT_NONE")), std::runtime_error);
}

} // namespace
