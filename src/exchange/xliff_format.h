#pragma once
// XLIFF 1.2, the exchange format of translation tools. One <file> per export, one <group> per item
// and one <trans-unit> per unit, its digest in the attribute lw:digest of our own namespace. Pairs
// of inline codes are <g> elements around their text (ctype bold, italic, link or x-image), single
// codes are <ph> elements holding the Markdown they stand for, a hard break is <x ctype="lb"/>;
// code and HTML blocks are units with translate="no".

#include "exchange/exchange_file.h"
#include "exchange/exchange_units.h"

QByteArray writeXliff(const ExchangeHeader& header, const std::vector<ExchangeUnit>& units);

// Reads targets of <g>, <x>, <ph>, <bx>/<ex> pairs and <mrk> wrappers; any other inline element
// makes that unit's target unreadable.
ReceivedFile readXliff(const QByteArray& content);
