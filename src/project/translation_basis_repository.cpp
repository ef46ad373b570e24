/*
 * Keeps, for each language and content item, the source title and text a translation was made
 * from, plus a SHA-256 digest of them, in the translation_basis table. upgrade must run first: it
 * creates the table when it is missing, fills it from the translations already present, and sets
 * the availability flag that every later read and write checks. A database without a usable table
 * therefore gets no basis records. removeOrphans deletes rows whose item or translation is gone.
 */
#include "project/translation_basis_repository.h"

#include "project/sqlite_transaction.h"

#include <QCryptographicHash>
#include <openssl/evp.h>

namespace {

bool tableExists(SqliteConnection& connection) {
    SqliteStatement statement = connection.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'translation_basis'"));
    return statement.step();
}

} // namespace

TranslationBasisRepository::TranslationBasisRepository(SqliteConnection& connection)
    : FConnection(connection) {}

const QString& TranslationBasisRepository::createTableStatement() {
    // Built once; the primary key on language and owner means INSERT OR REPLACE keeps one row per
    // pair, the one recorded last.
    static const QString statement = QStringLiteral(
        "CREATE TABLE \"translation_basis\" (\t\"idLanguage\"\tINTEGER NOT NULL,\t\"idOwner\"\tINTEGER NOT "
        "NULL,\t\"digest\"\tTEXT NOT NULL,\t\"sourceTitle\"\tTEXT NOT NULL,\t\"sourceValue\"\tTEXT NOT "
        "NULL,\tPRIMARY KEY(\"idLanguage\", \"idOwner\"))");
    return statement;
}

QString TranslationBasisRepository::digestOf(const QString& title, const QString& text) {
    const QByteArray titleBytes = title.toUtf8();
    // The title's byte length goes first so the split between title and text is fixed: (ab, c)
    // hashes 2:abc while (a, bc) hashes 1:abc.
    QByteArray message = QByteArray::number(titleBytes.size());
    message += ':';
    message += titleBytes;
    message += text.toUtf8();
    // The system's cryptography library uses the processor's SHA instructions: an export of a
    // large translated website digests every source topic, which with Qt's own code took about
    // 8 % of the export's instructions. Qt's code stays for a library that cannot give the
    // digest; the value is the same.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    // The algorithm is fetched once; if that fails, or a digest call fails, Qt's hash below gives
    // the same lowercase hex string of 64 characters.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (sha256 && EVP_Digest(message.constData(), static_cast<size_t>(message.size()), digest, &digestSize,
                             sha256, nullptr) == 1)
        return QString::fromLatin1(
            QByteArray::fromRawData(reinterpret_cast<const char*>(digest), digestSize).toHex());
    return QString::fromLatin1(QCryptographicHash::hash(message, QCryptographicHash::Sha256).toHex());
}

QString TranslationBasisRepository::upgrade() {
    // The flag stays false until every step succeeds, so after a failure record, find, digests and
    // removeOrphans do nothing.
    FAvailable = false;
    try {
        if (!tableExists(FConnection)) {
            // Creating and filling the table share one transaction, so a failure leaves no
            // half-filled table and the next upgrade tries again.
            SqliteTransaction transaction(FConnection);
            FConnection.execute(createTableStatement());
            recordExistingTranslations();
            transaction.commit();
        }
        // Reads every column once, so a table made by someone else with other columns is caught
        // here rather than at the first save.
        SqliteStatement probe = FConnection.prepare(
            QStringLiteral("SELECT idLanguage, idOwner, digest, sourceTitle, sourceValue FROM "
                           "translation_basis LIMIT 1"));
        probe.step();
    } catch (const DatabaseError& error) {
        // The message goes back to the caller; an empty string means success.
        return error.message();
    }
    FAvailable = true;
    return {};
}

