/*
 * Reads and writes rows of the images table. Each call runs one statement on the shared connection
 * with its values bound as parameters.
 */
#include "project/image_repository.h"

#include "project/sqlite_connection.h"

std::vector<ImageRecord> ImageRepository::all() const {
    SqliteStatement rows =
        FConnection.prepare(QStringLiteral("SELECT id, filename, title, altText FROM images ORDER BY id"));
    std::vector<ImageRecord> result;
    while (rows.step())
        result.push_back({rows.columnInt(0), rows.columnText(1), rows.columnText(2), rows.columnText(3)});
    return result;
}

int ImageRepository::insert(const QString& filename, const QString& title, const QString& altText) {
    FConnection.run(QStringLiteral("INSERT INTO images (filename, title, altText) VALUES (?1, ?2, ?3)"),
                    {filename, title, altText});
    // The connection's last inserted row id is narrowed to int. It has to be read right after the
    // insert, before another insert on this connection changes it.
    return static_cast<int>(FConnection.lastInsertRowId());
}

void ImageRepository::updateAltText(int id, const QString& altText) {
    FConnection.run(QStringLiteral("UPDATE images SET altText = ?1 WHERE id = ?2"), {altText, id});
}

void ImageRepository::updateFile(int id, const QString& filename, const QString& title) {
    FConnection.run(QStringLiteral("UPDATE images SET filename = ?1, title = ?2 WHERE id = ?3"),
                    {filename, title, id});
}

void ImageRepository::remove(int id) {
    FConnection.run(QStringLiteral("DELETE FROM images WHERE id = ?1"), {id});
}
