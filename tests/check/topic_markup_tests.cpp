/*
 * Table-driven test of scanTopicMarkup: each case gives the expected topic-link ids, image
 * references, placeholder names and counts of links and code regions, and the loop compares every
 * field. The cases show that references inside inline code spans and fenced blocks are skipped,
 * and that an unclosed backtick starts no span.
 */
#include "check/topic_markup.h"

#include <gtest/gtest.h>

namespace {

struct MarkupCase {
    const char* text;
    std::vector<int> topicLinks;
    QStringList images;
    QStringList placeholders;
    int links;
    int code;
};

TEST(TopicMarkup, findsReferencesOutsideCode) {
    const MarkupCase cases[] = {
        {"plain", {}, {}, {}, 0, 0},
        {"[a](#doc12) [b](#doc3 \"title\") [c](https://x.org) [d](<#doc4>)", {12, 3, 4}, {}, {}, 4, 0},
        {"![p]({img-id:3}) ![q]({img-id:x})", {}, {"3", "x"}, {}, 0, 0},
        {"By {PRODUCT} and {img-id:2} and {two words}", {}, {}, {"PRODUCT"}, 0, 0},
        {"`{NOT}` and ``[a](#doc1) ` `` but {YES}", {}, {}, {"YES"}, 0, 2},
        {"```\n[a](#doc1) {NOT}\n```\n~~~~\n![p]({img-id:1})\n~~~~\n[b](#doc2)", {2}, {}, {}, 1, 2},
        {"an `unclosed span [a](#doc5)", {5}, {}, {}, 1, 0},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.text);
        const TopicMarkup markup = scanTopicMarkup(QString::fromUtf8(c.text));
        EXPECT_EQ(markup.topicLinks, c.topicLinks);
        EXPECT_EQ(markup.imageReferences, c.images);
        // The image count must equal the number of expected references, so an unreadable id such
        // as "x" still counts as one image.
        EXPECT_EQ(markup.images, c.images.size());
        EXPECT_EQ(markup.placeholders, c.placeholders);
        EXPECT_EQ(markup.links, c.links);
        EXPECT_EQ(markup.code, c.code);
    }
}

} // namespace
