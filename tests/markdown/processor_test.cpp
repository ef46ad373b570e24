// The processor facade: the dialect factory, safe mode and what a processor keeps between conversions.
#include "markdown/daring_fireball.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using markdown::TMarkdownProcessor;

TEST(MarkdownProcessorTest, createDialect_commonMark_failsWithUnknownDialect) {
    try {
        // mdCommonMark is a dialect the factory refuses; the error's message is checked exactly.
        TMarkdownProcessor::CreateDialect(markdown::mdCommonMark);
        FAIL() << "no error";
    } catch (const markdown::TMarkdownError& e) {
        EXPECT_STREQ(e.what(), "Unknown Markdown dialect");
    }
}

TEST(MarkdownProcessorTest, unSafe_startsFalseAndNegatesSafeMode) {
    auto processor = TMarkdownProcessor::CreateDialect(markdown::mdDaringFireball);
    EXPECT_FALSE(processor->UnSafe());
    processor->setUnSafe(true);
    EXPECT_TRUE(processor->UnSafe());
    // setUnSafe(true) turns the configuration's safe mode off, so UnSafe is its negation.
    EXPECT_FALSE(static_cast<markdown::TMarkdownDaringFireball&>(*processor).config().safeMode());
}

TEST(MarkdownProcessorTest, process_blankText_givesEmptyString) {
    auto processor = TMarkdownProcessor::CreateDialect(markdown::mdDaringFireball);
    EXPECT_EQ(processor->process(QString()), QString());
    // A null text and one of spaces and mixed line endings both give an empty string, not an empty
    // paragraph.
    EXPECT_EQ(processor->process(QStringLiteral("  \n\r\n   \n\n")), QString());
}

TEST(MarkdownProcessorTest, secondProcess_resolvesReferenceOfFirstText) {
    markdown::TMarkdownDaringFireball processor;
    // A definition alone writes nothing, but the processor keeps it: the second call finds "Id" as
    // "id", so reference ids ignore letter case.
    EXPECT_EQ(processor.process(QStringLiteral("[Id]: page.html \"Title\"\n")), QString());
    EXPECT_EQ(processor.process(QStringLiteral("See [id].")),
              QStringLiteral("<p>See <a href=\"page.html\" title=\"Title\">id</a>.</p>\n"));
}

// The profile line switches the emitter's flag for good, while the block builder's flag starts again
// from the configuration at every call: ids are still written, but no longer taken off headlines.
TEST(MarkdownProcessorTest, secondProcess_keepsEmitterProfileButNotBuilderProfile) {
    markdown::TMarkdownDaringFireball processor;
    EXPECT_EQ(processor.process(QStringLiteral("[$profile$]: extended\n## Setup {#setup}\n")),
              QStringLiteral("<h2 id=\"setup\">Setup</h2>\n"));
    EXPECT_EQ(processor.process(QStringLiteral("## Setup {#setup}\n(C) a -- b\n")),
              QStringLiteral("<h2>Setup {#setup}</h2>\n<p>&copy; a &ndash; b</p>\n"));
}

TEST(MarkdownProcessorTest, forceExtendedProfile_stripsIdsButLeavesEmitterPlain) {
    markdown::TMarkdownDaringFireball processor;
    processor.config().setForceExtendedProfile(true);
    // The other half of the test above: forcing the profile through the configuration takes the id
    // off the headline, yet "(C)" stays as written.
    EXPECT_EQ(processor.process(QStringLiteral("## Setup {#setup}\n(C)\n")),
              QStringLiteral("<h2>Setup</h2>\n<p>(C)</p>\n"));
}

TEST(MarkdownProcessorTest, safeMode_keptAcrossCalls) {
    markdown::TMarkdownDaringFireball processor;
    processor.SetUnSafe(true);
    EXPECT_EQ(processor.process(QStringLiteral("<script>")), QStringLiteral("<p><script></p>\n"));
    // Both calls keep the script tag, so the unsafe setting outlives a conversion.
    EXPECT_EQ(processor.process(QStringLiteral("<script>")), QStringLiteral("<p><script></p>\n"));
}

QString repeated(const char* unit, int count) {
    QString s;
    for (int i = 0; i < count; ++i)
        s += QString::fromLatin1(unit);
    return s;
}

// Nesting far beyond the limits must neither overflow the stack nor lose text.
TEST(MarkdownProcessorTest, deepNesting_convertsWithoutCrash) {
    markdown::TMarkdownDaringFireball processor;
    // 50,000 nested emphasis openers around a single "x": only the paragraph start and the one "x"
    // are checked.
    const QString emphasis = processor.process(repeated("*a _", 50000) + u'x' + repeated("_ b*", 50000));
    EXPECT_TRUE(emphasis.startsWith(u"<p>"));
    EXPECT_EQ(emphasis.count(u'x'), 1);
    const QString links = processor.process(repeated("[", 50000) + u'x' + repeated("](u)", 50000));
    EXPECT_EQ(links.count(u'x'), 1);
    // 100,000 quote markers give exactly kMaxBlockNesting blockquotes, and below, 100 list levels,
    // each indented four more spaces, give exactly kMaxBlockNesting lists.
    const QString quotes = processor.process(repeated(">", 100000) + u'x');
    EXPECT_EQ(quotes.count(u"<blockquote>"), markdown::kMaxBlockNesting);
    QString lists;
    for (int i = 0; i < 100; ++i)
        lists += QString(4 * i, QChar(u' ')) + QStringLiteral("* x\n");
    EXPECT_EQ(processor.process(lists).count(u"<ul>"), markdown::kMaxBlockNesting);
}

