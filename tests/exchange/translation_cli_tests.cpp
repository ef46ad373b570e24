// The exchange as a user runs it: a project built from a text source, exported for a translator,
// filled by a script that changes only the text, read by the outside tools and imported again.

#include "cli/cli_runner.h"
#include "exchange_test_support.h"
#include "project/sqlite_connection.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Source for the CLI's build command: each @@ line starts the project settings, an image, a
// variable, a topic or a subtopic. The Welcome topic gathers emphasis, code, variables, links, a
// reference, an image, tags, a hard break, lists, a quote, indented code, block HTML and a setext
// heading, so one export exercises them together. The subtopics add an empty body and escaped
// text.
const char* const guideSource = R"(@@ project
title: Guide
description: A guide
language: 220
languages: 260 240

@@ image logo.png | Logo

@@ variable PRODUCT
Lexiweave <b>Pro</b>

@@ topic Welcome to {PRODUCT}
# Getting *started*

Lexiweave helps you write **help pages** with `code` and {PRODUCT}.
A second line ends with a break  
and goes on. See [the *manual*](manual.html "Manual") or [FAQ].

![Company logo]({img-id:1})

* First item with <kbd>Ctrl</kbd>
* Second item
    continued

1. Numbered <mail@example.com>

> A quoted *paragraph*
> over two lines.

    make install

<div class="note">
Raw HTML
</div>

Setext heading
--------------

[faq]: faq.html

@@ subtopic Empty body

@@ subtopic Details
Details of \*escaped\* text & more.
)";

// What the upper-casing translator makes of the topic: text changed, every code and all
// structure as in the source.
const char* const expectedWelcome = R"(# GETTING *STARTED*

LEXIWEAVE HELPS YOU WRITE **HELP PAGES** WITH `code` AND {PRODUCT}.
A SECOND LINE ENDS WITH A BREAK  
AND GOES ON. SEE [THE *MANUAL*](manual.html "Manual") OR [FAQ].

![COMPANY LOGO]({img-id:1})

* FIRST ITEM WITH <kbd>CTRL</kbd>
* SECOND ITEM
    CONTINUED

1. NUMBERED <mail@example.com>

> A QUOTED *PARAGRAPH*
> OVER TWO LINES.

    make install

<div class="note">
Raw HTML
</div>

SETEXT HEADING
--------------

[faq]: faq.html)";

// If the open fails, ASSERT_TRUE records the failure and returns from this helper only; the
// calling test goes on.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty array rather than failing here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Upper-cases the text of inline XML: tags, entities and the content of <ph> stay as they are.
QString upperXmlText(const QString& xml) {
    QString out;
    // Walks the string once: a tag is copied up to its '>', a <ph> element through its '</ph>' so
    // the escaped markup inside keeps its case, and an entity up to its ';'. Example: 'a<ph
    // id="1">&lt;b&gt;</ph>b' gives 'A<ph id="1">&lt;b&gt;</ph>B'.
    for (qsizetype i = 0; i < xml.size();) {
        if (xml.at(i) == u'<') {
            qsizetype end = xml.indexOf(u'>', i) + 1;
            if (xml.mid(i, 3) == QLatin1String("<ph"))
                end = xml.indexOf(QLatin1String("</ph>"), i) + 5;
            out += xml.mid(i, end - i);
            i = end;
        } else if (xml.at(i) == u'&') {
            const qsizetype end = xml.indexOf(u';', i) + 1;
            out += xml.mid(i, end - i);
            i = end;
        } else {
            out += xml.at(i++).toUpper();
        }
    }
    return out;
}

// Upper-cases the text of a PO string: placeholders and escapes stay as they are.
QString upperPoText(const QString& text) {
    // Numbered placeholders like <1>, </1> and <2/> and backslash escapes are copied as they are,
    // and the text between them is upper-cased; otherwise an escape such as \n would become \N.
    // Example: 'a <1>b</1>' gives 'A <1>B</1>'.
    static const QRegularExpression keep(QStringLiteral(R"(</?\d+/?>|\\.)"));
    QString out;
    qsizetype from = 0;
    auto it = keep.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        out += text.mid(from, match.capturedStart() - from).toUpper() + match.captured();
        from = match.capturedEnd();
    }
    return out + text.mid(from).toUpper();
}

