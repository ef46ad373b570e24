#pragma once
// The rows of the languages table: the project's further languages by their built-in ids. Every
// call prepares its own statement with every value bound; failures throw DatabaseError. The
// connection is not owned.

#include <vector>

class SqliteConnection;

class LanguageRepository {
public:
    explicit LanguageRepository(SqliteConnection& connection) : FConnection(connection) {}

    // The language id of every row, in the order the rows were added.
    std::vector<int> all() const;
    // Inserts a row and returns its id.
    int insert(int idLanguage);
    // Deletes every row of the language.
    void remove(int idLanguage);

private:
    SqliteConnection& FConnection;
};
