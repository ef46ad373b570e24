// "export-translation" and "import-translation": hand a language to a translator's tool as XLIFF
// or PO and take the result back.

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/private_session.h"
#include "exchange/translation_export.h"
#include "exchange/translation_import.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Printed, with a longer description, for --help or -h, and when the arguments parse but lack the
// file, --language or the output.
const QString exportUsage =
    QStringLiteral("usage: lexiweave-cli export-translation FILE --language ID [--format xliff|po] "
                   "[--only untranslated,outdated] -o OUT");
const QString importUsage = QStringLiteral("usage: lexiweave-cli import-translation FILE IN [--dry-run]");

// Scanning stops at "--", so in {"p.lxw", "--", "--help"} the "--help" is an argument and no help
// is printed.
bool wantsHelp(const QStringList& args) {
    for (const QString& arg : args) {
        if (arg == QLatin1String("--"))
            return false;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return true;
    }
    return false;
}

// "-o OUT" is the short form of "--out OUT".
QStringList expandShortOptions(QStringList args) {
    // Every argument equal to "-o" is replaced, wherever it stands in the list.
    for (QString& arg : args)
        if (arg == QLatin1String("-o"))
            arg = QStringLiteral("--out");
    return args;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a short write or
// a failed commit leaves an existing file unchanged and prints the reason.
bool writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    printError(QStringLiteral("Can not write file: %1 (%2)").arg(path, file.errorString()));
    return false;
}

// A comma-separated list whose empty parts are skipped and whose words are trimmed: "untranslated,
// outdated" sets both. An unknown word fails, and so does "," or "", since neither flag gets set.
bool parseOnly(const QString& text, ExportOptions& options) {
    for (const QString& state : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (state.trimmed() == QLatin1String("untranslated"))
            options.onlyUntranslated = true;
        else if (state.trimmed() == QLatin1String("outdated"))
            options.onlyOutdated = true;
        else
            return false;
    }
    return options.onlyUntranslated || options.onlyOutdated;
}

} // namespace

int runExportTranslationCommand(const QStringList& args) {
    if (wantsHelp(args)) {
        printOut(
            exportUsage +
            QStringLiteral("\n\nWrites the units of every topic title, topic block and project variable in "
                           "the language\nID for a translator's tool. --format xliff (default) writes "
                           "XLIFF 1.2, --format po\na gettext PO file. --only picks the items that are "
                           "untranslated, outdated or both."));
        return 0;
    }
    QString error;
    // "-o" is turned into "--out" before parsing; all four options take a value and there are no
    // flags.
    const auto line = CommandLine::parse(
        expandShortOptions(args),
        {QStringLiteral("language"), QStringLiteral("format"), QStringLiteral("only"), QStringLiteral("out")},
        {}, error);
    if (!line || line->positional().size() != 1 || !line->has(QStringLiteral("language")) ||
        !line->has(QStringLiteral("out"))) {
        printError(line ? exportUsage : error);
        return exitUsage;
    }
    ExportOptions options;
    const std::optional<int> language = parseLanguage(line->value(QStringLiteral("language")));
    if (!language) {
        printError(unknownLanguageMessage(line->value(QStringLiteral("language"))));
        return exitUsage;
    }
    options.idLanguage = *language;
    // An empty value or "xliff" keeps the format that ExportOptions starts with; only "po" changes
    // it, and any other word is refused.
    const QString format = line->value(QStringLiteral("format"));
    if (format == QLatin1String("po")) {
        options.format = ExchangeFormat::Po;
    } else if (!format.isEmpty() && format != QLatin1String("xliff")) {
        printError(QStringLiteral("unknown format: %1 (xliff or po)").arg(format));
        return exitUsage;
    }
    if (line->has(QStringLiteral("only")) && !parseOnly(line->value(QStringLiteral("only")), options)) {
        printError(QStringLiteral("--only takes untranslated, outdated or both: ") +
                   line->value(QStringLiteral("only")));
        return exitUsage;
    }

    // The project is opened only once every option has passed, so usage errors never open it.
    PrivateSession project;
    if (!project.open(line->positional().first()))
        return exitFailure;
    // An export error ends the command before anything is written, so no output file is created.
    const ExportResult result = exportTranslation(project.session(), options);
    if (!result.error.isEmpty()) {
        printError(result.error);
        return exitFailure;
    }
    const QString out = line->value(QStringLiteral("out"));
    if (!writeFile(out, result.content))
        return exitFailure;
    // For example "out.xlf: 12 units of 5 items".
    printOut(QStringLiteral("%1: %2 units of %3 items").arg(out).arg(result.units).arg(result.items));
    return 0;
}

int runImportTranslationCommand(const QStringList& args) {
    if (wantsHelp(args)) {
        printOut(importUsage +
                 QStringLiteral(
                     "\n\nReads a translated XLIFF or PO file made by export-translation and writes its "
                     "targets as\nthe translation, keeping the source's structure. Units whose source "
                     "changed since the\nexport, unknown units and targets that break inline codes are "
                     "refused and listed; the\ncommand then exits 1. --dry-run reports without writing."));
        return 0;
    }
    QString error;
    // The only flag is dry-run, and exactly two arguments are needed: the project, then the
    // translated file.
    const auto line = CommandLine::parse(args, {}, {QStringLiteral("dry-run")}, error);
    if (!line || line->positional().size() != 2) {
        printError(line ? importUsage : error);
        return exitUsage;
    }
    const QString projectFile = line->positional().at(0);
    const QString inputFile = line->positional().at(1);
    // The input is read in full before the project is opened, so an unreadable input never opens
    // the project.
    QFile input(inputFile);
    if (!input.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("Can not read file: %1 (%2)").arg(inputFile, input.errorString()));
        return exitFailure;
    }
    const QByteArray content = input.readAll();

    // The import works on a private copy that replaces the file only once it is complete, so a
    // working copy of a running program is never touched and a failure leaves the file as it was.
    PrivateSession project;
    if (!project.open(projectFile))
        return exitFailure;
    ContentSession& session = project.session();
    const bool dryRun = line->has(QStringLiteral("dry-run"));
    const ImportReport report = importTranslation(session, content, dryRun);
    // A file error prints the report's summary to the error output and saves nothing.
    if (!report.fileError.isEmpty()) {
        printError(report.summary(dryRun).join(QLatin1Char('\n')));
        return exitFailure;
    }
    printOut(report.summary(dryRun).join(QLatin1Char('\n')));
    // Saves only outside a dry run and only when the import changed something. The session saves
    // into the file it opened, which is the private copy; those bytes then replace the project
    // file through writeFile.
    if (!dryRun && session.isModifedProject()) {
        if (!session.saveDocument())
            return exitFailure;
        QFile saved(session.fileHelper().sourceFilename());
        if (!saved.open(QIODevice::ReadOnly) || !writeFile(projectFile, saved.readAll()))
            return exitFailure;
    }
    // Refused units make the exit code exitFailure even though the accepted targets were saved.
    return report.refused() ? exitFailure : 0;
}
