// Exports a generated project of 2,000 topics in five languages (10,000 topic texts of about 3 KB
// of Markdown, one language Japanese) as a website and as single pages, and prints both times,
// their ratio, and the sizes of the pages and of the search index beside the text they index.

#include "bench_project.h"
#include "content/content_tree.h"
#include "export/site/make_exporter.h"
#include "project/project_file.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int japanese = 320;
// Each export runs this often and the fastest run counts: the website writes ten thousand files, and
// a file system busy with other work now and then slows one run by a fifth; five runs find a quiet one.
constexpr int rounds = 5;

QString latinText(int topic, int language) {
    QString text;
    int part = 0;
    while (text.size() < 3000) {
        const int n = topic * 7 + part++;
        text += QStringLiteral("## Step %1 of task %2\n\n").arg(n).arg(language);
        text += QStringLiteral("To configure the *widget* open the **Settings** window and choose "
                               "[the options page](https://example.org/docs/%1). The value `max_items` "
                               "limits the list; crème brûlée and Straße fold for search.\n\n")
                    .arg(n);
        text += QStringLiteral("- First item with _emphasis_\n- Second item, see [topic](#doc%1)\n\n")
                    .arg(101 + n % 50);
        text += QStringLiteral("    int value = compute(%1);\n\n> Note: changes apply after a restart.\n\n")
                    .arg(n);
    }
    return text;
}

QString japaneseText(int topic) {
    QString text;
    int part = 0;
    while (text.size() < 1200) { // about as many bytes as the other languages' texts
        const int n = topic * 7 + part++;
        text += QStringLiteral("## 手順 %1\n\n").arg(n);
        text +=
            QStringLiteral("**設定**ウィンドウを開き、[オプションページ](https://example.org/docs/%1)を選んで"
                           "ウィジェットを構成します。値 `max_items` は一覧の長さを制限します。\n\n")
                .arg(n);
        text +=
            QStringLiteral("- 最初の項目\n- 二番目の項目、[トピック](#doc%1)を参照\n\n").arg(101 + n % 50);
        text += QStringLiteral("> 注意: 変更は再起動後に反映されます。\n\n");
    }
    return text;
}

// 40 sections + 1,960 topics = 2,000 exported topics in five languages.
BenchProjectShape projectShape() {
    BenchProjectShape shape;
    shape.sectionCount = 40;
    shape.topicsPerSection = 49;
    shape.furtherLanguages = {260, 240, 470, japanese};
    shape.text = [](int topic, int language) {
        return language == japanese ? japaneseText(topic) : latinText(topic, language);
    };
    shape.title = [](int topic, int language) {
        if (language == japanese)
            return QStringLiteral("トピック %1").arg(topic);
        return (language == 220 ? QStringLiteral("Topic %1") : QStringLiteral("Thema %1")).arg(topic);
    };
    return shape;
}

struct RunTime {
    qint64 wallMs = -1;
    qint64 userMs = -1;
    qint64 systemMs = -1;
    qint64 processorMs() const { return userMs + systemMs; }
};

// The times of one export run of the project in a format, from the opened project.
RunTime exportOnce(const QString& file, const QString& out, ExportFormat format) {
    ProjectFile session(nullptr);
    ContentTree tree;
    openBenchProject(file, session, tree);
    TExportData data;
    data.setExportStyle(1);
    data.setFolderExport(out);
    data.setAddLanguagesLinks(true);
    data.setFormat(format);
    QElapsedTimer timer;
    timer.start();
    const auto [userStart, systemStart] = processorMs();
    makeExporter(tree, data, session.database())->generateHTML();
    const auto [userEnd, systemEnd] = processorMs();
    return {timer.elapsed(), userEnd - userStart, systemEnd - systemStart};
}

struct FolderSize {
    qint64 bytes = 0;
    int files = 0;
};

FolderSize folderSize(const QString& folder, const QStringList& patterns) {
    FolderSize size;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        size.bytes += QFileInfo(it.next()).size();
        ++size.files;
    }
    return size;
}

