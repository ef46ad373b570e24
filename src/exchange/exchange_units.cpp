/*
 * Turns one content item into exchange units. A variable gives a value unit; a document gives a
 * title unit and one unit per block of its body layout. Each unit gets an id "<item>.<part>", a
 * digest of its source text and a context line. With a translation, each unit's target is the
 * translated text split the same way, kept only when its inline codes can be matched to the
 * source's codes.
 */
#include "exchange/exchange_units.h"

#include <QCryptographicHash>

namespace {

UnitKind unitKind(BlockKind kind) {
    switch (kind) {
    case BlockKind::Paragraph:
        return UnitKind::Paragraph;
    case BlockKind::Heading:
        return UnitKind::Heading;
    case BlockKind::ListItem:
        return UnitKind::ListItem;
    case BlockKind::QuoteParagraph:
        return UnitKind::QuoteParagraph;
    case BlockKind::Code:
        return UnitKind::Code;
    case BlockKind::Html:
        return UnitKind::Html;
    }
    // Reached only for a value outside the listed kinds; such a block is treated as a paragraph.
    return UnitKind::Paragraph;
}

bool hasText(const QString& text) {
    return !text.trimmed().isEmpty();
}

ExchangeUnit makeUnit(const QString& id, UnitKind kind, const QString& text, InlineSyntax syntax,
                      const QStringList& linkIds, const QString& context) {
    ExchangeUnit unit;
    unit.id = id;
    unit.kind = kind;
    unit.digest = unitDigest(text);
    // An untranslatable unit keeps its whole text as a single text piece, with no inline codes
    // split out.
    if (unit.translatable())
        unit.source = splitInline(text, syntax, linkIds);
    else
        unit.source.pieces.push_back({PieceKind::Text, text, 0});
    unit.context = context;
    return unit;
}

// The same code, written the same way: the translation's code can stand for the source's.
bool sameCode(const InlineCode& a, const InlineCode& b) {
    return a.kind == b.kind && a.open == b.open && a.close == b.close;
}

} // namespace

QString unitDigest(const QString& text) {
    // The first 8 bytes of the SHA-256 of the UTF-8 text as 16 hex digits; equal texts give equal
    // digests.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).left(8).toHex());
}

QString unitId(int item, const QString& part) {
    // Example: item 42 with part "title" gives "42.title"; body blocks use their 1-based index, as
    // in "42.3".
    return QString::number(item) + u'.' + part;
}

QString unitKindName(UnitKind kind) {
    switch (kind) {
    case UnitKind::Title:
        return QStringLiteral("title");
    case UnitKind::Variable:
        return QStringLiteral("variable");
    case UnitKind::Paragraph:
        return QStringLiteral("paragraph");
    case UnitKind::Heading:
        return QStringLiteral("heading");
    case UnitKind::ListItem:
        return QStringLiteral("list-item");
    case UnitKind::QuoteParagraph:
        return QStringLiteral("quote-paragraph");
    case UnitKind::Code:
        return QStringLiteral("code");
    case UnitKind::Html:
        return QStringLiteral("html");
    }
    return {};
}

ItemUnits itemUnits(const ExchangeItem& item) {
    ItemUnits units;
    units.item = item.id;
    units.variable = item.variable;
    // A value or title made only of whitespace gives no unit; a document's body layout is split
    // whatever it holds.
    if (item.variable) {
        if (hasText(item.value))
            units.variableValue = item.value;
    } else {
        if (hasText(item.title))
            units.title = item.title;
        units.layout = TopicLayout::split(item.value);
    }
    return units;
}

std::optional<Pieces> alignedPieces(const QString& translated, InlineSyntax syntax, const CodedText& source,
                                    const QStringList& linkIds) {
    CodedText coded = splitInline(translated, syntax, linkIds);
    // A different number of codes means the translation cannot stand for the source, so the unit
    // gets no target.
    if (coded.codes.size() != source.codes.size())
        return std::nullopt;
    // Each code of the translation takes the first unused source code written the same way.
    std::vector<int> mapping(coded.codes.size() + 1, 0);
    std::vector<bool> taken(source.codes.size() + 1, false);
    // Example: if the translation writes the source's two codes in swapped order, its first code
    // maps to the source's second code and its second to the first; order may change, but every
    // code must find a match or the target is refused.
    for (const InlineCode& code : coded.codes) {
        for (const InlineCode& candidate : source.codes) {
            if (!taken[static_cast<size_t>(candidate.id)] && sameCode(code, candidate)) {
                taken[static_cast<size_t>(candidate.id)] = true;
                mapping[static_cast<size_t>(code.id)] = candidate.id;
                break;
            }
        }
        if (mapping[static_cast<size_t>(code.id)] == 0)
            return std::nullopt;
    }
    // Text pieces carry no code; every other piece is pointed at the id of its matched source
    // code.
    for (Piece& piece : coded.pieces)
        if (piece.kind != PieceKind::Text)
            piece.code = mapping[static_cast<size_t>(piece.code)];
    return std::move(coded.pieces);
}

std::vector<ExchangeUnit> exchangeUnits(const ExchangeItem& item, const ItemTranslation* translation) {
    std::vector<ExchangeUnit> units;
    const ItemUnits parts = itemUnits(item);
    // Blank translated text leaves the unit with no target, and so does a target that fails
    // alignment.
    auto offer = [&](ExchangeUnit& unit, const QString& text, InlineSyntax syntax, const QStringList& ids) {
        if (hasText(text))
            unit.target = alignedPieces(text, syntax, unit.source, ids);
    };
    if (parts.variableValue) {
        units.push_back(makeUnit(unitId(item.id, QStringLiteral("value")), UnitKind::Variable,
                                 *parts.variableValue, InlineSyntax::Plain, {},
                                 QStringLiteral("Variable %1").arg(item.title)));
        if (translation)
            offer(units.back(), translation->value, InlineSyntax::Plain, {});
        // A variable's value unit is the only unit made for it.
        return units;
    }
    const QString context = QStringLiteral("\"%1\"").arg(item.title);
    if (parts.title) {
        units.push_back(makeUnit(unitId(item.id, QStringLiteral("title")), UnitKind::Title, *parts.title,
                                 InlineSyntax::Plain, {}, QStringLiteral("Title of ") + context));
        if (translation)
            offer(units.back(), translation->title, InlineSyntax::Plain, {});
    }
    const TopicLayout& layout = parts.layout;
    std::optional<TopicLayout> translated;
    // The translated body is used only when it splits into the same shape of blocks, so block i
    // lines up on both sides; otherwise no body unit gets a target.
    if (translation) {
        translated = TopicLayout::split(translation->value);
        if (!layout.sameShape(*translated))
            translated.reset();
    }
    for (size_t i = 0; i < layout.blocks().size(); ++i) {
        const TopicBlock& block = layout.blocks()[i];
        const UnitKind kind = unitKind(block.kind);
        units.push_back(makeUnit(
            unitId(item.id, QString::number(i + 1)), kind, block.text, InlineSyntax::Markdown,
            layout.linkIds(), QStringLiteral("%1 %2 of %3").arg(unitKindName(kind)).arg(i + 1).arg(context)));
        // Untranslatable blocks get no target even when the translation has text for them.
        if (translated && block.translatable())
            offer(units.back(), translated->blocks()[i].text, InlineSyntax::Markdown, translated->linkIds());
    }
    return units;
}
