#pragma once
// Every row of a project's tables as plain values, read in one go and written back in one go, so
// that a project can travel as text and come back with the same row ids (links such as "#doc12"
// and image references "{img-id:3}" name rows by id). Text columns read as NULL become empty.

#include "project/translation_basis_repository.h"
#include "project/translation_repository.h"

#include <QString>
#include <vector>

class SqliteConnection;

struct ContentRow {
    int id = 0;
    int sortPosition = 0;
    QString title;
    QString value;
    int idType = 0;
    int idOwner = 0;
    int idTemplate = 0;
    int skipContent = 0;
    int skipTranslate = 0;
    int isOpen = 0;
    QString keywords;
    bool operator==(const ContentRow&) const = default;
};

struct LanguageRow {
    int id = 0;
    int idLanguage = 0;
    int sortPosition = 0;
    bool operator==(const LanguageRow&) const = default;
};

struct OptionRow {
    int id = 0;
    int idType = 0;
    QString idKey;
    int intValue = 0;
    QString txtValue;
    bool operator==(const OptionRow&) const = default;
};

struct ImageRow {
    int id = 0;
    QString filename;
    QString altText;
    QString title;
    bool operator==(const ImageRow&) const = default;
};

// The next-id counter SQLite keeps for a table; it stays above ids that were deleted.
struct TableSequence {
    QString table;
    qint64 value = 0;
    bool operator==(const TableSequence&) const = default;
};

// Rows of each table in ascending id order (bases by language, then item); sequences in
// table-name order.
struct ProjectRows {
    std::vector<ContentRow> content;
    std::vector<TranslationRecord> translations;
    std::vector<LanguageRow> languages;
    std::vector<OptionRow> options;
    std::vector<ImageRow> images;
    std::vector<TableSequence> sequences;
    std::vector<TranslationBasis> bases;
    bool operator==(const ProjectRows&) const = default;
};

// The names of the tables ProjectRows holds, as sequences name them.
const std::vector<QString>& projectRowTables();

// Reads every row of the project open on the connection. Throws DatabaseError.
ProjectRows readProjectRows(SqliteConnection& connection);

// Replaces every row of those tables (and their sequences) and of the translation bases by the
// given rows, in one transaction: on failure the file keeps what it had. Throws DatabaseError.
void replaceProjectRows(SqliteConnection& connection, const ProjectRows& rows);
