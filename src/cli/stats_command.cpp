#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/private_session.h"
#include "languages/language_library.h"

int runStatsCommand(const QStringList& args) {
    QString error;
    const auto line = CommandLine::parse(args, {QStringLiteral("translation")}, {}, error);
    if (!line || line->positional().size() != 1) {
        printError(line ? QStringLiteral("usage: lexiweave-cli stats FILE [--translation ID]") : error);
        return exitUsage;
    }
    int translation = 0;
    if (line->has(QStringLiteral("translation"))) {
        const QString text = line->value(QStringLiteral("translation"));
        bool isNumber = false;
        translation = text.toInt(&isNumber);
        if (!isNumber || !TLanguageLibrary::isKnownLanguage(translation)) {
            printError(QStringLiteral("unknown language id: %1").arg(text));
            return exitUsage;
        }
    }
    PrivateSession project;
    if (!project.open(line->positional().first()))
        return exitFailure;
    if (translation > 0)
        project.session().setIdLanguageTranslate(translation);
    printOut(project.session().statisticsText());
    return 0;
}
