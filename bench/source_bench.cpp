// Times the two halves of the text source on a project of 20,000 items with translations in 3
// languages (2,000 groups of 9 documents, as the content load benchmark makes it): dump (read
// every row, write the source) and build (read the source, write every row into a new file).
// Prints the figures; takes the best of several runs.

#include "project/document_properties.h"
#include "project/project_file.h"
#include "project/project_rows.h"
#include "project/sqlite_connection.h"
#include "source/source_reader.h"
#include "source/source_writer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int itemCount = 20000;
// Every tenth item (n % 10 == 0) is a group and the nine after it are its children, which gives
// 20,000 / 10 = 2,000 groups.
constexpr int childrenPerGroup = 9;
// Together with sourceLanguage, these are the three languages of every item's translation rows and
// of the language rows.
constexpr int languages[] = {240, 260};
constexpr int sourceLanguage = 220;
// Each timed half runs this often, and only the fastest run counts.
constexpr int runs = 5;

QString body(int id) {
    return QStringLiteral(
               "## Topic %1\n\nSome *Markdown* text of the item, long enough to look like a real "
               "page of documentation with a [link](https://example.org) and a list:\n\n- one\n- two\n")
        .arg(id);
}

ProjectRows generatedRows() {
    ProjectRows rows;
    // group holds the id of the latest group row. Each child stores it in its sixth field, and
    // group rows store 0 there.
    int group = 0;
    int translation = 0;
    for (int n = 0; n < itemCount; ++n) {
        const int id = 100 + n;
        // Example: at n = 13 the item has id 113, its second field is 13 % 10 = 3, and its group
        // is id 110.
        const bool isGroup = n % (childrenPerGroup + 1) == 0;
        if (isGroup)
            group = id;
        // Every seventh item (n % 7 == 0) gets an empty text instead of body.
        rows.content.push_back({id,
                                isGroup ? n : n % (childrenPerGroup + 1),
                                QStringLiteral("Item %1").arg(id),
                                n % 7 == 0 ? QString() : body(id),
                                0,
                                isGroup ? 0 : group,
                                0,
                                0,
                                0,
                                0,
                                {}});
        // Translation ids count up from 1 across all items and end at 60,000. The codes 220, 240
        // and 260 are all multiples of 5, so (n + language) % 5 == 0 exactly when n % 5 == 0:
        // every fifth item has all three translation texts empty.
        for (int language : {sourceLanguage, languages[0], languages[1]})
            rows.translations.push_back({++translation,
                                         language,
                                         id,
                                         0,
                                         QStringLiteral("Title %1").arg(id),
                                         (n + language) % 5 == 0 ? QString() : body(id),
                                         {}});
    }
    // The title row takes id 20,100, one past the generated ids 100 to 20,099, and the content
    // sequence is set to the same id.
    rows.content.push_back({itemCount + 100,
                            1,
                            QStringLiteral("PROJECT_TITLE"),
                            QStringLiteral("Bench"),
                            1,
                            -1,
                            0,
                            0,
                            0,
                            0,
                            {}});
    // Language rows 1 to 3 hold 220, 240 and 260 in that order.
    for (int i = 0; i < 3; ++i)
        rows.languages.push_back({i + 1, i == 0 ? sourceLanguage : languages[i - 1], 0});
    rows.options.push_back({1, 0, QStringLiteral("defLanguage"), sourceLanguage, {}});
    // Each sequence is set to the last id its table uses.
    rows.sequences = {{QStringLiteral("content"), itemCount + 100},
                      {QStringLiteral("languages"), 3},
                      {QStringLiteral("options"), 1},
                      {QStringLiteral("translates"), translation}};
    return rows;
}

// The file must exist as an empty project before its rows can be replaced through a read-write
// connection. The program aborts if creation fails.
void makeProject(const QString& path, const ProjectRows& rows) {
    TDocumentProperties properties;
    properties.setFilename(path);
    ProjectFile maker(nullptr);
    if (!maker.createDocument(properties))
        std::abort();
    SqliteConnection connection;
    connection.open(path, SqliteConnection::Mode::ReadWrite);
    replaceProjectRows(connection, rows);
}

// prepare runs outside the timed span. The result is the fastest run in milliseconds, and the
// start value of 1e12 is larger than any real run.
double best(const std::function<void()>& prepare, const std::function<void()>& run) {
    double fastest = 1e12;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace

int main() {
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("bench.lwdoc"));
    makeProject(project, generatedRows());

    // source keeps the output of the last dump run, and build then reads it.
    QByteArray source;
    const double dump =
        best([] {},
             [&] {
                 SqliteConnection connection;
                 connection.open(project, SqliteConnection::Mode::ReadOnlyImmutable);
                 source = writeProjectSource(readProjectRows(connection), folder.path(), folder.path());
             });
    const QString rebuilt = folder.filePath(QStringLiteral("rebuilt.lwdoc"));
    // The removal is not timed, and it lets each build run create the file anew.
    const double build = best([&] { QFile::remove(rebuilt); },
                              [&] {
                                  const SourceReadResult read = readProjectSource(source, folder.path());
                                  // The program aborts when the source does not read back into
                                  // rows.
                                  if (!read.rows)
                                      std::abort();
                                  makeProject(rebuilt, *read.rows);
                              });
    // Each item has three translations, so the count shown is 60,000. The size is given in decimal
    // megabytes.
    std::printf("source of %d items, %d translations: %.1f MB\n", itemCount, itemCount * 3,
                source.size() / 1e6);
    std::printf("dump  (read rows, write source): %8.1f ms\n", dump);
    std::printf("build (read source, write rows): %8.1f ms\n", build);
    return 0;
}
