#pragma once
// The rows of the content table: topics, groups and project variables (idOwner -1, idType 1).
// Every call prepares its own statement with every value bound; failures throw DatabaseError.
// The connection is not owned.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class SqliteConnection;

struct ContentRecord {
    int id = 0;
    int idOwner = 0;
    int sortPosition = 0;
    int idType = 0;
    QString title;
    QString value;
};

class ContentRepository {
public:
    explicit ContentRepository(SqliteConnection& connection) : FConnection(connection) {}

    // Every row by descending sortPosition, handed over one at a time so a large project is not
    // held twice while the tree is built.
    void forEachByPositionDescending(const std::function<void(ContentRecord&&)>& visit) const;
    // Every row's id, title and text in row order.
    void forEachText(const std::function<void(int id, QString&& title, QString&& value)>& visit) const;
    std::optional<ContentRecord> find(int id) const;
    std::optional<QString> title(int id) const;
    // The project variables in row order.
    std::vector<ContentRecord> variables() const;

    // Insert a row and return its id.
    int insertItem(const QString& title, const QString& value, int sortPosition, int idOwner);
    int insertVariable(const QString& name, const QString& value, int sortPosition);

    void updateSource(int id, const QString& title, const QString& value);
    void updateValue(int id, const QString& value);
    void updateOwner(int id, int idOwner);
    void updateSortPosition(int id, int sortPosition);
    void remove(int id);

private:
    SqliteConnection& FConnection;
};
