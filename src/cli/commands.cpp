#include "cli/commands.h"

const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands{
        {"new", "new FILE --title TEXT --description TEXT [--copyright TEXT] --language ID",
         "create a project file with its sample content", runNewCommand},
        {"tree", "tree FILE", "print the table of contents with the row ids", runTreeCommand},
        {"stats", "stats FILE [--translation ID] [--json] [--fail-under PERCENT] [--fail-on-outdated]",
         "print the document statistics and, per language, the current, outdated and missing "
         "translations; exit 1 below a threshold",
         runStatsCommand},
        {"export",
         "export FILE [--out DIR] [--style light|gray|blue|dark|1|2|3|4] [--include-css] "
         "[--no-language-links]",
         "export the project to HTML pages, one per language, and print their paths", runExportCommand},
        {"render", "render [--unsafe] [--extended] [FILE]",
         "convert Markdown from FILE or standard input to an HTML fragment", runRenderCommand},
        {"build", "build SOURCE FILE [--image-folder DIR] [--replace]",
         "make a project file from a text source of topics, translations, variables and images",
         runBuildCommand},
    };
    return commands;
}
