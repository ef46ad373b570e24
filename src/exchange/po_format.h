#pragma once
// Gettext PO, the exchange format of open-source translation. One entry per translatable unit;
// msgctxt holds the unit id and its digest ("12.3 9f86d081884c7d65"), so equal texts stay apart.
// Inline codes are numbered placeholders in the style translators know from other projects:
// "<1>" ... "</1>" around the text of a pair, "<2/>" for a single code; an extracted comment says
// what each single code stands for. Code and HTML blocks are left out. The header names the
// project and languages.

#include "exchange/exchange_file.h"
#include "exchange/exchange_units.h"

QByteArray writePo(const ExchangeHeader& header, const std::vector<ExchangeUnit>& units);

// Entries marked fuzzy count as without a target, as gettext's own tools treat them.
ReceivedFile readPo(const QByteArray& content);
