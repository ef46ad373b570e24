// "stats": the status-bar statistics, then per language how many translations are current,
// outdated and to do; as JSON for scripts, and with thresholds that fail a CI run.

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/private_session.h"
#include "content/translation_status.h"
#include "languages/language_library.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>

namespace {

// Printed for --help, and when the arguments parse but do not name exactly one file.
const QString usage = QStringLiteral("usage: lexiweave-cli stats FILE [--translation ID] [--json] "
                                     "[--fail-under PERCENT] [--fail-on-outdated]");

// One entry per listed language, in the order readStatuses received the ids; both reports and the
// thresholds read these.
struct LanguageStatus {
    TLanguageInfoItem language;
    TranslationProgress progress;
};

// Only a whole number from 0 to 100 passes: "85" gives 85, while "101", "12.5" and "abc" give
// nullopt, which the caller reports as a usage error.
std::optional<int> parsePercent(const QString& text) {
    bool isNumber = false;
    const int percent = text.toInt(&isNumber);
    if (!isNumber || percent < 0 || percent > 100)
        return std::nullopt;
    return percent;
}

// Each language's status is read into the tree just before it is counted from that tree, so each
// count uses the marks of its own language and not those of the language read before it.
std::vector<LanguageStatus> readStatuses(ContentSession& session, const std::vector<int>& languages) {
    std::vector<LanguageStatus> statuses;
    TLanguageLibrary library;
    for (const int id : languages) {
        readTranslationStatus(session.database(), session.tree(), id);
        statuses.push_back({library.findLanguage(id), countTranslationProgress(session.tree(), id)});
    }
    return statuses;
}

// A JSON null instead of a number when the progress is not known, so a script can tell an unknown
// state from a count of zero.
QJsonValue knownOrNull(const TranslationProgress& progress, int value) {
    return progress.known ? QJsonValue(value) : QJsonValue();
}

// One compact JSON line: a "source" object with the project's source language and its item counts,
// then a "translations" array in the order of statuses.
QString jsonReport(ContentSession& session, const std::vector<LanguageStatus>& statuses) {
    TLanguageLibrary library;
    const TLanguageInfoItem source = library.findLanguage(session.idLanguageSource());
    // languageNotFound reports on the findLanguage call just made on the same library, and then
    // the source code is written as an empty string.
    const QString sourceCode = library.languageNotFound() ? QString() : QString::fromUtf16(source.idFile);
    const TTreeStatistics& statistics = session.statistics();
    QJsonArray translations;
    for (const LanguageStatus& status : statuses) {
        const TranslationProgress& progress = status.progress;
        translations.append(
            QJsonObject{{QStringLiteral("language"), progress.idLanguage},
                        {QStringLiteral("code"), QString::fromUtf16(status.language.idFile)},
                        {QStringLiteral("items"), progress.items},
                        {QStringLiteral("current"), knownOrNull(progress, progress.current)},
                        {QStringLiteral("outdated"), knownOrNull(progress, progress.outdated)},
                        {QStringLiteral("untranslated"), progress.untranslated},
                        {QStringLiteral("percent"), knownOrNull(progress, progress.percent())}});
    }
    // "items" counts all items, and "withText" counts the items whose source is completed.
    const QJsonObject report{{QStringLiteral("source"),
                              QJsonObject{{QStringLiteral("language"), session.idLanguageSource()},
                                          {QStringLiteral("code"), sourceCode},
                                          {QStringLiteral("items"), statistics.totalDocs()},
                                          {QStringLiteral("withText"), statistics.sourceDocsCompleted()}}},
                             {QStringLiteral("translations"), translations}};
    return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact));
}

