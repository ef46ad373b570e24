#pragma once
// The rows of the translates table: one title and text of a content row in one language. Every
// call prepares its own statement with every value bound; failures throw DatabaseError. The
// connection is not owned.

#include <QString>
#include <optional>
#include <vector>

class SqliteConnection;

struct TranslationRecord {
    int id = 0;
    int idLanguage = 0;
    int idOwner = 0;
    int idType = 0;
    QString title;
    QString value;
    QString keywords;
    bool operator==(const TranslationRecord&) const = default;
};

class TranslationRepository {
public:
    explicit TranslationRepository(SqliteConnection& connection) : FConnection(connection) {}

    // The first row of the content row in the language.
    std::optional<TranslationRecord> find(int idOwner, int idLanguage) const;
    // Every row of the language in row order.
    std::vector<TranslationRecord> forLanguage(int idLanguage) const;

    // Inserts a row and returns its id.
    int insert(int idLanguage, int idOwner, int idType, const QString& title, const QString& value);
    void updateTitleAndValue(int idOwner, int idLanguage, const QString& title, const QString& value);
    void updateValue(int idOwner, int idLanguage, const QString& value);
    // Deletes every translation of the content row.
    void removeForOwner(int idOwner);

private:
    std::vector<TranslationRecord> select(const QString& where, int idLanguage) const;

    SqliteConnection& FConnection;
};
