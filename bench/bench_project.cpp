/*
 * Builds the benchmark project with the program's own document creation, then fills its content
 * and translation tables directly over SQLite and reopens it as the command-line export does.
 * makeBenchProject must run first; the file path it returns is what openBenchProject takes.
 * processorMs reads the user and system processor time of the calling process, and callers
 * subtract two readings to time one phase.
 */
#include "bench_project.h"

#include "content/engine_tree.h"
#include "project/document_properties.h"
#include "project/project_file.h"
#include "project/sqlite_connection.h"
#include "project/translation_basis_repository.h"

#include <cstdlib>
#include <sys/resource.h>

BenchProject makeBenchProject(const QString& folder, const BenchProjectShape& shape) {
    TDocumentProperties properties;
    properties.setDocumentTitle(QStringLiteral("Benchmark"));
    properties.setDocumentDescription(QStringLiteral("Generated"));
    properties.setCopyright(QStringLiteral("(c) Bench"));
    properties.setDefaultLanguageID(shape.sourceLanguage);
    properties.setFilename(folder + QStringLiteral("/bench.lwdoc"));
    ProjectFile maker(nullptr);
    // A failed creation ends the process with status 1, so no benchmark runs on a half-made
    // project.
    if (!maker.createDocument(properties))
        std::exit(1);

    BenchProject project{properties.Filename()};
    SqliteConnection db;
    db.open(project.file);
    // One transaction around every insert; without it SQLite would commit each statement on its
    // own.
    db.execute(QStringLiteral("BEGIN"));
    // Removes the rows the new document was created with whose owner is 0 or above, so only
    // generated topics remain; rows with a negative owner stay.
    db.execute(QStringLiteral("DELETE FROM content WHERE idOwner >= 0"));
    for (const int language : shape.furtherLanguages)
        db.execute(QStringLiteral("INSERT INTO languages (idLanguage) VALUES (%1)").arg(language));
    SqliteStatement content =
        db.prepare(QStringLiteral("INSERT INTO content (id, title, value, idOwner, sortPosition) VALUES "
                                  "(:id, :title, :value, :owner, :pos)"));
    SqliteStatement translation =
        db.prepare(QStringLiteral("INSERT INTO translates (idLanguage, idOwner, idType, title, value) VALUES "
                                  "(:lang, :owner, 0, :title, :value)"));
    // The lambda pre-increments, so the first generated row gets id 101.
    int id = 100;
    // Inserts one topic and one translation per further language, adds the UTF-8 size of every
    // text to markdownBytes, and returns the id so that topics can name their section as owner.
    const auto add = [&](int owner, int position) {
        const int row = ++id;
        const QString text = shape.text(row, shape.sourceLanguage);
        project.markdownBytes += text.toUtf8().size();
        content.bindAll({{QStringLiteral(":id"), row},
                         {QStringLiteral(":title"), shape.title(row, shape.sourceLanguage)},
                         {QStringLiteral(":value"), text},
                         {QStringLiteral(":owner"), owner},
                         {QStringLiteral(":pos"), position}});
        content.step();
        // Reset lets the prepared statement take the next row's bindings.
        content.reset();
        for (const int language : shape.furtherLanguages) {
            const QString translated = shape.text(row, language);
            project.markdownBytes += translated.toUtf8().size();
            translation.bindAll({{QStringLiteral(":lang"), language},
                                 {QStringLiteral(":owner"), row},
                                 {QStringLiteral(":title"), shape.title(row, language)},
                                 {QStringLiteral(":value"), translated}});
            translation.step();
            translation.reset();
        }
        return row;
    };
    // With 50 sections of 49 topics, each section gets position s+1 under owner 0, and its topics
    // positions 1 to 49 under the section's id: 50 × 50 = 2,500 rows, which is topicCount.
    for (int s = 0; s < shape.sectionCount; ++s) {
        const int section = add(0, s + 1);
        for (int t = 0; t < shape.topicsPerSection; ++t)
            add(section, t + 1);
    }
    // Once the rows are committed, the basis upgrade runs; a non-empty result from it ends the
    // process with status 1.
    db.execute(QStringLiteral("COMMIT"));
    // A project the program has saved holds the translation bases; without them every open would
    // compute them again, which is not what an export of a saved project costs.
    if (!TranslationBasisRepository(db).upgrade().isEmpty())
        std::exit(1);
    return project;
}

void openBenchProject(const QString& file, ProjectFile& session, ContentTree& tree) {
    if (!session.openDocument(file))
        std::exit(1);
    // Fills the caller's tree from the session's content table, through a temporary TEngineTree.
    TEngineTree(tree).readFromDB(session.database().content());
}

std::pair<qint64, qint64> processorMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds become milliseconds, with the microseconds truncated: 2 s and
    // 345,678 µs give 2,345 ms.
    return {usage.ru_utime.tv_sec * 1000 + usage.ru_utime.tv_usec / 1000,
            usage.ru_stime.tv_sec * 1000 + usage.ru_stime.tv_usec / 1000};
}