// The reasons a listed language fails the thresholds; none when all pass.
QStringList thresholdFailures(const std::vector<LanguageStatus>& statuses, std::optional<int> failUnder,
                              bool failOnOutdated) {
    QStringList reasons;
    for (const LanguageStatus& status : statuses) {
        const TranslationProgress& progress = status.progress;
        const QString name = QString::fromUtf16(status.language.title);
        // An unknown state fails only when a threshold was asked for. With --fail-on-outdated, it
        // gives for example "German: translation status unknown"; without any threshold, it is
        // passed over.
        if (!progress.known) {
            if (failUnder || failOnOutdated)
                reasons << name + QStringLiteral(": translation status unknown");
            continue;
        }
        // With --fail-under 80, 75% current gives "German: 75% current, below 80%" and exactly 80%
        // passes; one language can add this reason and the outdated one.
        if (failUnder && progress.percent() < *failUnder)
            reasons << QStringLiteral("%1: %2% current, below %3%")
                           .arg(name)
                           .arg(progress.percent())
                           .arg(*failUnder);
        if (failOnOutdated && progress.outdated > 0)
            reasons << QStringLiteral("%1: %2 outdated").arg(name).arg(progress.outdated);
    }
    return reasons;
}

} // namespace

int runStatsCommand(const QStringList& args) {
    // Checked before parsing, so --help prints the usage even beside arguments that would not
    // parse.
    if (args.contains(QStringLiteral("--help"))) {
        printOut(usage);
        return 0;
    }
    QString error;
    // translation and fail-under take a value; json and fail-on-outdated are flags.
    const auto line = CommandLine::parse(args, {QStringLiteral("translation"), QStringLiteral("fail-under")},
                                         {QStringLiteral("json"), QStringLiteral("fail-on-outdated")}, error);
    // A parse failure prints the parser's own error; a wrong count of files prints the usage.
    if (!line || line->positional().size() != 1) {
        printError(line ? usage : error);
        return exitUsage;
    }
    std::optional<int> translation;
    if (line->has(QStringLiteral("translation"))) {
        translation = parseLanguage(line->value(QStringLiteral("translation")));
        if (!translation) {
            printError(unknownLanguageMessage(line->value(QStringLiteral("translation"))));
            return exitUsage;
        }
    }
    // All options are checked before the project is opened, so a bad value returns exitUsage
    // without touching the file.
    std::optional<int> failUnder;
    if (line->has(QStringLiteral("fail-under"))) {
        failUnder = parsePercent(line->value(QStringLiteral("fail-under")));
        if (!failUnder) {
            printError(QStringLiteral("--fail-under needs a whole percent from 0 to 100: %1")
                           .arg(line->value(QStringLiteral("fail-under"))));
            return exitUsage;
        }
    }
    PrivateSession project;
    if (!project.open(line->positional().first()))
        return exitFailure;
    ContentSession& session = project.session();

    // Without --translation, each project language is listed once, in the order the project gives
    // them, with repeats dropped.
    std::vector<int> languages;
    if (translation) {
        languages.push_back(*translation);
    } else {
        for (const TLanguageItem& language : session.projectLanguages()) {
            if (std::find(languages.begin(), languages.end(), language.idLanguage()) == languages.end())
                languages.push_back(language.idLanguage());
        }
    }
    // The first line as the status bar shows it, for the named language only.
    session.setIdLanguageTranslate(translation.value_or(0));
    // Taken before readStatuses, which reads each listed language's marks into the tree in turn.
    const QString firstLine = session.statisticsText();
    const std::vector<LanguageStatus> statuses = readStatuses(session, languages);

    // The JSON report replaces both the status line and the per-language lines.
    if (line->has(QStringLiteral("json"))) {
        printOut(jsonReport(session, statuses));
    } else {
        printOut(firstLine);
        // Each language's progress text gets " (75%)" appended only when its state is known.
        for (const LanguageStatus& status : statuses)
            printOut(status.progress.text(QString::fromUtf16(status.language.title)) +
                     (status.progress.known ? QStringLiteral(" (%1%)").arg(status.progress.percent())
                                            : QString()));
    }
    // The thresholds apply in both output modes; each reason goes to the error output, and any
    // reason makes the exit code exitFailure.
    const QStringList failures =
        thresholdFailures(statuses, failUnder, line->has(QStringLiteral("fail-on-outdated")));
    for (const QString& reason : failures)
        printError(reason);
    return failures.isEmpty() ? 0 : exitFailure;
}
