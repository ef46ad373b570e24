/*
 * Builds the test website once and gives access to its pages. The fixture source and a one-pixel
 * image go into a temporary folder, and the CLI builds a project from them. The project's database
 * is then edited so one topic's translations are outdated, and the site is exported. fixtureSite
 * holds the export path in a function-local static, so every test shares a single build.
 */
#include "site_test_support.h"

#include "cli/cli_runner.h"
#include "project/sqlite_connection.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A 1 x 1 PNG for the fixture's image.
const QByteArray leafPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

QString buildSite() {
    // The static holds the folder until the program exits, so the exported site outlives this call
    // and is removed only when the tests end.
    static std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    QFile::copy(SITE_FIXTURE, folder->filePath("garden.lwsrc"));
    QFile image(folder->filePath("leaf.png"));
    if (image.open(QIODevice::WriteOnly))
        image.write(leafPng);
    image.close();
    const QString project = folder->filePath("garden.lwdoc");
    const CliResult built = runCli({"build", folder->filePath("garden.lwsrc"), project});
    // EXPECT records a failure and carries on, because ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_EQ(built.exitCode, 0) << built.err.toStdString();
    {
        // The source of one topic changes after it was translated: its translations are outdated.
        SqliteConnection db;
        // This edit must come after the build and before the export, so that the export sees
        // herbsId's translations made from an older source.
        db.open(project);
        db.execute(
            QStringLiteral("UPDATE content SET value = value || ' Sage likes it dry too.' WHERE id = %1")
                .arg(herbsId));
    }
    const QString out = folder->filePath("site");
    const CliResult exported = runCli({"export", project, "--format", "site", "--out", out});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    return out;
}

} // namespace

const QString& fixtureSite() {
    // The initialiser runs only on the first call, so later calls reuse the same folder.
    static const QString site = buildSite();
    return site;
}

QString readSiteFile(const QString& relativePath) {
    QFile file(fixtureSite() + QLatin1Char('/') + relativePath);
    // A missing file gives an empty string, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList sitePages() {
    QStringList pages;
    QDirIterator it(fixtureSite(), {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages << QDir(fixtureSite()).relativeFilePath(it.next());
    // Sorting makes the list independent of the order the directory iterator returns.
    pages.sort();
    return pages;
}
