// "languages": the built-in table, so that a script can find the id or code the other commands take.

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "languages/language_library.h"

int runLanguagesCommand(const QStringList& args) {
    QString error;
    const auto line = CommandLine::parse(args, {}, {}, error);
    if (!line || !line->positional().isEmpty()) {
        printError(line ? QStringLiteral("usage: lexiweave-cli languages") : error);
        return exitUsage;
    }
    QStringList rows;
    for (int i = 0; i < TLanguageLibrary::count(); ++i) {
        const TLanguageItem language(TLanguageLibrary::getByIndex(i));
        rows << QStringLiteral("%1  %2 %3")
                    .arg(language.idLanguage())
                    .arg(language.idXXX(), -7)
                    .arg(language.getFullTitle());
    }
    printOut(rows.join(QLatin1Char('\n')));
    return 0;
}
