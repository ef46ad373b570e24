#pragma once
// The translation_basis side table: for every translation (language, item) the source title and
// text it was made from, with a digest of both, so that a later change of the source - by this
// program or any other tool - shows the translation as outdated. One row per (language, item).
// The connection belongs to the caller.
//
// A table that cannot be read marks the repository unavailable: reads then report nothing known
// and writes are skipped, so a damaged table never stops the project from being opened or edited.

#include "project/sqlite_connection.h"

#include <QHash>
#include <QString>
#include <optional>

struct TranslationBasis {
    int idLanguage = 0;
    int idItem = 0;
    QString digest;
    QString sourceTitle;
    QString sourceValue;
    bool operator==(const TranslationBasis&) const = default;
};

class TranslationBasisRepository {
public:
    explicit TranslationBasisRepository(SqliteConnection& connection);

    static const QString& createTableStatement();
    // Hex SHA-256 of the title's length, a colon, the title and the text (all UTF-8), so that no
    // two different title/text pairs share the input.
    static QString digestOf(const QString& title, const QString& text);

    // Run at every open. A file without the table gets it, and every existing translation gets
    // today's source of its item as its basis (one transaction). Then the table is probed; a
    // failure leaves the repository unavailable and returns SQLite's message (empty when fine).
    QString upgrade();
    bool isAvailable() const { return FAvailable; }
    // Forgets the state of the last project (at close).
    void reset() { FAvailable = false; }

    // Records the source a translation was made from, replacing the previous basis.
    void record(int idLanguage, int idItem, const QString& sourceTitle, const QString& sourceValue);
    // Records the item's stored source (its content row) as the basis; false when there is no such
    // item.
    bool recordStoredSource(int idLanguage, int idItem);
    std::optional<TranslationBasis> find(int idLanguage, int idItem);
    // The digests of one language by item id.
    QHash<int, QString> digests(int idLanguage);
    // Deletes the rows whose item or translation no longer exists.
    void removeOrphans();

    // For callers that meet a failing read later (a damaged page): the status becomes unknown.
    void markUnavailable() { FAvailable = false; }

private:
    void recordExistingTranslations();

    SqliteConnection& FConnection;
    bool FAvailable = false;
};
