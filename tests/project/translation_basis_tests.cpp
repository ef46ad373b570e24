// The record of the sources translations were made from: the upgrade of older files, writes,
// orphans at save, and a damaged table that must not stop a project from opening.

#include "project/translation_basis_repository.h"
#include "project_fixture.h"

#include <QCryptographicHash>

namespace {

// Builds on ProjectTest's helpers: makeProject creates a fresh project file, execute and rowsOf
// run SQL straight against that file outside any session, and messages collects what a session
// reports.
class TranslationBasisTest : public ProjectTest {
protected:
    // A project as an older program leaves it: two German and one French translation, and a
    // German row for an item that no longer exists.
    QString olderProject() {
        const QString file = makeProject();
        // The owner 99 row is the translation whose item no longer exists, so the upgrade records
        // no basis for it. The values written here are translated texts, and the expected basis
        // rows later never copy them.
        execute(file, "INSERT INTO translates (idLanguage, idOwner, title, value) VALUES "
                      "(260, 3, 'Dokument', 'Info'), (260, 5, 'PROJECT_TITLE', 'Titel'), "
                      "(240, 3, 'Document', 'Infos'), (260, 99, 'Weg', 'Weg')");
        return file;
    }

    // Ordered by name so that two reads of an unchanged file give equal lists.
    QStringList originalSchema(const QString& file) {
        return rowsOf(file, "SELECT sql FROM sqlite_master WHERE name IN "
                            "('content', 'translates', 'languages', 'options', 'images') ORDER BY name");
    }
};

TEST_F(TranslationBasisTest, upgrade_recordsTodaysSourceForEveryTranslation_andKeepsTheOtherTables) {
    const QString file = olderProject();
    const QStringList schemaBefore = originalSchema(file);
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(file));
    // Upgrading an older file must open quietly: any message here is printed in the failure
    // output.
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    ASSERT_TRUE(session.saveDocument());
    session.closeDocument();

    // The upgrade adds its own table and leaves the definitions of the five original tables
    // exactly as they were.
    EXPECT_EQ(originalSchema(file), schemaBefore);
    EXPECT_EQ(rowsOf(file, "SELECT sql FROM sqlite_master WHERE name = 'translation_basis'"),
              QStringList{TranslationBasisRepository::createTableStatement()});
    // Sources come from the content items, not from the translations: item 3 gives Document-1 for
    // both its German and its French row, and item 5 gives PROJECT_TITLE with Guide. The owner 99
    // row got no basis.
    EXPECT_EQ(rowsOf(file, "SELECT idLanguage, idOwner, sourceTitle, sourceValue FROM translation_basis "
                           "ORDER BY idLanguage, idOwner"),
              (QStringList{"240|3|Document-1|Information for doc-1", "260|3|Document-1|Information for doc-1",
                           "260|5|PROJECT_TITLE|Guide"}));
    // The stored digest is the one digestOf gives for the recorded title and text.
    EXPECT_EQ(rowsOf(file, "SELECT digest FROM translation_basis WHERE idLanguage = 260 AND idOwner = 3"),
              QStringList{TranslationBasisRepository::digestOf("Document-1", "Information for doc-1")});

    // A second open finds the table and records nothing anew.
    execute(file, "UPDATE content SET value = 'Changed' WHERE id = 3");
    ASSERT_TRUE(session.openDocument(file));
    const auto basis = session.database().translationBasis().find(260, 3);
    ASSERT_TRUE(basis.has_value());
    // The content now says 'Changed', yet the basis still holds the value recorded at the first
    // open.
    EXPECT_EQ(basis->sourceValue, "Information for doc-1");
}

