// Runs every case of the case files through a fresh processor and compares the HTML byte for byte.
#include "case_file.h"

#include "markdown/daring_fireball.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace markdown_test {
namespace {

class CaseFileTest : public ::testing::TestWithParam<MarkdownCase> {};

// Each case gets a fresh processor set from its own options, so nothing set for one case reaches
// another.
void configure(markdown::TMarkdownDaringFireball& processor, const MarkdownCase& c) {
    processor.SetUnSafe(c.unsafe);
    processor.config().setForceExtendedProfile(c.extended);
    if (c.profile)
        processor.setExtendedProfile(true);
}

TEST_P(CaseFileTest, convertsToExpectedHtml) {
    const MarkdownCase& c = GetParam();
    markdown::TMarkdownDaringFireball processor;
    configure(processor, c);
    // Marks come out here only for cases with the "lines" option, whose expected HTML holds them.
    processor.setMarkSourceLines(c.sourceLines);
    EXPECT_EQ(processor.process(c.input).toStdString(), c.expected.toStdString())
        << c.description.toStdString() << "\ninput:\n"
        << c.input.toStdString();
}

// Marking the source lines adds the attributes and nothing else, in the order of the text.
TEST_P(CaseFileTest, markedSourceLines_changeNothingButTheMarks) {
    const MarkdownCase& c = GetParam();
    markdown::TMarkdownDaringFireball processor;
    configure(processor, c);
    processor.setMarkSourceLines(true);
    QString html = processor.process(c.input);
    static const QRegularExpression mark(QStringLiteral(" data-source-line=\"([0-9]+)\""));
    // Marks must never fall back, and the last must not pass the line count; counting both line
    // feeds and carriage returns keeps the bound valid for any line endings, e.g. "a\r\nb\n"
    // allows up to 4.
    int last = 1;
    for (const QRegularExpressionMatch& m : mark.globalMatch(html)) {
        const int line = m.captured(1).toInt();
        EXPECT_GE(line, last) << c.description.toStdString();
        last = line;
    }
    EXPECT_LE(last, c.input.count(u'\n') + c.input.count(u'\r') + 1) << c.description.toStdString();
    // Cases without "lines" have no marks in their expected HTML, so removing them on both sides
    // lets every case be compared this way.
    html.remove(mark);
    EXPECT_EQ(html.toStdString(), QString(c.expected).remove(mark).toStdString())
        << c.description.toStdString();
}

// Each case's name, file base name and line, becomes its test name.
INSTANTIATE_TEST_SUITE_P(Cases, CaseFileTest,
                         ::testing::ValuesIn(loadCaseFolder(QStringLiteral(MARKDOWN_CASES_DIR))),
                         [](const ::testing::TestParamInfo<MarkdownCase>& info) { return info.param.name; });

} // namespace
} // namespace markdown_test
