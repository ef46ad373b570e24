/*
 * Tests the inline-code layer on Markdown: splitInline turns markup into numbered code pieces
 * around text, and shape prints those pieces in a brace notation. joinInline must rebuild the
 * exact input from them, and checkCodes must accept them as their own target. Further tests cover
 * Plain syntax and the messages checkCodes gives for broken targets.
 */
#include "exchange/inline_codes.h"

#include "exchange_test_support.h"

#include <gtest/gtest.h>

namespace {

// Writes pieces the way a reviewer reads them: {1}...{/1} around pairs, {2/} for single codes.
QString shape(const CodedText& coded) {
    QString out;
    for (const Piece& piece : coded.pieces) {
        // Any kind other than Text, Open or Close is printed as {n/}; the tests use Single for it.
        if (piece.kind == PieceKind::Text)
            out += piece.text;
        else if (piece.kind == PieceKind::Open)
            out += QStringLiteral("{%1}").arg(piece.code);
        else if (piece.kind == PieceKind::Close)
            out += QStringLiteral("{/%1}").arg(piece.code);
        else
            out += QStringLiteral("{%1/}").arg(piece.code);
    }
    return out;
}

struct InlineCase {
    const char* markdown;
    const char* shape;
};

class InlineCodes : public testing::TestWithParam<InlineCase> {};

TEST_P(InlineCodes, splitsMarkupIntoCodesAndJoinsItBackUnchanged) {
    const QString markdown = QString::fromUtf8(GetParam().markdown);
    // The label set lets [the FAQ][faq] and [FAQ] resolve as references, while [x], with no such
    // label, stays text in the table below.
    const CodedText coded = splitInline(markdown, InlineSyntax::Markdown, {QStringLiteral("faq")});
    EXPECT_EQ(shape(coded), QString::fromUtf8(GetParam().shape));
    // Joining with the same CodedText as source must give back the input byte for byte, escapes
    // and spacing included.
    EXPECT_EQ(joinInline(coded.pieces, coded), markdown);
    EXPECT_EQ(checkCodes(coded.pieces, coded), QString());
}

// Codes are numbered in order of first appearance, so ** takes 2 before _ takes 3. Code spans,
// autolinks, tags, {PRODUCT_NAME} and a two-space hard break become single codes, while lone
// asterisks, [x], {x y}, a bare < and escaped asterisks stay text.
INSTANTIATE_TEST_SUITE_P(
    Markdown, InlineCodes,
    testing::Values(InlineCase{"plain text", "plain text"},
                    InlineCase{"Hello *world* and **bold _nested_**",
                               "Hello {1}world{/1} and {2}bold {3}nested{/3}{/2}"},
                    InlineCase{"2 * 3 * 4 and *a", "2 * 3 * 4 and *a"},
                    InlineCase{"Use `make -j2` or ``a ` b``", "Use {1/} or {2/}"},
                    InlineCase{"See [the *help*](help.html \"Help\") now", "See {1}the {2}help{/2}{/1} now"},
                    InlineCase{"![Company logo]({img-id:12}) here", "{1}Company logo{/1} here"},
                    InlineCase{"Read [the FAQ][faq] or [FAQ] or [x]", "Read {1}the FAQ{/1} or {2/} or [x]"},
                    InlineCase{"Welcome to {PRODUCT_NAME}, {x y}", "Welcome to {1/}, {x y}"},
                    InlineCase{"a <b>bold</b> <br/> <!-- c --> < b", "a {1/}bold{2/} {3/} {4/} < b"},
                    InlineCase{"mail <me@example.com> or <http://x.org/>", "mail {1/} or {2/}"},
                    InlineCase{"line one  \nline two\nthree", "line one{1/}line two\nthree"},
                    InlineCase{"\\*not\\* emphasis", "\\*not\\* emphasis"}));

TEST(InlineCodes, plainSyntax_keepsOnlyVariablesAndTagsAsCodes) {
    // Plain syntax leaves asterisks and backticks as text: {NAME} is code 1, and <b> and </b> are
    // single codes 2 and 3 rather than a pair.
    const CodedText coded = splitInline(QStringLiteral("*{NAME}* <b>x</b> `y`"), InlineSyntax::Plain);
    EXPECT_EQ(shape(coded), QStringLiteral("*{1/}* {2/}x{3/} `y`"));
}

TEST(InlineCodes, checkCodes_refusesTargetsThatDropAddOrBreakCodes) {
    // In this source the emphasis is pair 1 and the code span is single code 2; each later call
    // breaks one rule.
    const CodedText source = splitInline(QStringLiteral("a *b* `c`"), InlineSyntax::Markdown);
    const Piece open{PieceKind::Open, {}, 1};
    const Piece close{PieceKind::Close, {}, 1};
    const Piece code{PieceKind::Single, {}, 2};
    const Piece text{PieceKind::Text, QStringLiteral("x"), 0};
    // Codes may move and text may be added: code 2 before pair 1 passes.
    EXPECT_EQ(checkCodes({code, text, open, text, close}, source), QString());
    EXPECT_EQ(checkCodes({open, text, close}, source), QStringLiteral("code 2 is missing"));
    EXPECT_EQ(checkCodes({open, close, code, code}, source), QStringLiteral("code 2 is used twice"));
    EXPECT_EQ(checkCodes({open, code}, source), QStringLiteral("code 1 is not closed"));
    EXPECT_EQ(checkCodes({close, open, code}, source),
              QStringLiteral("code 1 is closed where it is not open"));
    EXPECT_EQ(checkCodes({open, close, code, {PieceKind::Single, {}, 7}}, source),
              QStringLiteral("code 7 is not in the source"));
    // Code 1 is a pair in the source, so using 1 as a single code is refused.
    EXPECT_EQ(checkCodes({{PieceKind::Single, {}, 1}, code}, source),
              QStringLiteral("code 1 is used as the wrong kind"));
}

TEST(InlineCodes, joinInline_writesTheSourceMarkupAroundTranslatedText) {
    const CodedText source =
        splitInline(QStringLiteral("Click [here](a.html) for *more*"), InlineSyntax::Markdown);
    // The link is pair 1 and the emphasis is pair 2; the target puts 2 first, and joinInline
    // writes each code's markup around the translated text in the target's order.
    const Pieces target{{PieceKind::Text, QStringLiteral("Für "), 0}, {PieceKind::Open, {}, 2},
                        {PieceKind::Text, QStringLiteral("mehr"), 0}, {PieceKind::Close, {}, 2},
                        {PieceKind::Text, QStringLiteral(" "), 0},    {PieceKind::Open, {}, 1},
                        {PieceKind::Text, QStringLiteral("hier"), 0}, {PieceKind::Close, {}, 1}};
    EXPECT_EQ(joinInline(target, source), QStringLiteral("Für *mehr* [hier](a.html)"));
}

} // namespace
