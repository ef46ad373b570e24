// "check": reports what would make the exported help wrong or incomplete, per language, for CI:
// exit 1 on errors (and on warnings with --strict), 0 otherwise.

#include "check/check_report_text.h"
#include "check/project_check.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/private_session.h"
#include "languages/language_library.h"
#include "project/project_rows.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds one object per language in report order, with its problems; untranslated and outdated
// appear only for translations, and the error and warning totals sit at the top level.
QJsonDocument reportJson(const CheckReport& report) {
    QJsonArray languages;
    for (const LanguageCheck& language : report.languages) {
        QJsonArray problems;
        for (const CheckProblem& problem : language.problems)
            problems.append(QJsonObject{{QStringLiteral("severity"), checkSeverityName(problem.severity)},
                                        {QStringLiteral("item"), problem.item},
                                        {QStringLiteral("kind"), problem.kind},
                                        {QStringLiteral("message"), problem.message}});
        QJsonObject entry{{QStringLiteral("language"), language.idLanguage},
                          {QStringLiteral("code"), TLanguageLibrary::codeOf(language.idLanguage)},
                          {QStringLiteral("source"), language.isSource},
                          {QStringLiteral("items"), language.items},
                          {QStringLiteral("problems"), problems}};
        if (!language.isSource) {
            entry.insert(QStringLiteral("untranslated"), language.untranslated);
            entry.insert(QStringLiteral("outdated"), language.outdated);
        }
        languages.append(entry);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("errors"), report.count(CheckSeverity::Error)},
                                     {QStringLiteral("warnings"), report.count(CheckSeverity::Warning)},
                                     {QStringLiteral("languages"), languages}});
}

// Each language's heading is followed by its problems, indented two spaces, and one totals line
// ends the report; a problem's topic title is empty when no content row has its id.
QString reportText(const CheckReport& report, const ProjectRows& rows) {
    const QHash<int, QString> titles = checkTopicTitles(rows);
    QStringList lines;
    for (const LanguageCheck& language : report.languages) {
        lines << checkLanguageHeading(language);
        for (const CheckProblem& problem : language.problems)
            lines << QStringLiteral("  %1: %2: %3")
                         .arg(checkSeverityName(problem.severity),
                              checkTopicName(problem.item, titles.value(problem.item)), problem.message);
    }
    lines << checkTotals(report);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int runCheckCommand(const QStringList& args) {
    QString error;
    // No option takes a value; json and strict are flags.
    const auto line = CommandLine::parse(args, {}, {QStringLiteral("json"), QStringLiteral("strict")}, error);
    if (!line || line->positional().size() != 1) {
        printError(line ? QStringLiteral("usage: lexiweave-cli check FILE [--json] [--strict]") : error);
        return exitUsage;
    }
    const QString projectFile = line->positional().first();
    // If the project can not be opened, the command fails and no report is printed.
    PrivateSession project;
    if (!project.open(projectFile))
        return exitFailure;
    // Rows are read once and serve both the check and the topic titles of the text report.
    const ProjectRows rows = readProjectRows(project.session().database().connection());
    // Relative image paths are resolved against the project file's folder.
    const CheckReport report = checkProject(rows, QFileInfo(projectFile).absolutePath());
    if (line->has(QStringLiteral("json")))
        printOut(QString::fromUtf8(reportJson(report).toJson(QJsonDocument::Indented)).trimmed());
    else
        printOut(reportText(report, rows));
    // The report is printed either way, and only the exit code tells failure. Example: 0 errors
    // and 2 warnings exit 0, or exitFailure with --strict.
    const bool failed = report.count(CheckSeverity::Error) > 0 ||
                        (line->has(QStringLiteral("strict")) && report.count(CheckSeverity::Warning) > 0);
    return failed ? exitFailure : 0;
}
