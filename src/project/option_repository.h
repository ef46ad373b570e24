#pragma once
// The rows of the options table: key/value settings stored in the project, each with the kind of
// its value (idType: 0 number, 1 flag, 2 text). Every call prepares its own statement with every
// value bound; failures throw DatabaseError. The connection is not owned.

#include <QString>
#include <optional>

class SqliteConnection;

constexpr int optionTypeInt = 0;
constexpr int optionTypeBool = 1;
constexpr int optionTypeString = 2;

class OptionRepository {
public:
    explicit OptionRepository(SqliteConnection& connection) : FConnection(connection) {}

    // The number of the key's last row; nothing when the key has no row.
    std::optional<int> lastInt(const QString& key) const;
    // The text of the key's last row; nothing when the key has no row.
    std::optional<QString> lastText(const QString& key) const;
    // The id of the key's last row: the one the reads above see, so an update of a key that
    // older files hold in several rows is seen after reopening.
    std::optional<int> lastId(const QString& key) const;

    // Inserts a row and returns its id; a key may have several rows.
    int insert(const QString& key, int idType, int intValue, const QString& txtValue);
    void updateInt(int id, int value);
    void updateText(int id, const QString& value);

private:
    SqliteConnection& FConnection;
};