TEST_F(TranslationBasisTest, digest_isFixedAndSeparatesTitleFromText) {
    // Stored in files: the digest of a pair never changes. The title's length counts UTF-8 bytes;
    // texts of several blocks of the hash and lone surrogates (written as Qt's conversion writes
    // them) give the same value as ever.
    const QString longText = QString::fromUtf16(u"Zeile \u00e4\u65e5\U0001F600\n").repeated(300);
    // Each case pairs a title and text with the exact bytes that are hashed: the title's UTF-8
    // length, a colon, the title, then the text. For "Ärger 日", Ä takes 2 bytes, "rger " takes 5
    // and 日 takes 3, giving 10. A lone surrogate comes out as one "?" byte.
    const struct {
        QString title;
        QString text;
        QByteArray message;
    } cases[] = {
        {"Intro", "Text", "5:IntroText"},
        {"", "", "0:"},
        {QString::fromUtf16(u"\u00c4rger \u65e5"), "x", "10:\xc3\x84rger \xe6\x97\xa5x"},
        {"T", longText, "1:T" + longText.toUtf8()},
        {QString(QChar(0xD800)), "a", "1:?a"},
    };
    // Every digest must be the lowercase hex SHA-256 of its message. On failure the first 20 bytes
    // of the message name the case.
    for (const auto& [title, text, message] : cases)
        EXPECT_EQ(TranslationBasisRepository::digestOf(title, text),
                  QString::fromLatin1(QCryptographicHash::hash(message, QCryptographicHash::Sha256).toHex()))
            << message.left(20).toStdString();
    // The length prefix keeps these apart: "2:abc" against "1:abc".
    EXPECT_NE(TranslationBasisRepository::digestOf("ab", "c"),
              TranslationBasisRepository::digestOf("a", "bc"));
    // Here "2:Ä" against "0:Ä", because Ä takes two bytes in UTF-8.
    EXPECT_NE(TranslationBasisRepository::digestOf("Ä", ""), TranslationBasisRepository::digestOf("", "Ä"));
}

TEST_F(TranslationBasisTest, recordReplacesTheBasis_andSaveRemovesRowsOfVanishedItemsAndTranslations) {
    const QString file = olderProject();
    ProjectFile session(&messages);
    ASSERT_TRUE(session.openDocument(file));
    TranslationBasisRepository& bases = session.database().translationBasis();
    // Recording twice for the same language and owner replaces the first row, so find and digests
    // see only the newer pair. The 250/4 row is recorded although no such translation exists.
    bases.record(260, 3, "New title", "New \"text\"");
    bases.record(260, 3, "Newer title", "Newer text");
    bases.record(250, 4, "No translation", "of this item");
    EXPECT_EQ(bases.find(260, 3)->sourceTitle, "Newer title");
    EXPECT_EQ(bases.digests(260).value(3), TranslationBasisRepository::digestOf("Newer title", "Newer text"));
    // recordStoredSource returns whether it recorded a row: true for the French translation of
    // item 3, false for owner 77.
    EXPECT_TRUE(bases.recordStoredSource(240, 3));
    EXPECT_FALSE(bases.recordStoredSource(240, 77));

    // Deleting item 5 leaves its German basis row without an item. Saving drops it, and it also
    // drops the 250/4 row, which has no translation, so only the two rows of item 3 remain.
    session.database().deleteContentItem(5);
    ASSERT_TRUE(session.saveDocument());
    session.closeDocument();
    EXPECT_EQ(
        rowsOf(file, "SELECT idLanguage, idOwner, sourceTitle FROM translation_basis ORDER BY idLanguage"),
        (QStringList{"240|3|Document-1", "260|3|Newer title"}));
}

TEST_F(TranslationBasisTest, damagedTable_isReportedAndTheProjectStillOpensAndSaves) {
    const struct {
        const char* name;
        QString damage;
    } cases[] = {
        {"wrong columns", "CREATE TABLE translation_basis (something TEXT)"},
        {"a view in its place", "CREATE VIEW translation_basis AS SELECT 1 AS idLanguage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file named after it, so the damage of one case cannot reach the
        // next.
        const QString file = makeProject(QString::fromLatin1(c.name) + ".lwdoc");
        execute(file, c.damage);
        // The fixture's messages outlive each iteration, so the previous case's report is cleared
        // before counting.
        messages.texts.clear();
        ProjectFile session(&messages);
        ASSERT_TRUE(session.openDocument(file));
        // The damage is reported exactly once at open, and the open still succeeds.
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts.first().startsWith("The translation status table is damaged ("));
        EXPECT_TRUE(messages.texts.first().endsWith("translation status is unknown."));
        TranslationBasisRepository& bases = session.database().translationBasis();
        // While the table is unusable, record does nothing and digests returns an empty map, yet
        // saving still succeeds.
        EXPECT_FALSE(bases.isAvailable());
        bases.record(260, 3, "skipped", "while damaged");
        EXPECT_TRUE(bases.digests(260).isEmpty());
        EXPECT_TRUE(session.saveDocument());
    }
}

} // namespace