TEST(MarkdownProcessorTest, hugeText_copiesLongPlainRunsWhole) {
    // Texts of several million characters take another copying path for long runs of plain text; odd
    // lengths put the runs at every alignment, and a pattern of thirteen letters shows any shift.
    const auto run = [](qsizetype length, char16_t from) {
        // Uninitialized skips filling characters that the loop overwrites anyway.
        QString text(length, Qt::Uninitialized);
        for (qsizetype i = 0; i < length; ++i)
            text[i] = QChar(char16_t(from + i % 13));
        return text;
    };
    const QString first = run(5'000'001, u'a');
    // Starts at à, outside ASCII, and like the first run has an odd length.
    const QString second = run(3'000'003, u'\u00e0');
    const QString third = run(1'000'000, u'n');
    markdown::TMarkdownDaringFireball processor;
    const QString html = processor.process(QStringLiteral("x") + first + QStringLiteral("*y*") + second +
                                           QStringLiteral("\n\n") + third);
    const QString expected = QStringLiteral("<p>x") + first + QStringLiteral("<em>y</em>") + second +
                             QStringLiteral("</p>\n<p>") + third + QStringLiteral("</p>\n");
    // The place of the first difference, not ten million characters of both.
    ASSERT_EQ(html.size(), expected.size());
    // mismatch returns the first differing position; equal sizes were asserted, so it cannot run
    // past expected, and the whole size means no difference.
    EXPECT_EQ(std::mismatch(html.begin(), html.end(), expected.begin()).first - html.begin(), html.size());
}

TEST(MarkdownProcessorTest, panicMode_escapesEveryLessThanSign) {
    markdown::TMarkdownDaringFireball processor;
    processor.config().setPanicMode(true);
    // Every "<" becomes "&lt;", tags included, while ">" stays.
    EXPECT_EQ(processor.process(QStringLiteral("a<b> <div>")), QStringLiteral("<p>a&lt;b> &lt;div></p>\n"));
}

// Writes the meta and the lines it gets in brackets, so the test sees exactly what the processor
// hands over.
class RecordingBlockEmitter : public markdown::TBlockEmitter {
public:
    void emitBlock(QString& out_, const QStringList& lines, const QString& meta) override {
        out_ += u'[' + meta + u'|' + lines.join(u'/') + u']';
    }
};

class RecordingSpanEmitter : public markdown::TSpanEmitter {
public:
    void emitSpan(QString& out_, const QString& content) override { out_ += u'{' + content + u'}'; }
};

// The output hooks replace code blocks (lines without indentation, empty lines empty) and render the
// double-bracket span of the extended profile.
TEST(MarkdownProcessorTest, outputHooks_replaceCodeBlocksAndSpecialLinks) {
    markdown::TMarkdownDaringFireball processor;
    processor.config().setCodeBlockEmitter(std::make_unique<RecordingBlockEmitter>());
    processor.config().setSpecialLinkEmitter(std::make_unique<RecordingSpanEmitter>());
    // "    a\n\n      b\n" reaches the emitter as "a", "" and "  b" with empty meta, and nothing
    // of the processor's own surrounds the result.
    EXPECT_EQ(processor.process(QStringLiteral("    a\n\n      b\n")), QStringLiteral("[|a//  b]"));
    // The span's content is converted before it reaches the emitter, so "*x*" arrives as
    // <em>x</em>.
    EXPECT_EQ(processor.process(QStringLiteral("[$profile$]: extended\nsee [[Page *x*]] now\n")),
              QStringLiteral("<p>see {Page <em>x</em>} now</p>\n"));
    processor.config().setForceExtendedProfile(true);
    // Forcing the profile turns fences on, and the fence's "java" becomes the meta.
    EXPECT_EQ(processor.process(QStringLiteral("~~~ java\nint x;\n~~~\n")), QStringLiteral("[java|int x;]"));
}

} // namespace

TEST(MarkdownProcessorTest, sourceLines_countAgainInEveryConversion) {
    markdown::TMarkdownDaringFireball processor;
    processor.setMarkSourceLines(true);
    const QString text = QStringLiteral("one\n\ntwo\n");
    const QString expected =
        QStringLiteral("<p data-source-line=\"1\">one</p>\n<p data-source-line=\"3\">two</p>\n");
    EXPECT_EQ(processor.process(text), expected);
    EXPECT_EQ(processor.process(text), expected);
    processor.setMarkSourceLines(false);
    EXPECT_EQ(processor.process(text), QStringLiteral("<p>one</p>\n<p>two</p>\n"));
}
