/*
 * Looks at no more than the first 512 bytes, skipping whitespace and a UTF-8 byte order mark, for
 * a leading '<'.
 */
#include "exchange/exchange_file.h"

ExchangeFormat detectFormat(const QByteArray& content) {
    QByteArray start = content.left(512).trimmed();
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.mid(3).trimmed();
    return start.startsWith('<') ? ExchangeFormat::Xliff : ExchangeFormat::Po;
}
