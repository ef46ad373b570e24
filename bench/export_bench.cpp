// Exports a generated project of 2,500 topics in four languages (10,000 topic texts of about
// 5 KB of Markdown) and prints the time and peak memory of the run, beside a plain loop that reads
// the same texts from SQLite and converts them with md4c.

#include "bench_project.h"
#include "content/content_tree.h"
#include "export/html_docs_export.h"
#include "project/project_file.h"
#include "project/sqlite_connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <md4c-html.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Appends whole blocks until the text holds at least 5,000 UTF-16 units, so it ends up to one
// block beyond that. Block numbers are topic × 7 + part, so topic 3 starts at 21 and its eighth
// block, 28, has the same number as topic 4's first. The language shows only in the headings.
QString topicText(int topic, int language) {
    QString text;
    int part = 0;
    while (text.size() < 5000) {
        const int n = topic * 7 + part++;
        text += QStringLiteral("## Step %1 of the task %2\n\n").arg(n).arg(language);
        text += QStringLiteral(
                    "To configure the *widget* open the **Settings** window and choose "
                    "[the options page](https://example.org/docs/%1 \"Options\"). The value `max_items` "
                    "limits the list; see also <https://example.org/faq>.\n\n")
                    .arg(n);
        // The reference label ref0 to ref4 is defined at the end of the same block, so the link
        // resolves.
        text += QStringLiteral("- First item with _emphasis_\n- Second item with a [link][ref%1]\n"
                               "- Third item &amp; more\n\n")
                    .arg(n % 5);
        text += QStringLiteral("1. Open the file\n2. Edit the `config.ini`\n3. Save it\n\n");
        text += QStringLiteral("    int value = compute(%1);\n    return value * 2;\n\n").arg(n);
        text += QStringLiteral("> Note: changes apply after a restart of the service.\n\n");
        text += QStringLiteral("[ref%1]: https://example.org/ref/%1\n\n").arg(n % 5);
    }
    return text;
}

// 50 sections + 2,450 topics = 2,500 exported topics in four languages.
BenchProjectShape projectShape() {
    BenchProjectShape shape;
    shape.sectionCount = 50;
    shape.topicsPerSection = 49;
    // Together with the default source language 220 this gives languageCount 4.
    shape.furtherLanguages = {260, 240, 470};
    shape.text = topicText;
    // The source language 220 gets "Topic n"; every other language gets "Thema n".
    shape.title = [](int topic, int language) {
        return (language == 220 ? QStringLiteral("Topic %1") : QStringLiteral("Thema %1")).arg(topic);
    };
    return shape;
}

// Runs in the forked child. The processor time read after opening counts only this child, because
// getrusage with RUSAGE_SELF excludes other processes. The export's share is therefore the total
// minus that reading.
void exportProject(const QString& file, const QString& out) {
    QElapsedTimer opening;
    opening.start();
    ProjectFile session(nullptr);
    ContentTree tree;
    openBenchProject(file, session, tree);
    const auto [openUser, openSystem] = processorMs();
    std::printf("  opening the project: %lld ms (%lld ms of processor time)\n",
                static_cast<long long>(opening.elapsed()), static_cast<long long>(openUser + openSystem));
    TExportData data;
    data.setExportStyle(1);
    data.setFolderExport(out);
    data.setAddLanguagesLinks(true);
    THTMLDocsExport exporter(tree, data, session.database());
    QElapsedTimer timer;
    timer.start();
    exporter.generateHTML();
    const auto [runUser, runSystem] = processorMs();
    std::printf("  the export run itself (generateHTML): %lld ms (%lld ms of processor time)\n",
                static_cast<long long>(timer.elapsed()),
                static_cast<long long>(runUser + runSystem - openUser - openSystem));
    // The child leaves through _Exit, which does not flush stdio buffers, so without this flush
    // its lines would be lost.
    std::fflush(stdout);
}

// This is md4c's output callback: each HTML chunk is appended to the QByteArray passed as
// userdata.
void collect(const MD_CHAR* text, MD_SIZE size, void* sink) {
    static_cast<QByteArray*>(sink)->append(text, static_cast<qsizetype>(size));
}

// Reads every topic text and converts it with md4c: the floor for an export of the same texts.
qint64 plainLoop(const QString& file, qint64& bytes) {
    QElapsedTimer timer;
    timer.start();
    SqliteConnection db;
    db.open(file, SqliteConnection::Mode::ReadOnlyImmutable);
    SqliteStatement rows = db.prepare(QStringLiteral(
        "SELECT value FROM content WHERE idOwner >= 0 UNION ALL SELECT value FROM translates"));
    bytes = 0;
    while (rows.step()) {
        const QByteArray text = rows.columnValue(0).toString().toUtf8();
        QByteArray html;
        md_html(text.constData(), static_cast<MD_SIZE>(text.size()), collect, &html, 0, 0);
        // Only the HTML size is kept; main prints it in MB.
        bytes += html.size();
    }
    // The time includes opening the database and preparing the query, as the export's does.
    return timer.elapsed();
}

// Runs the export in a child process so that its peak memory is its own.
void measureExport(const QString& file, const QString& out, qint64& milliseconds, qint64& cpuMilliseconds,
                   long& peakKb) {
    QElapsedTimer timer;
    timer.start();
    // Flushing before the fork keeps buffered output from being printed by both processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        exportProject(file, out);
        // Without this exit, the child would return into main and run the plain loop and the
        // report as well.
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    // wait4 fills usage with the child's own usage; on Linux ru_maxrss is its peak resident size
    // in kilobytes.
    wait4(child, &status, 0, &usage);
    milliseconds = timer.elapsed();
    // Seconds and microseconds are summed separately: 1 s 600,000 µs of user time plus 500,000 µs
    // of system time gives 1,000 + 1,100 = 2,100 ms.
    cpuMilliseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                      (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    peakKb = usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    std::printf("generating the project...\n");
    const BenchProjectShape shape = projectShape();
    // The project is made in the parent before the fork, so the child opens the same file.
    const QString file = makeBenchProject(folder.path(), shape).file;

    qint64 exportMs = 0;
    qint64 exportCpuMs = 0;
    long peakKb = 0;
    measureExport(file, folder.path() + QStringLiteral("/out"), exportMs, exportCpuMs, peakKb);
    qint64 htmlBytes = 0;
    // These readings count the parent alone, so the finished export child does not enter the plain
    // loop's figure.
    const auto [userBefore, systemBefore] = processorMs();
    const qint64 plainMs = plainLoop(file, htmlBytes);
    const auto [userAfter, systemAfter] = processorMs();
    const qint64 plainCpuMs = userAfter - userBefore + systemAfter - systemBefore;

    std::printf("topics: %d in %d languages (%d topic texts)\n", shape.topicCount(), shape.languageCount(),
                shape.topicCount() * shape.languageCount());
    std::printf("export:               %6lld ms (%lld ms of processor time), peak memory %ld MB\n",
                static_cast<long long>(exportMs), static_cast<long long>(exportCpuMs), peakKb / 1024);
    std::printf("plain read + md4c:    %6lld ms (%lld ms of processor time, %lld MB of HTML)\n",
                static_cast<long long>(plainMs), static_cast<long long>(plainCpuMs),
                static_cast<long long>(htmlBytes >> 20));
    std::printf(
        "ratio export / plain: %.2f (processor time %.2f; on a busy machine only the latter is steady)\n",
        static_cast<double>(exportMs) / static_cast<double>(plainMs),
        static_cast<double>(exportCpuMs) / static_cast<double>(std::max<qint64>(1, plainCpuMs)));
    return 0;
}
