/*
 * Checks the render command against the Markdown library directly. Its output must equal, byte for
 * byte, what TMarkdownProcessor gives for the same text and safe setting, whether the text comes
 * from a file or from standard input. It also checks empty, invalid and missing input, and the
 * --profile option.
 */
#include "cli_runner.h"

#include "markdown/markdown_processor.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reference output uses the Daring Fireball dialect with SetUnSafe as given, encoded as UTF-8. The
// "classic" profile must match it, as the last test requires.
QByteArray processed(const QString& text, bool unsafe) {
    auto processor = markdown::TMarkdownProcessor::CreateDialect(markdown::mdDaringFireball);
    processor->SetUnSafe(unsafe);
    return processor->process(text).toUtf8();
}

} // namespace

TEST(CliRender, writesExactlyTheFragmentOfAFileOrStandardInput) {
    QTemporaryDir folder;
    const QByteArray text = "# Title\n\nSome *text* with <b>html</b> and <script>x</script>\n";
    QFile file(folder.filePath("in.md"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    const CliResult fromFile = runCli({"render", folder.filePath("in.md")});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    EXPECT_EQ(fromFile.out, processed(QString::fromUtf8(text), false));
    // With no file argument the text is read from standard input.
    const CliResult fromInput = runCli({"render", "--unsafe"}, text);
    EXPECT_EQ(fromInput.out, processed(QString::fromUtf8(text), true));
    EXPECT_NE(fromFile.out, fromInput.out) << "safe mode changes the script tag";
}

TEST(CliRender, survivesEmptyAndInvalidInput) {
    // No input at all still exits 0 with empty output.
    const CliResult empty = runCli({"render"});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.out.isEmpty());

    const CliResult invalid = runCli({"render"}, QByteArray("caf\xC3 \xFF\xFE text\n"));
    EXPECT_EQ(invalid.exitCode, 0);
    EXPECT_TRUE(invalid.out.contains("\xEF\xBF\xBD")) << "invalid bytes become replacement characters";

    const CliResult missing = runCli({"render", "/nonexistent/in.md"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("Can not open file: /nonexistent/in.md"));
}

TEST(CliRender, profileExtendedWritesPipeTablesAndAnUnknownProfileIsAUsageError) {
    const QByteArray table = "| a | b |\n|---|---|\n| 1 | 2 |\n";
    const CliResult extended = runCli({"render", "--profile", "extended"}, table);
    EXPECT_EQ(extended.exitCode, 0) << extended.err.toStdString();
    EXPECT_TRUE(extended.out.startsWith("<table>\n<thead>\n")) << extended.out.toStdString();
    const CliResult classic = runCli({"render", "--profile", "classic"}, table);
    EXPECT_EQ(classic.out, processed(QString::fromUtf8(table), false));
    // An unknown profile name exits with 2, the status these tests expect for usage errors.
    EXPECT_EQ(runCli({"render", "--profile", "modern"}, table).exitCode, 2);
}
