#include "cli/commands.h"

const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands{
        {"new", "new FILE --title TEXT --description TEXT [--copyright TEXT] --language ID",
         "create a project file with its sample content", runNewCommand},
    };
    return commands;
}
