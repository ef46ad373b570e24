/*
 * Runs the export command. It parses and checks every option, fills TExportData, opens the project
 * through a private copy, creates the output folder, runs the exporter, and prints each written
 * page to standard output. Qt help is not a separate exporter format: the command exports a
 * website and finishQtHelp then builds the help projects from that folder. Notices, messages and
 * progress go to standard error, so standard output holds only paths a script can open.
 */
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/private_session.h"
#include "export/export_data.h"
#include "export/export_error.h"
#include "export/qthelp/qt_help_project.h"
#include "export/safe_page_text.h"
#include "export/site/make_exporter.h"
#include "project/project_rows.h"
#include "settings/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace {

// The style id of a --style value: a name or a number from 1 to 4; 0 when unknown.
int parseStyle(const QString& text) {
    // The first id whose title matches the text, ignoring letter case, or whose decimal number
    // equals the text is returned.
    for (int id = styleLight; id <= styleDark; ++id)
        if (text.compare(styleTitle(id), Qt::CaseInsensitive) == 0 || text == QString::number(id))
            return id;
    return 0;
}

// Turns the website in folder into Qt help: the help projects, the map, and the .qch files when
// qhelpgenerator is installed.
int finishQtHelp(ContentSession& session, const QString& folder, const QString& projectFile) {
    // writeQtHelpProjects reports failure through a non-empty error, not through its result. For
    // each collection the path is printed. When qhelpgenerator is found it runs, and the .qch path
    // is printed by replacing the collection path's last five characters, so "x.qhcp" would give
    // "x.qch". The first generator failure returns 1. Without a generator the command still
    // succeeds and only prints a notice.
    QString error;
    const QStringList collections =
        writeQtHelpProjects(readProjectRows(session.database().connection()), folder,
                            QFileInfo(projectFile).completeBaseName(), error);
    if (!error.isEmpty()) {
        printError(error);
        return exitFailure;
    }
    // The help map's path is printed before any collection path.
    printOut(QDir(folder).filePath(QStringLiteral("help-map.json")));
    const QString generator = findQHelpGenerator();
    for (const QString& collection : collections) {
        printOut(collection);
        if (generator.isEmpty())
            continue;
        if (!runQHelpGenerator(generator, collection, error)) {
            printError(error);
            return exitFailure;
        }
        printOut(collection.chopped(5) + QStringLiteral(".qch"));
    }
    if (generator.isEmpty())
        printError(QStringLiteral("qhelpgenerator is not installed (Debian: qt6-documentation-tools); "
                                  "the .qch files were not made"));
    return 0;
}

} // namespace

int runExportCommand(const QStringList& args) {
    QString error;
    const auto line =
        CommandLine::parse(args, {QStringLiteral("out"), QStringLiteral("style"), QStringLiteral("format")},
                           {QStringLiteral("include-css"), QStringLiteral("no-language-links"),
                            QStringLiteral("follow-reader-theme")},
                           error);
    if (!line || line->positional().size() != 1) {
        printError(line ? QStringLiteral(
                              "usage: lexiweave-cli export FILE [--format single|site|qthelp] [--out DIR] "
                              "[--style light|gray|blue|dark|1|2|3|4] [--include-css] "
                              "[--no-language-links] [--follow-reader-theme]")
                        : error);
        return exitUsage;
    }
    // Qt help is made from the website.
    const bool qtHelp = line->value(QStringLiteral("format")) == QLatin1String("qthelp");
    // qthelp forces Website and never reaches exportFormatFromName. Any other --format value goes
    // through exportFormatFromName, and when that gives nothing the command ends with a usage
    // error. Without --format the single-page format is used.
    const std::optional<ExportFormat> format =
        qtHelp                                ? ExportFormat::Website
        : line->has(QStringLiteral("format")) ? exportFormatFromName(line->value(QStringLiteral("format")))
                                              : ExportFormat::SinglePage;
    if (!format) {
        printError(QStringLiteral("unknown format: ") + line->value(QStringLiteral("format")) +
                   QStringLiteral(" (single, site or qthelp)"));
        return exitUsage;
    }
    // Each switch belongs to one format; one given for the other would silently do nothing.
    if (*format == ExportFormat::Website && line->has(QStringLiteral("include-css"))) {
        printError(QStringLiteral("--include-css applies to the single-page format only"));
        return exitUsage;
    }
    if (*format == ExportFormat::SinglePage && line->has(QStringLiteral("follow-reader-theme"))) {
        printError(QStringLiteral("--follow-reader-theme applies to the site format only"));
        return exitUsage;
    }
    const QString projectFile = line->positional().first();
    // Without --style the light style is used. A given value that parseStyle does not recognise
    // yields 0 and a usage error.
    const int style =
        line->has(QStringLiteral("style")) ? parseStyle(line->value(QStringLiteral("style"))) : styleLight;
    if (style == 0) {
        printError(QStringLiteral("unknown style: ") + line->value(QStringLiteral("style")));
        return exitUsage;
    }

    TExportData data;
    data.setExportStyle(style);
    data.setStyleTitle(styleTitle(style));
    // Without --out the folder comes from defaultExportFolder, applied to the project path as
    // typed.
    data.setFolderExport(line->has(QStringLiteral("out")) ? line->value(QStringLiteral("out"))
                                                          : defaultExportFolder(projectFile));
    data.setIncludeCssInHtml(line->has(QStringLiteral("include-css")));
    // The flag is inverted, so language links are on unless --no-language-links is given.
    data.setAddLanguagesLinks(!line->has(QStringLiteral("no-language-links")));
    data.setFormat(*format);
    data.setFollowReaderColorScheme(line->has(QStringLiteral("follow-reader-theme")));

    // Every option is checked before the project is opened, so a usage error never makes a private
    // copy.
    PrivateSession project;
    if (!project.open(projectFile))
        return exitFailure;
    ContentSession& session = project.session();

    // mkpath is not taken on its own: isDir confirms that the path really is a folder before the
    // exporter writes into it.
    const QString folder = includeTrailingBackslash(data.FolderExport());
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        printError(QStringLiteral("Can not create folder: ") + folder);
        return exitFailure;
    }

    printError(safeModeNotice());
    const std::unique_ptr<TBaseExporter> exporter = makeExporter(session.tree(), data, session.database());
    exporter->setProjectFilename(projectFile);
    // The exporter keeps a pointer to this local sink, which lives until the function returns,
    // after generateHTML has finished.
    StderrMessages messages;
    exporter->setMessageSink(&messages);
    if (isatty(STDERR_FILENO)) {
        // The callback redraws a single line by starting it with a carriage return. For example,
        // the second of three languages with 5 of 12 topics done shows "(2 of 3): 5 / 12 topics".
        exporter->setProgressCallback([](const ExportProgress& progress) {
            std::fprintf(stderr, "\r%s (%d of %d): %d / %d topics  ",
                         progress.languageTitle.toUtf8().constData(), progress.languageIndex + 1,
                         progress.languageCount, progress.topicsDone, progress.topicsTotal);
            std::fflush(stderr);
            return true;
        });
    }
    try {
        exporter->generateHTML();
    } catch (const ExportError& failure) {
        // The progress line is ended first so the error starts on a line of its own. Exceptions
        // other than ExportError pass up to main.
        if (isatty(STDERR_FILENO))
            std::fputs("\n", stderr);
        printError(failure.message());
        return exitFailure;
    }
    if (isatty(STDERR_FILENO))
        std::fputs("\n", stderr);
    for (const QString& page : exporter->writtenPages())
        printOut(page);
    return qtHelp ? finishQtHelp(session, folder, projectFile) : 0;
}
