#pragma once
// Reads the stored translations of one language, for the tools that take a whole language at a
// time (the exchange with translators' tools).

#include <QString>
#include <vector>

class SqliteConnection;

struct TranslationRow {
    int id = 0;
    int idOwner = 0;
    int idType = 0;
    QString title;
    QString value;
};

// Every translation row of the language in the order of their ids; a failure is a DatabaseError.
std::vector<TranslationRow> readTranslationRows(SqliteConnection& connection, int idLanguage);
