#pragma once
// The commands of lexiweave-cli. Each takes the arguments after its name and returns the exit
// status: 0 success, 1 failure, 2 wrong usage.

#include <QStringList>
#include <vector>

struct CliCommand {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(const QStringList& args);
};

const std::vector<CliCommand>& cliCommands();

int runNewCommand(const QStringList& args);
int runTreeCommand(const QStringList& args);
int runLanguagesCommand(const QStringList& args);
int runStatsCommand(const QStringList& args);
int runExportCommand(const QStringList& args);
int runRenderCommand(const QStringList& args);
int runBuildCommand(const QStringList& args);
int runDumpCommand(const QStringList& args);
int runCheckCommand(const QStringList& args);
int runExportTranslationCommand(const QStringList& args);
int runImportTranslationCommand(const QStringList& args);
