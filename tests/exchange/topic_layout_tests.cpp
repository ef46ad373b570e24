/*
 * Tests TopicLayout, which splits a Markdown topic into kinded blocks of translatable text and
 * assembles translated texts back into the source's structure. A table checks the blocks found for
 * each construct and that assembling with no texts returns the input unchanged. Two more tests
 * cover filling in translations and comparing layouts by shape.
 */
#include "exchange/topic_layout.h"

#include "exchange_test_support.h"

#include <gtest/gtest.h>

namespace {

// Expected blocks in order, each text without its markers, indentation or trailing break spaces.
struct BlockCase {
    const char* markdown;
    std::vector<std::pair<BlockKind, const char*>> blocks;
};

class TopicLayoutBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(TopicLayoutBlocks, findsTheBlocksAndGivesTheSourceBack) {
    const QString markdown = QString::fromUtf8(GetParam().markdown);
    const TopicLayout layout = TopicLayout::split(markdown);
    std::vector<std::pair<BlockKind, QString>> found;
    for (const TopicBlock& block : layout.blocks())
        found.emplace_back(block.kind, block.text);
    std::vector<std::pair<BlockKind, QString>> expected;
    for (const auto& [kind, text] : GetParam().blocks)
        expected.emplace_back(kind, QString::fromUtf8(text));
    EXPECT_EQ(found, expected);
    // With no texts, assemble must give back the exact source, so split keeps even what yields no
    // block, such as the rule, the link definition and the CRLF endings of the last row.
    EXPECT_EQ(layout.assemble({}), markdown);
}

// Closing hashes and underlines are left out of the heading text, and a lone # gives no block.
// Continuation lines join their item with a newline, nested and quoted items are plain list items,
// and code and block HTML keep their whole source. Inline HTML at a line start stays a paragraph.
INSTANTIATE_TEST_SUITE_P(
    Constructs, TopicLayoutBlocks,
    testing::Values(
        BlockCase{"", {}},
        BlockCase{"One\ntwo\n\nThree  \n",
                  {{BlockKind::Paragraph, "One\ntwo"}, {BlockKind::Paragraph, "Three"}}},
        BlockCase{"## Setup ##\n#\nTitle\n=====\n",
                  {{BlockKind::Heading, "Setup"}, {BlockKind::Heading, "Title"}}},
        BlockCase{"text\n# Head", {{BlockKind::Paragraph, "text"}, {BlockKind::Heading, "Head"}}},
        BlockCase{
            "* a\n* b\n  more\n\n1. one\n",
            {{BlockKind::ListItem, "a"}, {BlockKind::ListItem, "b\nmore"}, {BlockKind::ListItem, "one"}}},
        BlockCase{"* outer\n\n    * inner\n",
                  {{BlockKind::ListItem, "outer"}, {BlockKind::ListItem, "inner"}}},
        BlockCase{
            "> quoted *text*\n> goes on\n>\n> second\n",
            {{BlockKind::QuoteParagraph, "quoted *text*\ngoes on"}, {BlockKind::QuoteParagraph, "second"}}},
        BlockCase{"> * in a quote\n", {{BlockKind::ListItem, "in a quote"}}},
        BlockCase{"Run:\n\n    make\n\n    make install\n\nDone.",
                  {{BlockKind::Paragraph, "Run:"},
                   {BlockKind::Code, "    make\n\n    make install"},
                   {BlockKind::Paragraph, "Done."}}},
        BlockCase{"```\ncode\n```\n", {{BlockKind::Code, "```\ncode\n```"}}},
        BlockCase{"<div>\n<p>Hi</p>\n</div>\nafter",
                  {{BlockKind::Html, "<div>\n<p>Hi</p>\n</div>"}, {BlockKind::Paragraph, "after"}}},
        BlockCase{"<!-- note\nstill -->\n", {{BlockKind::Html, "<!-- note\nstill -->"}}},
        BlockCase{"<span>inline</span> text\n", {{BlockKind::Paragraph, "<span>inline</span> text"}}},
        BlockCase{"a\n\n---\n\n[id]: http://example.com\nb\r\nc\r\n",
                  {{BlockKind::Paragraph, "a"}, {BlockKind::Paragraph, "b\nc"}}}));

TEST(TopicLayout, assemble_putsTranslatedTextsIntoTheSourceStructure) {
    // Four blocks: heading, quoted list item, paragraph ending in a break, and indented code. The
    // three texts fill the first three and the code keeps its source, while the third line of the
    // list text gets its own '>   ' prefix.
    const TopicLayout layout =
        TopicLayout::split(QStringLiteral("# Title #\n\n> * one\n>   two\n\nend  \n\n    code\n"));
    ASSERT_EQ(layout.blocks().size(), 4u);
    EXPECT_EQ(layout.assemble(
                  {QStringLiteral("Titel"), QStringLiteral("eins\nzwei\ndrei"), QStringLiteral("Ende")}),
              QStringLiteral("# Titel #\n\n> * eins\n>   zwei\n>   drei\n\nEnde  \n\n    code\n"));
    // A heading stays one line, and fewer lines drop the markers of the missing ones.
    EXPECT_EQ(layout.assemble({QStringLiteral("a\nb"), QStringLiteral("eins"), QStringLiteral("x")}),
              QStringLiteral("# a b #\n\n> * eins\n\nx  \n\n    code\n"));
}

TEST(TopicLayout, sameShape_comparesBlockKindsOnly) {
    const TopicLayout source = TopicLayout::split(QStringLiteral("# A\n\ntext\n"));
    EXPECT_TRUE(source.sameShape(TopicLayout::split(QStringLiteral("# B\n\nText\nmore\n"))));
    // Changed wording and added lines keep the shape; a list item instead of a paragraph, or a
    // missing block, does not.
    EXPECT_FALSE(source.sameShape(TopicLayout::split(QStringLiteral("# B\n\n* text\n"))));
    EXPECT_FALSE(source.sameShape(TopicLayout::split(QStringLiteral("# B\n"))));
}

} // namespace
