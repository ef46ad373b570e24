/*
 * Runs the new command. It requires one file name plus a title, a description and a language, and
 * trims the text values. It checks them together so that every problem is reported at once. It
 * then creates the project relative to the current folder and prints the path the file was given.
 */
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "project/document_properties.h"
#include "project/project_file.h"
#include "settings/text_utils.h"

#include <QDir>
#include <QFileInfo>

int runNewCommand(const QStringList& args) {
    QString error;
    const auto line = CommandLine::parse(args,
                                         {QStringLiteral("title"), QStringLiteral("description"),
                                          QStringLiteral("copyright"), QStringLiteral("language")},
                                         {}, error);
    // A parse error prints only the parser's message; the usage line is kept for a well-formed
    // line that lacks a required part.
    if (!line) {
        printError(error);
        return exitUsage;
    }
    if (line->positional().size() != 1 || !line->has(QStringLiteral("title")) ||
        !line->has(QStringLiteral("description")) || !line->has(QStringLiteral("language"))) {
        printError(
            QStringLiteral("usage: lexiweave-cli new FILE --title TEXT --description TEXT [--copyright TEXT] "
                           "--language ID"));
        return exitUsage;
    }

    const QString title = trimLowChars(line->value(QStringLiteral("title")));
    const QString description = trimLowChars(line->value(QStringLiteral("description")));
    // The language may be an id or a code. An unknown one is passed as false to the property
    // check, so its problem is reported with the others instead of stopping early.
    const std::optional<int> language = parseLanguage(line->value(QStringLiteral("language")));
    const std::vector<DocumentPropertyProblem> problems =
        documentPropertiesProblems(title, description, language.has_value(), line->positional().first());
    if (!problems.empty()) {
        QStringList lines;
        for (const DocumentPropertyProblem& problem : problems)
            lines << problem.message;
        // The hint pointing to the languages command is added only for an unknown language, after
        // the property messages.
        if (!language)
            lines << unknownLanguageMessage(line->value(QStringLiteral("language")));
        printError(lines.join(QLatin1Char('\n')));
        return exitFailure;
    }

    TDocumentProperties properties;
    properties.setDocumentTitle(title);
    properties.setDocumentDescription(description);
    properties.setCopyright(trimLowChars(line->value(QStringLiteral("copyright"))));
    properties.setDefaultLanguageID(*language);
    properties.setFilename(line->positional().first());

    StderrMessages messages;
    ProjectFile session(&messages);
    if (!session.createDocument(properties, QDir::currentPath()))
        return exitFailure;
    // The printed path is the one resolveNewFilename works out from the given name and the current
    // folder, so a script learns where the file went.
    printOut(ProjectFile::resolveNewFilename(properties.Filename(), QDir::currentPath()));
    return 0;
}
