/*
 * The table of commands in the order help lists them. Each entry gives the name main matches
 * against the first argument, the usage line and summary that help prints, and the function that
 * runs with the remaining arguments. The vector is a function-local static, built on the first
 * call and returned by reference, so callers iterate it without copying it. The usage text here is
 * separate from the usage message each command prints when its arguments are wrong, so changing a
 * command's options means editing both places.
 */
#include "cli/commands.h"

const std::vector<CliCommand>& cliCommands() {
    // Names must differ: main runs the first entry whose name matches, so a later entry with the
    // same name would never run. A usage line may show a single-dash option such as dump's "-o"
    // only because that command rewrites it to "--out" before parsing.
    static const std::vector<CliCommand> commands{
        {"new", "new FILE --title TEXT --description TEXT [--copyright TEXT] --language ID",
         "create a project file with its sample content", runNewCommand},
        {"tree", "tree FILE", "print the table of contents with the row ids", runTreeCommand},
        {"languages", "languages",
         "print the languages a project can use: id, code and name; --language and --translation take the "
         "id or the code",
         runLanguagesCommand},
        {"stats", "stats FILE [--translation ID] [--json] [--fail-under PERCENT] [--fail-on-outdated]",
         "print the document statistics and, per language, the current, outdated and missing "
         "translations; exit 1 below a threshold",
         runStatsCommand},
        {"export",
         "export FILE [--format single|site|qthelp] [--out DIR] [--style light|gray|blue|dark|1|2|3|4] "
         "[--include-css] "
         "[--no-language-links] [--follow-reader-theme]",
         "export the project to HTML: one page per language (single, the default) or a website with a page "
         "per topic and offline search (site), or that website as Qt help for applications (qthelp), in safe "
         "mode (no script from the project runs in them); print the pages to open",
         runExportCommand},
        {"render", "render [--unsafe] [--extended] [--profile classic|extended] [FILE]",
         "convert Markdown from FILE or standard input to an HTML fragment, in safe mode unless --unsafe; "
         "--profile extended is the whole extended profile a project can choose, --extended fences only",
         runRenderCommand},
        {"build", "build SOURCE FILE [--image-folder DIR] [--replace]",
         "make a project file from a text source of topics, translations, variables and images",
         runBuildCommand},
        {"dump", "dump FILE [-o SOURCE] [--replace]",
         "write the project as a text source that build makes the same project from again", runDumpCommand},
        {"check", "check FILE [--json] [--strict]",
         "report broken links, images and placeholders, differing markup and translation progress per "
         "language; exit 1 on errors (with --strict also on warnings)",
         runCheckCommand},
        {"export-translation",
         "export-translation FILE --language ID [--format xliff|po] [--only untranslated,outdated] -o OUT",
         "write a language's units for a translator's tool as XLIFF 1.2 or PO", runExportTranslationCommand},
        {"import-translation", "import-translation FILE IN [--dry-run]",
         "take a translated XLIFF or PO file back into the project", runImportTranslationCommand},
    };
    return commands;
}
