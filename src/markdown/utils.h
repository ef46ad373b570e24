// Text helpers of the Markdown engine: tag reading (shared by line analysis and inline HTML), the reading
// and copying helpers of the span layer, and the HTML escaping helpers through which all output text goes.
// Reading functions return the position where they stopped, or -1 when the text ended first.
#pragma once

#include "markdown/char_set.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace markdown {

// Remembers, for one text, the positions from which a tag scan runs off the end of the text, so a text
// full of unfinished tags is scanned about once instead of once per "<". Owned by whoever owns the text.
class TagScanMemo {
public:
    bool failsFrom(int stopSet, qsizetype pos) const {
        return pos < qsizetype(FFails.size()) && (FFails[pos] & (1u << stopSet));
    }
    void markFailing(int stopSet, qsizetype pos, qsizetype length) {
        if (FFails.empty())
            FFails.resize(length);
        FFails[pos] |= uint8_t(1u << stopSet);
    }

    // A forward search whose answer from any start in [from, last] is `found`, and which finds
    // nothing from `noneFrom` on; kept for the ends of comments and declarations, see declarationEnd.
    struct Search {
        qsizetype from = -1;
        qsizetype last = -1;
        qsizetype found = -1;
        qsizetype noneFrom = -1;
    };
    Search commentEnd;
    Search declarationEnd;

private:
    std::vector<uint8_t> FFails;
};

class TUtils {
public:
    // Tag reading.
    static qsizetype readXMLUntil(QString& out_, QStringView s, qsizetype start, const CharSet& cend);
    static void getXMLTag(QString& out_, QStringView s);
    // Appends nothing when the tag is not well formed. `memo`, when given, must belong to `s`.
    static qsizetype readXML(QString& out_, QStringView s, qsizetype start, bool safeMode,
                             TagScanMemo* memo = nullptr);
    // Where readXML in unsafe mode would stop, without building the tag text. The tag read so ends with
    // "/>" exactly when the character before that position is "/".
    static qsizetype tagEnd(QStringView s, qsizetype start, TagScanMemo* memo = nullptr);
    static QStringView getMetaFromFence(QStringView fenceLine);

    // Span reading.
    static qsizetype skipSpaces(QStringView s, qsizetype start);
    static bool isEscapable(QChar ch);
    static qsizetype escape(QString& out_, QChar ch, qsizetype position);
    static qsizetype readUntil(QString& out_, QStringView s, qsizetype start, const CharSet& cend);
    static qsizetype readUntil(QString& out_, QStringView s, qsizetype start, QChar cend);
    static qsizetype readRawUntil(QString& out_, QStringView s, qsizetype start, QChar cend);
    static qsizetype readMdLink(QString& out_, QStringView s, qsizetype start);

    // Escaping: every text the engine writes into HTML goes through one of these.
    static void appendCode(QString& out_, QStringView s, qsizetype start, qsizetype end);
    static void appendValue(QString& out_, QStringView s, qsizetype start, qsizetype end);
    static void appendMailto(QString& out_, QStringView s, qsizetype start, qsizetype end);
    static void appendHexEntity(QString& out_, char16_t value);

private:
    static qsizetype readTag(QString* out_, QStringView s, qsizetype start, bool safeMode, TagScanMemo* memo);
};

} // namespace markdown
