// Loads a generated project of 20,000 items with translations in 3 languages (tree, marks, icons,
// statistics) and, in the same run, reads the same rows with a plain SELECT, to show how much the
// content model adds to reading the file. Prints the figures; takes the best of several runs.

#include "content/content_session.h"
#include "content/engine_tree.h"
#include "content/translation_scanner.h"
#include "content/translation_status.h"
#include "project/document_properties.h"
#include "project/sqlite_connection.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int itemCount = 20000;
constexpr int childrenPerGroup = 9; // 2,000 groups with 9 documents each
constexpr int languages[] = {220, 240, 260};
constexpr int runs = 7;

QString body(int id) {
    return QStringLiteral(
               "## Topic %1\n\nSome *Markdown* text of the item, long enough to look like a real "
               "page of documentation with a [link](https://example.org) and a list:\n\n- one\n- two\n")
        .arg(id);
}

void generate(const QString& path) {
    TDocumentProperties properties;
    properties.setDocumentTitle(QStringLiteral("Bench"));
    properties.setDocumentDescription(QStringLiteral("Generated"));
    properties.setDefaultLanguageID(languages[0]);
    properties.setFilename(path);
    ProjectFile maker(nullptr);
    if (!maker.createDocument(properties))
        std::abort();
    SqliteConnection connection;
    connection.open(path);
    connection.execute(QStringLiteral("BEGIN"));
    connection.execute(QStringLiteral("DELETE FROM content WHERE idOwner >= 0"));
    SqliteStatement item = connection.prepare(QStringLiteral(
        "INSERT INTO content (id, title, value, sortPosition, idOwner) VALUES (:id, :t, :v, :s, :o)"));
    SqliteStatement translation = connection.prepare(QStringLiteral(
        "INSERT INTO translates (idLanguage, idOwner, idType, title, value) VALUES (:l, :o, 0, :t, :v)"));
    const int firstId = 100;
    int group = 0;
    for (int n = 0; n < itemCount; ++n) {
        const int id = firstId + n;
        const bool isGroup = n % (childrenPerGroup + 1) == 0;
        if (isGroup)
            group = id;
        item.reset();
        item.bindAll({{QStringLiteral(":id"), id},
                      {QStringLiteral(":t"), QStringLiteral("Item %1").arg(id)},
                      {QStringLiteral(":v"), n % 7 == 0 ? QString() : body(id)},
                      {QStringLiteral(":s"), isGroup ? n : n % (childrenPerGroup + 1)},
                      {QStringLiteral(":o"), isGroup ? 0 : group}});
        while (item.step()) {
        }
        for (int language : languages) {
            translation.reset();
            translation.bindAll({{QStringLiteral(":l"), language},
                                 {QStringLiteral(":o"), id},
                                 {QStringLiteral(":t"), QStringLiteral("Title %1").arg(id)},
                                 {QStringLiteral(":v"), (n + language) % 5 == 0 ? QString() : body(id)}});
            while (translation.step()) {
            }
        }
    }
    for (int language : languages)
        connection.execute(QStringLiteral("INSERT INTO languages (idLanguage) VALUES (%1)").arg(language));
    connection.execute(QStringLiteral("COMMIT"));
}

// Best time of several runs, in milliseconds; prepare runs before each, untimed.
double best(
    const std::function<void()>& work, const std::function<void()>& prepare = [] {}) {
    double fastest = 1e300;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

// Steps through every row and column of the statement, as a plain read does.
qint64 plainRead(SqliteConnection& connection, const QString& sql) {
    SqliteStatement statement = connection.prepare(sql);
    qint64 cells = 0;
    while (statement.step()) {
        for (int i = 0; i < statement.columnCount(); ++i)
            cells += statement.columnValue(i).isNull() ? 0 : 1;
    }
    return cells;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("bench.lwdoc"));
    // A project file named on the command line is made once and then reused.
    if (!QFileInfo::exists(path)) {
        QElapsedTimer timer;
        timer.start();
        generate(path);
        std::printf("generated %d items with %d translation rows in %lld ms\n", itemCount,
                    itemCount * static_cast<int>(std::size(languages)), timer.elapsed());
    }

    ContentSession session(nullptr);
    // The generated file has no record of translation bases, as a file of an older version: every
    // open of it records today's source for all its translations in the working copy.
    const double upgradingOpen = best([&] {
        if (!session.openDocument(path))
            std::abort();
        session.setIdLanguageTranslate(languages[2]);
    });
    const QString upgraded = folder.filePath(QStringLiteral("upgraded.lwdoc"));
    QFile::remove(upgraded);
    if (!QFile::copy(session.fileHelper().DocumentFilename(), upgraded))
        std::abort();
    const double open = best([&] {
        if (!session.openDocument(upgraded))
            std::abort();
        session.setIdLanguageTranslate(languages[2]);
    });
    TEngineDatabase& db = session.database();
    const QString contentSql = QStringLiteral("SELECT * FROM content ORDER BY sortPosition DESC");
    const QString translationSql =
        QStringLiteral("SELECT id, idType, idOwner, title, value FROM translates WHERE idLanguage = %1")
            .arg(languages[2]);

    const double plain = best([&] {
        plainRead(db.connection(), contentSql);
        plainRead(db.connection(), translationSql);
    });
    // As at an open, the tree of the previous project is gone before the load starts.
    const double load = best(
        [&] {
            TEngineTree(session.tree()).readFromDB(db.content());
            readTranslationStatus(db, session.tree(), languages[2]);
            session.values().updateNodesIcons();
            session.updateStatistics();
        },
        [&] { session.tree().clear(); });
    // The status alone for a freshly loaded tree (every source digest computed anew) and for a
    // tree whose digests are known (the language chosen again).
    const double statusFresh = best([&] { readTranslationStatus(db, session.tree(), languages[2]); },
                                    [&] {
                                        session.tree().clear();
                                        TEngineTree(session.tree()).readFromDB(db.content());
                                    });
    const double statusKnown = best([&] { readTranslationStatus(db, session.tree(), languages[2]); });
    const double marksOnly =
        best([&] { TTranslationScanner(session.tree()).readTranslation(db.translations(), languages[2]); });
    std::printf("plain SELECT of the content rows and one language's translation rows: %8.1f ms\n", plain);
    std::printf("load: tree, translated marks, icons and statistics from the same rows: %8.1f ms (%.2fx)\n",
                load, load / plain);
    std::printf("  of which translation status (marks, bases, digests of a fresh tree): %8.1f ms\n",
                statusFresh);
    std::printf("  translation status read again (digests known):                       %8.1f ms\n",
                statusKnown);
    std::printf("  the translated marks alone, as before there was a status:            %8.1f ms\n",
                marksOnly);
    readTranslationStatus(db, session.tree(), languages[2]);
    std::printf("whole open with file copy, upgrade and first selection, then the language: %8.1f ms\n",
                open);
    std::printf("the same for an older file (records %d translation bases first):    %8.1f ms\n",
                itemCount * static_cast<int>(std::size(languages)), upgradingOpen);
    session.updateStatistics();
    std::printf("status line: %s\n", session.statusBarText().toUtf8().constData());
    return 0;
}
