#pragma once
// The rows of the images table: image files the topics refer to as "({img-id:N})". Every call
// prepares its own statement with every value bound; failures throw DatabaseError. The
// connection is not owned.

#include <QString>
#include <vector>

class SqliteConnection;

struct ImageRecord {
    int id = 0;
    QString filename;
    QString title;
    QString altText;
};

class ImageRepository {
public:
    explicit ImageRepository(SqliteConnection& connection) : FConnection(connection) {}

    // Every image in row order.
    std::vector<ImageRecord> all() const;
    // Inserts a row and returns its id.
    int insert(const QString& filename, const QString& title, const QString& altText);
    void updateAltText(int id, const QString& altText);
    void updateFile(int id, const QString& filename, const QString& title);
    void remove(int id);

private:
    SqliteConnection& FConnection;
};
