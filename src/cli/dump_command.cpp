// "dump": writes a project as its text source, the way back of "build", so a project can live in
// version control as text and be built again in CI with the same rows.

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/private_session.h"
#include "project/project_rows.h"
#include "source/source_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cstdio>

int runDumpCommand(const QStringList& args) {
    QStringList named = args;
    named.replaceInStrings(QRegularExpression(QStringLiteral("^-o$")), QStringLiteral("--out"));
    QString error;
    const auto line = CommandLine::parse(named, {QStringLiteral("out")}, {QStringLiteral("replace")}, error);
    if (!line || line->positional().size() != 1) {
        printError(line ? QStringLiteral("usage: lexiweave-cli dump FILE [-o SOURCE] [--replace]") : error);
        return exitUsage;
    }
    const QString projectFile = line->positional().first();
    const QString target = line->has(QStringLiteral("out")) ? line->value(QStringLiteral("out")) : QString();
    if (!target.isEmpty() && QFileInfo::exists(target) && !line->has(QStringLiteral("replace"))) {
        printError(QStringLiteral("File exists: %1 (add --replace to write over it)").arg(target));
        return exitFailure;
    }

    PrivateSession project;
    if (!project.open(projectFile))
        return exitFailure;
    const ProjectRows rows = readProjectRows(project.session().database().connection());
    const QString sourceFolder = target.isEmpty() ? QDir::currentPath() : QFileInfo(target).absolutePath();
    const QByteArray source = writeProjectSource(rows, sourceFolder, QFileInfo(projectFile).absolutePath());

    if (target.isEmpty()) {
        std::fwrite(source.constData(), 1, size_t(source.size()), stdout);
        return 0;
    }
    // Written beside the target and renamed over it, so a failure leaves the old file as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.commit()) {
        printError(QStringLiteral("Can not write file: %1 (%2)").arg(target, file.errorString()));
        return exitFailure;
    }
    return 0;
}
