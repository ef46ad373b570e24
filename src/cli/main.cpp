// lexiweave-cli: makes, inspects and exports Lexiweave projects from scripts.

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "project/database_error.h"

#include <QCoreApplication>

namespace {

// Help is built from the command table, so each usage line and summary come from cliCommands.
void printHelp() {
    QString text = QStringLiteral("usage: lexiweave-cli COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const CliCommand& command : cliCommands())
        text += QStringLiteral("  %1\n      %2\n")
                    .arg(QString::fromUtf8(command.usage), QString::fromUtf8(command.summary));
    text += QStringLiteral("\nExit status: 0 success, 1 failure, 2 wrong usage.");
    printOut(text);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Arguments are read through commandArguments so that the raw bytes of names that are not
    // valid UTF-8 are recorded for openablePath.
    QStringList args = commandArguments(argc, argv);
    // No command at all counts as wrong usage even though help is printed; asking for help exits
    // with 0.
    if (args.isEmpty()) {
        printHelp();
        return exitUsage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printHelp();
        return 0;
    }
    for (const CliCommand& command : cliCommands()) {
        if (name != QLatin1String(command.name))
            continue;
        // Any std::exception a command lets through is printed and becomes exit status 1.
        try {
            return command.run(args);
        } catch (const std::exception& error) {
            printError(QString::fromUtf8(error.what()));
            return exitFailure;
        }
    }
    printError(QStringLiteral("unknown command: %1 (see lexiweave-cli --help)").arg(name));
    return exitUsage;
}