double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double megabytes(qint64 bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // For a profiler: only one format's exports, each with the window of the monotonic clock it ran
    // in (for "perf record -k mono" and "perf report --time FROM,TO").
    const bool websiteOnly = app.arguments().contains(QStringLiteral("--website-only"));
    const bool singleOnly = app.arguments().contains(QStringLiteral("--single-only"));
    QTemporaryDir folder;
    std::printf("generating the project...\n");
    const BenchProjectShape shape = projectShape();
    const BenchProject project = makeBenchProject(folder.path(), shape);
    const QString& file = project.file;
    const QString singleOut = folder.path() + QStringLiteral("/single");
    const QString siteOut = folder.path() + QStringLiteral("/site");

    RunTime single;
    RunTime site;
    const auto keepFastest = [](RunTime& best, const RunTime& run) {
        if (best.wallMs < 0 || run.wallMs < best.wallMs)
            best = run;
    };
    // Every run writes into a new folder, as a first export does: replacing files costs more on
    // some file systems, and the website has thousands of them.
    for (int round = 0; round < rounds; ++round) {
        const QString suffix = QString::number(round);
        if (websiteOnly || singleOnly) {
            const double from = monotonicSeconds();
            exportOnce(file, (websiteOnly ? siteOut : singleOut) + suffix,
                       websiteOnly ? ExportFormat::Website : ExportFormat::SinglePage);
            std::printf("export ran from %.6f to %.6f\n", from, monotonicSeconds());
            continue;
        }
        keepFastest(single, exportOnce(file, singleOut + suffix, ExportFormat::SinglePage));
        keepFastest(site, exportOnce(file, siteOut + suffix, ExportFormat::Website));
    }

    if (websiteOnly || singleOnly)
        return 0;
    std::printf("topics: %d in %d languages (%d topic texts, %.1f MB of Markdown)\n", shape.topicCount(),
                shape.languageCount(), shape.topicCount() * shape.languageCount(),
                megabytes(project.markdownBytes));
    std::printf("single-page export:  %6lld ms (processor: %lld ms in the program, %lld ms in the system)\n",
                static_cast<long long>(single.wallMs), static_cast<long long>(single.userMs),
                static_cast<long long>(single.systemMs));
    std::printf("website export:      %6lld ms (processor: %lld ms in the program, %lld ms in the system; "
                "index included)\n",
                static_cast<long long>(site.wallMs), static_cast<long long>(site.userMs),
                static_cast<long long>(site.systemMs));
    std::printf("ratio site / single: %.2f, processor time %.2f (goal: at most 2)\n",
                static_cast<double>(site.wallMs) / static_cast<double>(single.wallMs),
                static_cast<double>(site.processorMs()) / static_cast<double>(single.processorMs()));

    const FolderSize singlePages = folderSize(singleOut + QStringLiteral("0"), {QStringLiteral("*.html")});
    const QString siteFolder = siteOut + QStringLiteral("0");
    const FolderSize sitePages = folderSize(siteFolder, {QStringLiteral("topic-*.html")});
    const FolderSize printPages = folderSize(siteFolder, {QStringLiteral("print.html")});
    const FolderSize indexes = folderSize(siteFolder, {QStringLiteral("search-index.js")});
    std::printf("single pages:        %d files, %.1f MB\n", singlePages.files, megabytes(singlePages.bytes));
    std::printf("website topic pages: %d files, %.1f MB (%.1f KB a page)\n", sitePages.files,
                megabytes(sitePages.bytes), static_cast<double>(sitePages.bytes) / sitePages.files / 1024.0);
    std::printf("website print pages: %d files, %.1f MB\n", printPages.files, megabytes(printPages.bytes));
    std::printf("search indexes:      %d files, %.1f MB (%.2f x the Markdown they index)\n", indexes.files,
                megabytes(indexes.bytes),
                static_cast<double>(indexes.bytes) / static_cast<double>(project.markdownBytes));
    for (const char* language : {"en-us", "ja-jp"}) {
        const qint64 index =
            QFileInfo(siteFolder + QStringLiteral("/%1/search-index.js").arg(QLatin1String(language))).size();
        std::printf("  %s index: %.1f MB\n", language, megabytes(index));
    }
    return 0;
}
