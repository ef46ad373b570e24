#pragma once
// A topic's Markdown split into the blocks a translator works on and the structure around them.
// Paragraphs, headings, list item texts and quote paragraphs are translatable blocks whose text has
// every structure marker taken out (heading signs, list and quote markers, indentation, the
// underline of a heading, trailing spaces); code blocks and HTML blocks are blocks that are never
// translated; empty lines, rules and link definitions are structure only. Putting the source
// texts back gives the topic byte for byte; putting translated texts in gives the translation
// with the source's structure.
//
//   "# Setup\n\n> Read *this*.\n> Twice.\n\n    make\n"
//   => heading "Setup", quote paragraph "Read *this*.\nTwice.", code block "    make"

#include <QString>
#include <QStringList>
#include <vector>

enum class BlockKind { Paragraph, Heading, ListItem, QuoteParagraph, Code, Html };

struct TopicBlock {
    BlockKind kind = BlockKind::Paragraph;
    // The text without structure markers; for a code or HTML block its lines as written.
    QString text;
    // Where the lines of a translatable text sit: the markers in front of each source line, the
    // line breaks between them, and the markers for a line a translation adds.
    QStringList prefixes;
    QStringList lineBreaks;
    QString continuation;

    bool translatable() const { return kind != BlockKind::Code && kind != BlockKind::Html; }
};

class TopicLayout {
public:
    static TopicLayout split(const QString& markdown);

    const std::vector<TopicBlock>& blocks() const { return FBlocks; }
    // The lower-cased ids of the topic's link reference definitions.
    const QStringList& linkIds() const { return FLinkIds; }

    // The topic with texts[i] in place of block i's text; code and HTML blocks keep their source.
    // A heading stays on one line.
    QString assemble(const QStringList& texts) const;
    // Whether the other layout has the same blocks of the same kinds, so that its texts can stand
    // beside this one's block by block.
    bool sameShape(const TopicLayout& other) const;

private:
    friend class TopicSplitter;

    struct Part {
        QString structure;
        int block = -1;
    };

    std::vector<TopicBlock> FBlocks;
    std::vector<Part> FParts;
    QStringList FLinkIds;
};
