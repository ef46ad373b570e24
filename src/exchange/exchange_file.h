#pragma once
// What an exchange file says, whatever its format: which project and languages it belongs to and,
// per unit, the digest of the source it was made from and the translator's target.

#include "exchange/inline_codes.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

enum class ExchangeFormat { Xliff, Po };

struct ExchangeHeader {
    QString project;        // the project file's name
    QString sourceLanguage; // language codes of the built-in table, such as "en-US"
    QString targetLanguage;
};

struct ReceivedUnit {
    QString id;
    QString digest;
    // No target, or one the file marks as not translated yet.
    std::optional<Pieces> target;
    // Why the unit's target cannot be read; the unit is then refused.
    QString error;
};

struct ReceivedFile {
    ExchangeHeader header;
    std::vector<ReceivedUnit> units;
    // Why the file as a whole cannot be read (malformed XML, not an exchange file).
    QString error;
};

// The format of a file's content: XML is XLIFF, anything else is taken as PO.
ExchangeFormat detectFormat(const QByteArray& content);
