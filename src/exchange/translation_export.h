#pragma once
// Hands one language of an open project to a translator: the units of every topic and variable
// (or only of those not translated or outdated) in an XLIFF or PO file, with the stored
// translation as target where it is current and stands beside today's source block by block.

#include "exchange/exchange_file.h"

class ContentSession;

struct ExportOptions {
    int idLanguage = 0;
    ExchangeFormat format = ExchangeFormat::Xliff;
    // With either set, only items in one of the chosen states are handed out.
    bool onlyUntranslated = false;
    bool onlyOutdated = false;
};

struct ExportResult {
    QByteArray content;
    int items = 0;
    int units = 0; // translatable units
    QString error; // the language cannot be exported; content is then empty
};

ExportResult exportTranslation(ContentSession& session, const ExportOptions& options);