void TranslationBasisRepository::recordExistingTranslations() {
    // The join with content takes each translated item's current title and text as its recorded
    // basis.
    SqliteStatement rows = FConnection.prepare(
        QStringLiteral("SELECT DISTINCT t.idLanguage, t.idOwner, c.title, c.value FROM translates t "
                       "JOIN content c ON c.id = t.idOwner"));
    SqliteStatement insert = FConnection.prepare(
        QStringLiteral("INSERT OR REPLACE INTO translation_basis (idLanguage, idOwner, digest, sourceTitle, "
                       "sourceValue) VALUES (:language, :owner, :digest, :title, :value)"));
    while (rows.step()) {
        const QString title = rows.columnValue(2).toString();
        const QString value = rows.columnValue(3).toString();
        insert.bind(QStringLiteral(":language"), rows.columnValue(0));
        insert.bind(QStringLiteral(":owner"), rows.columnValue(1));
        insert.bind(QStringLiteral(":digest"), digestOf(title, value));
        insert.bind(QStringLiteral(":title"), title);
        insert.bind(QStringLiteral(":value"), value);
        insert.step();
        // The insert is prepared once and reset for each row; each bind replaces the previous
        // row's value.
        insert.reset();
    }
}

void TranslationBasisRepository::record(int idLanguage, int idItem, const QString& sourceTitle,
                                        const QString& sourceValue) {
    if (!FAvailable)
        return;
    FConnection.execute(
        QStringLiteral("INSERT OR REPLACE INTO translation_basis (idLanguage, idOwner, digest, sourceTitle, "
                       "sourceValue) VALUES (:language, :owner, :digest, :title, :value)"),
        {{QStringLiteral(":language"), idLanguage},
         {QStringLiteral(":owner"), idItem},
         {QStringLiteral(":digest"), digestOf(sourceTitle, sourceValue)},
         {QStringLiteral(":title"), sourceTitle},
         {QStringLiteral(":value"), sourceValue}});
}

bool TranslationBasisRepository::recordStoredSource(int idLanguage, int idItem) {
    SqliteStatement source =
        FConnection.prepare(QStringLiteral("SELECT title, value FROM content WHERE id = :id"));
    source.bind(QStringLiteral(":id"), idItem);
    // Returns false only when the item is missing from content; when the table is unavailable,
    // record does nothing but this still returns true.
    if (!source.step())
        return false;
    record(idLanguage, idItem, source.columnValue(0).toString(), source.columnValue(1).toString());
    return true;
}

std::optional<TranslationBasis> TranslationBasisRepository::find(int idLanguage, int idItem) {
    if (!FAvailable)
        return std::nullopt;
    SqliteStatement statement = FConnection.prepare(
        QStringLiteral("SELECT digest, sourceTitle, sourceValue FROM translation_basis WHERE idLanguage = "
                       ":language AND idOwner = :owner"));
    statement.bind(QStringLiteral(":language"), idLanguage);
    statement.bind(QStringLiteral(":owner"), idItem);
    if (!statement.step())
        return std::nullopt;
    return TranslationBasis{idLanguage, idItem, statement.columnValue(0).toString(),
                            statement.columnValue(1).toString(), statement.columnValue(2).toString()};
}

QHash<int, QString> TranslationBasisRepository::digests(int idLanguage) {
    QHash<int, QString> result;
    if (!FAvailable)
        return result;
    SqliteStatement statement = FConnection.prepare(
        QStringLiteral("SELECT idOwner, digest FROM translation_basis WHERE idLanguage = :language"));
    statement.bind(QStringLiteral(":language"), idLanguage);
    // Keyed by item id, one entry per recorded row of the language; empty when the table is
    // unavailable or nothing is recorded.
    while (statement.step())
        result.insert(statement.columnValue(0).toInt(), statement.columnValue(1).toString());
    return result;
}

void TranslationBasisRepository::removeOrphans() {
    // A row is deleted when its item no longer exists in content or its language and item pair has
    // no row left in translates.
    if (!FAvailable)
        return;
    // NOT IN builds one temporary index of each list; a correlated NOT EXISTS would scan the
    // translations, which have no index on owner and language, once per basis row.
    FConnection.execute(
        QStringLiteral("DELETE FROM translation_basis WHERE idOwner NOT IN (SELECT id FROM content) OR "
                       "(idLanguage, idOwner) NOT IN (SELECT idLanguage, idOwner FROM translates)"));
}
