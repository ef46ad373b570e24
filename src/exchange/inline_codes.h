#pragma once
// The text of one translation unit as a translator sees it: plain text runs and inline codes that
// stand for Markdown the translator must not break. Emphasis, strong, links and images are pairs
// around translatable text; code spans, template variables, inline HTML tags, automatic links and
// hard breaks are single codes with nothing translatable inside. Each code keeps the exact Markdown
// it stands for, so joining the pieces gives back the text byte for byte.
//
//   "See *this* `x` {PRODUCT}"  =>  "See " open(1) "this" close(1) " " code(2) " " code(3)
//   "[Help](help.html)"         =>  open(1) "Help" close(1), code 1 = "[" ... "](help.html)"
//   "![Logo]({img-id:7})"       =>  open(1) "Logo" close(1), code 1 = "![" ... "]({img-id:7})"

#include <QString>
#include <QStringList>
#include <vector>

// Reference is a link or image whose text is its reference id, so the text cannot be translated.
enum class CodeKind {
    Emphasis,
    Strong,
    Link,
    Image,
    CodeSpan,
    Variable,
    HtmlTag,
    AutoLink,
    Reference,
    HardBreak
};

struct InlineCode {
    int id = 0;
    CodeKind kind = CodeKind::CodeSpan;
    QString open;  // the whole Markdown of a single code, the opening markup of a pair
    QString close; // the closing markup of a pair; empty for a single code

    bool isPair() const {
        return kind == CodeKind::Emphasis || kind == CodeKind::Strong || kind == CodeKind::Link ||
               kind == CodeKind::Image;
    }
};

enum class PieceKind { Text, Open, Close, Single };

struct Piece {
    PieceKind kind = PieceKind::Text;
    QString text; // for Text
    int code = 0; // for the others: the id of the code

    bool operator==(const Piece&) const = default;
};

using Pieces = std::vector<Piece>;

struct CodedText {
    Pieces pieces;
    std::vector<InlineCode> codes; // ids count from 1 in order of appearance

    const InlineCode* findCode(int id) const;
};

// Markdown: every construct above; Plain (titles, variable values, which are not Markdown): only
// template variables and HTML tags.
enum class InlineSyntax { Markdown, Plain };

// linkIds are the lower-cased ids of the topic's link reference definitions: a reference link that
// uses its text as id ("[Help]" or "[Help][]") becomes a single code, since translating the text
// would break the link.
CodedText splitInline(const QString& text, InlineSyntax syntax, const QStringList& linkIds = {});

// The Markdown of pieces whose codes are those of source.
QString joinInline(const Pieces& pieces, const CodedText& source);

// Why pieces cannot stand for a translation of source, or empty when they can: every code of the
// source used exactly once, pairs opened before they close and properly nested, no unknown code.
QString checkCodes(const Pieces& pieces, const CodedText& source);

// The plain text of the pieces, for deciding whether a target is empty.
QString piecesText(const Pieces& pieces);
