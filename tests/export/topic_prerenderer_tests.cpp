// Conversion ahead of the export run: the run gets exactly what converting in place gives, in its order,
// whatever it passes over or asks for out of turn.
#include "export/topic_prerenderer.h"
#include "markdown/markdown_processor.h"

#include <gtest/gtest.h>

namespace {

// A new processor for every call, so the reference result never carries link definitions or
// settings over from an earlier conversion.
QString convertInPlace(const QString& text) {
    return markdown::TMarkdownProcessor::CreateDialect(markdown::mdDaringFireball)->process(text);
}

std::vector<QString> topics(int count) {
    std::vector<QString> texts;
    // The number makes every text distinct, and each holds a headline, emphasis and a link, so a
    // result given to the wrong text would not match.
    for (int i = 0; i < count; ++i)
        texts.push_back(QStringLiteral("# Topic %1\n\nSee *this* and [that](page-%1.html).\n").arg(i));
    return texts;
}

TEST(TopicPrerendererTest, takeInOrder_givesWhatConvertingInPlaceGives) {
    const std::vector<QString> texts = topics(50);
    TopicPrerenderer prerenderer(texts, {});
    for (const QString& text : texts) {
        const std::optional<QString> html = prerenderer.take(text);
        ASSERT_TRUE(html.has_value());
        EXPECT_EQ(*html, convertInPlace(text));
    }
}

// After the insert the queue is topics 0, 1, 2, 2, 3, 4, 5, so texts[6] is topic 5: taking topic 1
// drops topic 0, the two takes of topic 2 use both queued copies, and topics 3 and 4 are passed
// over on the way to topic 5.
TEST(TopicPrerendererTest, passingOverTexts_keepsLaterOnesAndRepeatsAreTakenInTurn) {
    std::vector<QString> texts = topics(6);
    texts.insert(texts.begin() + 3, texts[2]); // a level's text met again as an item
    TopicPrerenderer prerenderer(texts, {});
    EXPECT_EQ(prerenderer.take(texts[1]), convertInPlace(texts[1])); // texts[0] passed over
    EXPECT_EQ(prerenderer.take(texts[2]), convertInPlace(texts[2]));
    EXPECT_EQ(prerenderer.take(texts[2]), convertInPlace(texts[2]));
    EXPECT_EQ(prerenderer.take(texts[0]), std::nullopt); // behind the run now
    EXPECT_EQ(prerenderer.take(QStringLiteral("not queued")), std::nullopt);
    EXPECT_EQ(prerenderer.take(texts[6]), convertInPlace(texts[6]));
}

TEST(TopicPrerendererTest, extendedProfile_convertsAsTheProjectChose) {
    const std::vector<QString> texts{QStringLiteral("| a | b |\n|---|---|\n\"quoted\"\n")};
    TopicPrerenderer prerenderer(texts, TopicProfile{true});
    const auto processor = markdown::TMarkdownProcessor::CreateDialect(markdown::mdDaringFireball);
    processor->setExtendedProfile(true);
    const QString expected = processor->process(texts[0]);
    // A table only comes out in the extended profile, so this check keeps the test from passing
    // when both sides convert plainly.
    EXPECT_TRUE(expected.startsWith(QStringLiteral("<table>")));
    EXPECT_EQ(prerenderer.take(texts[0]), expected);
}

TEST(TopicPrerendererTest, resultsLargerThanTheWindowHolds_stillComeOutInOrder) {
    std::vector<QString> texts;
    // Six texts of three million characters, each of its own letter, so a result handed to the
    // wrong text shows.
    for (int i = 0; i < 6; ++i)
        texts.push_back(QString(3'000'000, QLatin1Char('a' + i)));
    TopicPrerenderer prerenderer(texts, {});
    for (const QString& text : texts)
        EXPECT_EQ(prerenderer.take(text), convertInPlace(text));
}

TEST(TopicPrerendererTest, stoppingEarly_joinsTheWorkers) {
    const std::vector<QString> texts = topics(200);
    TopicPrerenderer prerenderer(texts, {});
    // Only the first of 200 texts is taken; the test ends by destroying the prerenderer with the
    // rest still queued, and passes only if that returns.
    EXPECT_TRUE(prerenderer.take(texts[0]).has_value());
}

} // namespace
