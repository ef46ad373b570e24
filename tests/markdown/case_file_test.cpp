// Runs every case of the case files through a fresh processor and compares the HTML byte for byte.
#include "case_file.h"

#include "markdown/daring_fireball.h"

#include <gtest/gtest.h>

namespace markdown_test {
namespace {

class CaseFileTest : public ::testing::TestWithParam<MarkdownCase> {};

TEST_P(CaseFileTest, convertsToExpectedHtml) {
    const MarkdownCase& c = GetParam();
    markdown::TMarkdownDaringFireball processor;
    processor.SetUnSafe(c.unsafe);
    processor.config().setForceExtendedProfile(c.extended);
    if (c.profile)
        processor.setExtendedProfile(true);
    EXPECT_EQ(processor.process(c.input).toStdString(), c.expected.toStdString())
        << c.description.toStdString() << "\ninput:\n"
        << c.input.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseFileTest,
                         ::testing::ValuesIn(loadCaseFolder(QStringLiteral(MARKDOWN_CASES_DIR))),
                         [](const ::testing::TestParamInfo<MarkdownCase>& info) { return info.param.name; });

} // namespace
} // namespace markdown_test
