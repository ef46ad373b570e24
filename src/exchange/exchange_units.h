#pragma once
// The units a language is handed out in: one per title, per project variable and per block of a
// topic, each with an id that stays the same while the source does ("12.title", "7.value",
// "12.3" for the third block of item 12) and the digest of its source text, by which an import
// tells whether the source changed since the export. Code and HTML blocks are units too, marked
// as not translatable, so the translator sees them in context.

#include "exchange/inline_codes.h"
#include "exchange/topic_layout.h"

#include <QString>
#include <optional>
#include <vector>

enum class UnitKind { Title, Variable, Paragraph, Heading, ListItem, QuoteParagraph, Code, Html };

struct ExchangeUnit {
    QString id;
    UnitKind kind = UnitKind::Paragraph;
    QString digest;
    CodedText source;
    // A translation that stands beside this source today, offered to the translator.
    std::optional<Pieces> target;
    // Who the unit belongs to, for the translator: "Title of \"Intro\"".
    QString context;

    bool translatable() const { return kind != UnitKind::Code && kind != UnitKind::Html; }
};

// One item of the project as the exchange sees it.
struct ExchangeItem {
    int id = 0;
    bool variable = false;
    QString title;
    QString value;
};

// A stored translation of an item, when there is one.
struct ItemTranslation {
    QString title;
    QString value;
};

// The hexadecimal digest of a unit's source text (64 bits of SHA-256 of its UTF-8).
QString unitDigest(const QString& text);

// "title", "value" or the block number from 1, appended to the item id.
QString unitId(int item, const QString& part);

// The source texts of an item's units, before inline codes: the title or variable value and
// every block of the topic; units whose text is empty are left out.
struct ItemUnits {
    int item = 0;
    bool variable = false;
    std::optional<QString> title;         // empty titles are not handed out
    std::optional<QString> variableValue; // a variable's value
    TopicLayout layout;                   // a topic's blocks
};
ItemUnits itemUnits(const ExchangeItem& item);

// The units of an item with their codes, offering the translation's texts where it has the same
// shape and the same codes as today's source.
std::vector<ExchangeUnit> exchangeUnits(const ExchangeItem& item, const ItemTranslation* translation);

// The pieces of a translated text written with the codes of source, or nothing when its codes
// differ from the source's (a translation made outside the exchange).
std::optional<Pieces> alignedPieces(const QString& translated, InlineSyntax syntax, const CodedText& source,
                                    const QStringList& linkIds);

QString unitKindName(UnitKind kind);