QByteArray fillXliff(const QByteArray& xliff) {
    // The lazy match with DotMatchesEverythingOption takes each <source> element alone, even when
    // it spans lines.
    static const QRegularExpression source(QStringLiteral("<source>(.*?)</source>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QString text = QString::fromUtf8(xliff);
    QString out;
    qsizetype from = 0;
    auto it = source.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        // Everything up to the end of the source element is copied, then a target with the
        // upper-cased content is inserted right after it.
        out += text.mid(from, match.capturedEnd() - from);
        out += QStringLiteral("<target>%1</target>").arg(upperXmlText(match.captured(1)));
        from = match.capturedEnd();
    }
    return (out + text.mid(from)).toUtf8();
}

// Every msgstr of an entry becomes its msgid upper-cased, in place of what it said; the header
// stays.
QByteArray fillPo(const QByteArray& po) {
    QStringList out;
    QStringList msgid;
    // InId collects the msgid line and its quoted continuation lines. InStr drops the msgstr's
    // continuation lines, which the filled copy replaces. Other copies lines unchanged.
    enum { Other, InId, InStr } state = Other;
    for (const QString& line : QString::fromUtf8(po).split(u'\n')) {
        const bool continued = line.startsWith(u'"');
        if (continued && state == InId) {
            msgid << line;
        } else if (continued && state == InStr) {
            continue;
        } else if (line.startsWith(QLatin1String("msgid "))) {
            msgid = {line.mid(6)};
            state = InId;
        } else if (line.startsWith(QLatin1String("msgstr ")) &&
                   msgid != QStringList{QStringLiteral("\"\"")}) {
            // The header's msgid is the empty string alone, so its msgstr is copied; a wrapped
            // msgid also starts with "" but has more lines and is filled. The msgstr keeps the
            // msgid's line layout: the first string follows msgstr, and each further string
            // becomes a continuation line.
            out << QStringLiteral("msgstr ") + upperPoText(msgid.first());
            for (qsizetype i = 1; i < msgid.size(); ++i)
                out << upperPoText(msgid[i]);
            state = InStr;
            continue;
        } else {
            state = Other;
        }
        out << line;
    }
    return out.join(u'\n').toUtf8();
}

bool toolExists(const QString& path) {
    return QFileInfo(path).isExecutable();
}

// Runs an outside tool; its exit code, standard output and error.
CliResult runTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // Waits at most 120000 ms, two minutes; the exit code and both outputs are read whatever the
    // outcome.
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// Each test gets its own temporary folder holding the source, logo.png and the project the build
// command made from them.
class TranslationExchange : public ::testing::Test {
protected:
    void SetUp() override {
        // The source's @@ image line names logo.png, so the file is written beside the source
        // before build runs.
        writeFile(folder.filePath("logo.png"), "png");
        writeFile(folder.filePath("guide.lwsrc"), guideSource);
        project = folder.filePath("guide.lwdoc");
        const CliResult built = runCli({"build", folder.filePath("guide.lwsrc"), project});
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    }

    CliResult exportFile(const QString& out, const QStringList& more = {}) {
        // Every export is for language 260; extra options are appended after -o FILE.
        return runCli(QStringList{"export-translation", project, "--language", "260", "-o", out} + more);
    }

    // The German translations as "source title|translated title|translated text", by source row.
    QStringList germanRows() {
        // Opens the project read-only between CLI runs. The join on idOwner gives each translated
        // row its source title, and ordering by content id gives the order that expectedRows
        // lists.
        SqliteConnection connection;
        connection.open(project, SqliteConnection::Mode::ReadOnlyImmutable);
        SqliteStatement statement = connection.prepare(QStringLiteral(
            "SELECT c.title, t.title, t.value FROM translates t JOIN content c ON c.id = t.idOwner "
            "WHERE t.idLanguage = 260 ORDER BY c.id"));
        QStringList rows;
        while (statement.step())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(statement.columnValue(0).toString(), statement.columnValue(1).toString(),
                             statement.columnValue(2).toString());
        return rows;
    }

    // Edits the source value directly in the database, for every content row with that title, so
    // translations exported before now belong to an older source.
    void changeSource(const QString& title, const QString& value) {
        SqliteConnection connection;
        connection.open(project);
        connection.execute(QStringLiteral("UPDATE content SET value = :value WHERE title = :title"),
                           {{QStringLiteral(":value"), value}, {QStringLiteral(":title"), title}});
    }

    QStringList expectedRows() const {
        // The upper-casing fill changes every text but keeps codes as in the source, so {PRODUCT},
        // <b>, link targets and code blocks keep their case; the empty subtopic keeps an empty
        // value.
        return {QStringLiteral("PROJECT_TITLE|PROJECT_TITLE|GUIDE"),
                QStringLiteral("PROJECT_DESCR|PROJECT_DESCR|A GUIDE"),
                QStringLiteral("PRODUCT|PRODUCT|LEXIWEAVE <b>PRO</b>"),
                QStringLiteral("Welcome to {PRODUCT}|WELCOME TO {PRODUCT}|") +
                    QString::fromUtf8(expectedWelcome),
                QStringLiteral("Empty body|EMPTY BODY|"),
                QStringLiteral("Details|DETAILS|DETAILS OF \\*ESCAPED\\* TEXT & MORE.")};
    }

    QTemporaryDir folder;
    QString project;
};

TEST_F(TranslationExchange, xliffRoundTrip_givesTheExpectedMarkdownAndTranslateToolkitReadsIt) {
    const QString out = folder.filePath("de.xlf");
    const CliResult exported = exportFile(out);
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // The export reports its units and items; the imports below report the same 15 and 6.
    EXPECT_EQ(exported.out.trimmed(), (out + QStringLiteral(": 15 units of 6 items")).toUtf8());
    const QByteArray xliff = readFile(out);
    EXPECT_TRUE(xliff.contains("translate=\"no\"")) << xliff.toStdString();
    EXPECT_FALSE(xliff.contains("manual.html")) << "link targets stay hidden";
    EXPECT_FALSE(xliff.contains("img-id")) << "image destinations stay hidden";

    const QString filled = folder.filePath("de-filled.xlf");
    writeFile(filled, fillXliff(xliff));
    // A missing tool is reported as a failure rather than a silent pass, so the format check is
    // not skipped unnoticed.
    if (toolExists(QStringLiteral("/usr/bin/xliff2po"))) {
        // Both the untouched export and the filled file must convert.
        for (const QString& file : {out, filled}) {
            const QString po = file + QStringLiteral(".po");
            const CliResult converted = runTool(QStringLiteral("/usr/bin/xliff2po"), {file, po});
            ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
            // Every unit, the code and HTML blocks included, and the header.
            EXPECT_EQ(readFile(po).count("\nmsgid \""), 18) << readFile(po).toStdString();
        }
    } else {
        ADD_FAILURE()
            << "xliff2po (Debian translate-toolkit) is not installed; the XLIFF was not checked by it";
    }

    // A dry run reports what it would import but writes nothing, so no row for language 260 exists
    // yet.
    const CliResult dry = runCli({"import-translation", project, filled, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.startsWith("would import: 15 units, 6 items would be written"))
        << dry.out.toStdString();
    EXPECT_EQ(germanRows(), QStringList());

    const CliResult imported = runCli({"import-translation", project, filled});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString() << imported.out.toStdString();
    EXPECT_TRUE(imported.out.startsWith("imported: 15 units, 6 items written")) << imported.out.toStdString();
    EXPECT_EQ(germanRows(), expectedRows());

    // The same file imported again writes nothing and counts all 15 units as unchanged.
    const CliResult again = runCli({"import-translation", project, filled});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains("imported: 0 units, 0 items written\nunchanged: 15"))
        << again.out.toStdString();
}

TEST_F(TranslationExchange, poRoundTrip_passesMsgfmtAndGivesTheExpectedMarkdown) {
    const QString out = folder.filePath("de.po");
    ASSERT_EQ(exportFile(out, {"--format", "po"}).exitCode, 0);
    const QString filled = folder.filePath("de-filled.po");
    writeFile(filled, fillPo(readFile(out)));
    if (toolExists(QStringLiteral("/usr/bin/msgfmt"))) {
        for (const QString& file : {out, filled}) {
            // msgfmt --check validates the PO syntax and header; the compiled catalog goes to
            // /dev/null, so only the exit code counts.
            const CliResult checked = runTool(QStringLiteral("/usr/bin/msgfmt"),
                                              {"--check", "-o", QStringLiteral("/dev/null"), file});
            EXPECT_EQ(checked.exitCode, 0) << checked.err.toStdString();
        }
    } else {
        ADD_FAILURE() << "msgfmt (Debian gettext) is not installed; the PO was not checked by it";
    }
    const CliResult imported = runCli({"import-translation", project, filled});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString() << imported.out.toStdString();
    EXPECT_EQ(germanRows(), expectedRows());

    // Made unit by unit from today's source, the translations are current; "Empty body" has no
    // body to translate and stays to do.
    EXPECT_TRUE(runCli({"stats", project, "--translation", "260"})
                    .out.contains("German: 2 of 3 current, 0 outdated, 1 to do"));

    // Exported again, each current translation stands beside its source as the targets.
    ASSERT_EQ(exportFile(out, {"--format", "po"}).exitCode, 0);
    const QByteArray again = readFile(out);
    EXPECT_TRUE(again.contains("msgid \"Empty body\"\nmsgstr \"\"\n")) << again.toStdString();
    // Counts each empty msgstr that ends its entry, before a blank line or at the end of the file.
    // The header's empty msgstr is followed by quoted lines and does not match, so the single
    // match is Empty body's and every other unit carries its translation.
    EXPECT_EQ(again.count("msgstr \"\"\n\n") + (again.endsWith("msgstr \"\"\n") ? 1 : 0), 1)
        << again.toStdString();

    // After Details changes, its translation is outdated, and --only outdated exports just that
    // item as 2 units. Untranslated gives the 1 unit left to do, and both filters together give 3
    // units of 2 items.
    changeSource(QStringLiteral("Details"), QStringLiteral("Details changed."));
    const QString only = folder.filePath("only.po");
    EXPECT_TRUE(exportFile(only, {"--only", "outdated"}).out.contains(": 2 units of 1 items"));
    EXPECT_FALSE(readFile(only).contains("<target")) << "an outdated translation is not offered";
    EXPECT_TRUE(exportFile(only, {"--only", "untranslated"}).out.contains(": 1 units of 1 items"));
    EXPECT_TRUE(exportFile(only, {"--only", "untranslated,outdated"}).out.contains(": 3 units of 2 items"));
}

TEST_F(TranslationExchange, import_skipsUnitsWhoseSourceChangedAndRefusesBrokenCodes) {
    const QString out = folder.filePath("de.xlf");
    ASSERT_EQ(exportFile(out).exitCode, 0);
    QByteArray filled = fillXliff(readFile(out));
    // Changing Details after the export makes the file's sources for that item differ from the
    // project.
    changeSource(QStringLiteral("Details"), QStringLiteral("Details changed."));
    // The translator dropped the code of the variable from the variable's text.
    filled.replace("<target>LEXIWEAVE <ph id=\"1\" ctype=\"x-html\">&lt;b&gt;</ph>PRO",
                   "<target>LEXIWEAVE PRO");
    filled.replace("<trans-unit id=\"4.title\"", "<trans-unit id=\"999.title\"");
    writeFile(folder.filePath("bad.xlf"), filled);

    const CliResult imported = runCli({"import-translation", project, folder.filePath("bad.xlf")});
    // With one unit skipped and one refused the run exits 1, yet the other units are written, as
    // the WELCOME TO {PRODUCT} row below shows.
    EXPECT_EQ(imported.exitCode, 1);
    const QString report = QString::fromUtf8(imported.out);
    EXPECT_TRUE(report.contains(QRegularExpression(R"(\d+\.1: the source changed since the export)")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(
        QRegularExpression(R"(\d+\.value: the target does not keep the inline codes: code \d is missing)")))
        << report.toStdString();
    EXPECT_TRUE(report.contains("skipped, source changed since the export: 1")) << report.toStdString();
    EXPECT_TRUE(report.contains("refused, malformed or inline codes not kept: 1")) << report.toStdString();
    const QStringList rows = germanRows();
    // The search text 'PRODUCT|' cannot match the topic rows, where PRODUCT is followed by a
    // closing brace, so it finds only a row for the variable.
    EXPECT_FALSE(rows.join(u'\n').contains(QLatin1String("PRODUCT|")))
        << "the refused variable keeps its text";
    EXPECT_TRUE(rows.join(u'\n').contains(QLatin1String("WELCOME TO {PRODUCT}")));
}

TEST_F(TranslationExchange, import_refusesWholeFilesThatDoNotBelongAndChangesNothing) {
    const QString out = folder.filePath("de.xlf");
    ASSERT_EQ(exportFile(out).exitCode, 0);
    const QByteArray filled = fillXliff(readFile(out));
    // The project's bytes, kept to show that each refused file leaves the project unchanged.
    const QByteArray before = readFile(project);
    struct Case {
        QByteArray content;
        const char* message;
    };
    QByteArray otherProject = filled;
    otherProject.replace("original=\"guide.lwdoc\"", "original=\"other.lwdoc\"");
    QByteArray otherLanguage = filled;
    otherLanguage.replace("target-language=\"de-DE\"", "target-language=\"it-IT\"");
    QByteArray sourceLanguage = filled;
    sourceLanguage.replace("target-language=\"de-DE\"", "target-language=\"en-US\"");
    // Half an XLIFF is not well-formed. The next three change the original project name or the
    // target language, either to one outside the project or to its source language. The last is a
    // PO whose header has a Language line but no project.
    const std::vector<Case> cases{
        {filled.left(filled.size() / 2), "malformed XML at line"},
        {otherProject, "the file belongs to the project \"other.lwdoc\", not to \"guide.lwdoc\""},
        {otherLanguage, "is not a language of this project"},
        {sourceLanguage, "is the project's source language"},
        {"msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n", "its header names no project"},
    };
    for (const Case& item : cases) {
        writeFile(folder.filePath("in"), item.content);
        const CliResult imported = runCli({"import-translation", project, folder.filePath("in")});
        EXPECT_EQ(imported.exitCode, 1);
        // Whole-file refusals are written to standard error, while per-unit problems go to the
        // report on standard output.
        EXPECT_TRUE(imported.err.contains(QLatin1String(item.message))) << imported.err.toStdString();
        EXPECT_EQ(readFile(project), before);
    }
}

TEST_F(TranslationExchange, commands_reportUsageAndHelp) {
    // Exit code 2 marks a usage error: no -o, an unknown format or --only value, or no input file.
    EXPECT_EQ(runCli({"export-translation", project, "--language", "260"}).exitCode, 2);
    EXPECT_EQ(
        runCli({"export-translation", project, "--language", "260", "--format", "doc", "-o", "x"}).exitCode,
        2);
    EXPECT_EQ(
        runCli({"export-translation", project, "--language", "260", "--only", "old", "-o", "x"}).exitCode, 2);
    EXPECT_EQ(runCli({"import-translation", project}).exitCode, 2);
    const CliResult help = runCli({"import-translation", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: lexiweave-cli import-translation FILE IN [--dry-run]"));
    EXPECT_EQ(runCli({"export-translation", "--help"}).exitCode, 0);
    // Exporting to the source language is a refusal with exit code 1, like importing a file that
    // does not exist.
    const CliResult source =
        runCli({"export-translation", project, "--language", "220", "-o", folder.filePath("x")});
    EXPECT_EQ(source.exitCode, 1);
    EXPECT_TRUE(source.err.contains(QLatin1String("source language"))) << source.err.toStdString();
    EXPECT_EQ(runCli({"import-translation", project, folder.filePath("missing.xlf")}).exitCode, 1);
}

} // namespace
