// "check": reports what would make the exported help wrong or incomplete, per language, for CI:
// exit 1 on errors (and on warnings with --strict), 0 otherwise.

#include "check/project_check.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/private_session.h"
#include "languages/language_library.h"
#include "project/project_rows.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString severityName(CheckSeverity severity) {
    return severity == CheckSeverity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QString languageCode(int idLanguage) {
    TLanguageLibrary library;
    const TLanguageInfoItem info = library.findLanguage(idLanguage);
    return library.languageNotFound() ? QString() : QString::fromUtf16(info.idFile);
}

QString languageTitle(int idLanguage) {
    TLanguageLibrary library;
    const TLanguageInfoItem info = library.findLanguage(idLanguage);
    return library.languageNotFound() ? QStringLiteral("Language %1").arg(idLanguage)
                                      : QString::fromUtf16(info.title);
}

QJsonDocument reportJson(const CheckReport& report) {
    QJsonArray languages;
    for (const LanguageCheck& language : report.languages) {
        QJsonArray problems;
        for (const CheckProblem& problem : language.problems)
            problems.append(QJsonObject{{QStringLiteral("severity"), severityName(problem.severity)},
                                        {QStringLiteral("item"), problem.item},
                                        {QStringLiteral("kind"), problem.kind},
                                        {QStringLiteral("message"), problem.message}});
        QJsonObject entry{{QStringLiteral("language"), language.idLanguage},
                          {QStringLiteral("code"), languageCode(language.idLanguage)},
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

QString reportText(const CheckReport& report, const ProjectRows& rows) {
    QHash<int, QString> titles;
    for (const ContentRow& row : rows.content)
        titles.insert(row.id, row.title);
    QStringList lines;
    for (const LanguageCheck& language : report.languages) {
        QString head = QStringLiteral("%1%2: %3 topics")
                           .arg(languageTitle(language.idLanguage),
                                language.isSource ? QStringLiteral(" (source)") : QString())
                           .arg(language.items);
        if (!language.isSource)
            head += QStringLiteral(", %1 untranslated, %2 outdated")
                        .arg(language.untranslated)
                        .arg(language.outdated);
        lines << head;
        for (const CheckProblem& problem : language.problems)
            lines << QStringLiteral("  %1: #doc%2 \"%3\": %4")
                         .arg(severityName(problem.severity))
                         .arg(problem.item)
                         .arg(titles.value(problem.item), problem.message);
    }
    lines << QStringLiteral("%1 errors, %2 warnings")
                 .arg(report.count(CheckSeverity::Error))
                 .arg(report.count(CheckSeverity::Warning));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int runCheckCommand(const QStringList& args) {
    QString error;
    const auto line = CommandLine::parse(args, {}, {QStringLiteral("json"), QStringLiteral("strict")}, error);
    if (!line || line->positional().size() != 1) {
        printError(line ? QStringLiteral("usage: lexiweave-cli check FILE [--json] [--strict]") : error);
        return exitUsage;
    }
    const QString projectFile = line->positional().first();
    PrivateSession project;
    if (!project.open(projectFile))
        return exitFailure;
    const ProjectRows rows = readProjectRows(project.session().database().connection());
    const CheckReport report = checkProject(rows, QFileInfo(projectFile).absolutePath());
    if (line->has(QStringLiteral("json")))
        printOut(QString::fromUtf8(reportJson(report).toJson(QJsonDocument::Indented)).trimmed());
    else
        printOut(reportText(report, rows));
    const bool failed = report.count(CheckSeverity::Error) > 0 ||
                        (line->has(QStringLiteral("strict")) && report.count(CheckSeverity::Warning) > 0);
    return failed ? exitFailure : 0;
}
