/*
 * Prints the table of contents of the project named by the only argument, one line per entry, read
 * through a private session.
 */
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/private_session.h"
#include "content/toc_text.h"

int runTreeCommand(const QStringList& args) {
    QString error;
    // No options are accepted; a parse error prints the parser's message, and a wrong argument
    // count prints the usage.
    const auto line = CommandLine::parse(args, {}, {}, error);
    if (!line || line->positional().size() != 1) {
        printError(line ? QStringLiteral("usage: lexiweave-cli tree FILE") : error);
        return exitUsage;
    }
    PrivateSession project;
    if (!project.open(line->positional().first()))
        return exitFailure;
    printOut(tableOfContentsLines(project.session().tree()).join(QLatin1Char('\n')));
    return 0;
}
