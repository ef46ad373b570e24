/*
 * Turns the parsed blocks of the full source form into project rows, or into the first error
 * together with its line. Each block is read in file order into a row, plus a pending record or
 * line entry at the same index that keeps its line and whatever the block left implied. Once all
 * blocks are read, ids are handed out, owners and types are resolved, translation bases are
 * settled, every table is sorted by id, and counters are written. Any step can throw ReadFailure,
 * which only readFullSource catches. Because pending records and lines are matched to rows by
 * index, every step that reads them runs before sorting.
 */
#include "source/source_forms.h"
#include "source/source_paths.h"
#include "source/source_text.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace {

using source_text::HeaderScanner;

// Thrown inside the reader only; readFullSource turns it into its result.
struct ReadFailure {
    SourceError error;
};

// Index of a content row of the rows being read, used as its owner until ids are known.
constexpr int rootParent = -1;
// Marks a variable's row. Variables share their own position counter, get an implied owner of -1,
// and are never reparented by resolveOwners.
constexpr int variableParent = -2;

// Sits beside the content row with the same index until owners are resolved; explicitOwner keeps
// the parent's id from replacing the value given with owner=.
struct PendingContent {
    int line = 0;
    int parentIndex = rootParent; // index into the content rows, or rootParent / variableParent
    bool explicitOwner = false;
    bool explicitType = false;
};

// Sits beside the translation with the same index. ownerIndex is the content row read last before
// the translation, whose id becomes the owner once ids exist. withoutBasis is set by basis=none.
struct PendingTranslation {
    int line = 0;
    int ownerIndex = -1; // -1 when the owner came as owner=
    bool explicitType = false;
    bool withoutBasis = false;
};

// A basis block waiting for ids. With a translationIndex it takes its language and item from that
// translation; without digest= its digest is computed from its own title and text.
struct PendingBasis {
    int line = 0;
    int translationIndex = -1; // -1 when language= and owner= name the pair
    TranslationBasis basis;
    bool explicitDigest = false;
};

class FullSourceReader {
public:
    explicit FullSourceReader(const QString& imageFolder) : FImageFolder(imageFolder) {}

    // The order of these steps matters. Owners need every id, bases need resolved owners, and all
    // three read the pending vectors by row index, so they run before any sort. finishSequences
    // takes each table's last row as its highest id, so it runs after the sorting.
    ProjectRows read(const std::vector<SourceBlock>& blocks) {
        for (const SourceBlock& block : blocks)
            readBlock(block);
        assignIds();
        resolveOwners();
        resolveBases();
        sortById(FRows.content);
        sortById(FRows.translations);
        sortById(FRows.languages);
        sortById(FRows.options);
        sortById(FRows.images);
        finishSequences();
        return FRows;
    }

private:
    // Every read error leaves through this throw, and no partly read rows are returned.
    [[noreturn]] static void fail(int line, const QString& message) { throw ReadFailure{{line, message}}; }

    void readBlock(const SourceBlock& block) {
        // This is computed from the previous block before FBlock moves on, so a basis block can
        // tell whether it directly follows a translation.
        FAfterTranslation = FBlock && FBlock->kind == QLatin1String("translation");
        FBlock = &block;
        HeaderScanner header(block.rest);
        if (block.kind == QLatin1String("topic"))
            readTopic(header);
        else if (block.kind == QLatin1String("variable"))
            readContent(header, 0, variableParent, 1);
        else if (block.kind == QLatin1String("translation"))
            readTranslation(header);
        else if (block.kind == QLatin1String("basis"))
            readBasis(header);
        else if (block.kind == QLatin1String("language"))
            readLanguage(header);
        else if (block.kind == QLatin1String("option"))
            readOption(header);
        else if (block.kind == QLatin1String("image"))
            readImage(header);
        else if (block.kind == QLatin1String("sequence"))
            readSequence(header);
        else if (block.kind == QLatin1String("format"))
            fail(block.line, QStringLiteral("the format line must be the first line"));
        else
            fail(block.line, QStringLiteral("unknown block: ") + block.kind);
    }

    // The block's text: its lines up to the next block, without the one empty line that
    // separates blocks.
    QString text() const {
        QStringList lines;
        for (qsizetype i = 0; i < FBlock->body.size(); ++i) {
            QString error;
            // Each body line is decoded on its own, and a failure reports that line's own number,
            // counted from the block's first body line.
            const std::optional<QString> line = source_text::decodeBodyLine(FBlock->body[i], error);
            if (!line)
                fail(FBlock->bodyLine + int(i), error);
            lines << *line;
        }
        // Only the one trailing empty line that separates blocks is removed; any further empty
        // lines stay in the text.
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines.join(QLatin1Char('\n'));
    }

    void expectNoText() const {
        // Lines holding only whitespace are allowed, since such lines separate blocks.
        for (qsizetype i = 0; i < FBlock->body.size(); ++i)
            if (!FBlock->body[i].trimmed().isEmpty())
                fail(FBlock->bodyLine + int(i),
                     QStringLiteral("a %1 line has no text; start the text's block with \"@@ \"")
                         .arg(FBlock->kind));
    }

    int number(const QString& word, const QString& what) const {
        bool ok = false;
        // Negative values pass here; id() adds its own lower bound.
        const int value = word.toInt(&ok);
        if (!ok)
            fail(FBlock->line, QStringLiteral("%1 is not a number: \"%2\"").arg(what, word));
        return value;
    }

    QString word(HeaderScanner& header, const QString& what) const {
        const std::optional<QString> value = header.word();
        // A scanner failure reports the scanner's message, while a word that is present but empty
        // reports what is missing.
        if (!value)
            fail(FBlock->line, header.error());
        if (value->isEmpty())
            fail(FBlock->line, QStringLiteral("%1 is missing").arg(what));
        return *value;
    }

    // "#N", or 0 when the block has none and gets the next free id.
    int id(HeaderScanner& header) const {
        // Ids are optional and are recognised only by a leading '#': "#12" gives 12, while "#0"
        // and "#-3" fail.
        if (!header.peek(QLatin1Char('#')))
            return 0;
        const QString token = word(header, QStringLiteral("the id"));
        const int value = number(token.mid(1), QStringLiteral("the id"));
        if (value <= 0)
            fail(FBlock->line, QStringLiteral("an id must be 1 or more: ") + token);
        return value;
    }

    // The name=value words after the id; names outside allowed are an error.
    QHash<QString, QString> attributes(HeaderScanner& header,
                                       std::initializer_list<const char*> allowed) const {
        QHash<QString, QString> result;
        QString name;
        // The loop ends both at the end of the attributes and on a malformed one; the error check
        // after the loop tells the two apart.
        while (std::optional<QString> value = header.attribute(name)) {
            if (std::none_of(allowed.begin(), allowed.end(),
                             [&](const char* a) { return name == QLatin1String(a); }))
                fail(FBlock->line, QStringLiteral("unknown setting: ") + name);
            // Each name may appear only once, so "type=1 type=2" fails rather than keeping one of
            // the values.
            if (result.contains(name))
                fail(FBlock->line, QStringLiteral("%1 is given twice").arg(name));
            result.insert(name, *value);
        }
        if (!header.error().isEmpty())
            fail(FBlock->line, header.error());
        return result;
    }

    int intAttribute(const QHash<QString, QString>& values, const char* name, int implied) const {
        const auto found = values.constFind(QLatin1String(name));
        // An absent name gives the implied value, and a present one must be a number.
        return found == values.constEnd() ? implied : number(*found, QLatin1String(name));
    }

    QString title(HeaderScanner& header) const {
        const std::optional<QString> value = header.title();
        if (!value)
            fail(FBlock->line, header.error());
        return *value;
    }

    void readTopic(HeaderScanner& header) {
        int level = 1;
        // Each '>' adds a level: no marks means level 1 and ">>" means level 3. The word must
        // consist of marks only.
        if (header.peek(QLatin1Char('>'))) {
            const QString marks = word(header, QStringLiteral("the level"));
            if (marks.count(QLatin1Char('>')) != marks.size())
                fail(FBlock->line, QStringLiteral("a level is written as \">\" marks: ") + marks);
            level += int(marks.size());
        }
        // A topic may go at most one level deeper than the open topics. After a single level-1
        // topic, FLevelParents holds one entry, so level 2 is allowed and level 3 fails.
        if (level - 1 > int(FLevelParents.size()))
            fail(FBlock->line, QStringLiteral("a topic at level %1 needs a topic at level %2 before it")
                                   .arg(level)
                                   .arg(level - 1));
        // The parent is the last topic one level up. Deeper levels are dropped and the new topic's
        // index is recorded, which is the index readContent gives the row when it appends it.
        // After A at level 1, B at level 2 and C at level 1, a new level-2 topic attaches to C.
        const int parent = level == 1 ? rootParent : FLevelParents[size_t(level - 2)];
        FLevelParents.resize(size_t(level - 1));
        FLevelParents.push_back(int(FRows.content.size()));
        readContent(header, 0, parent, 0);
    }

    void readContent(HeaderScanner& header, int impliedOwner, int parentIndex, int impliedType) {
        ContentRow row;
        row.id = id(header);
        const auto values = attributes(header, {"position", "owner", "type", "template", "skip-content",
                                                "skip-translate", "open", "keywords"});
        // Positions are counted per parent index in file order, so siblings get 1, 2, 3 unless
        // position= is given. An explicit position still advances the counter.
        row.sortPosition = intAttribute(values, "position", ++FPositions[parentIndex]);
        // Variables default to owner -1. Topics start with 0 and, unless owner= is set, are given
        // their parent's id later.
        row.idOwner = intAttribute(values, "owner", parentIndex == variableParent ? -1 : impliedOwner);
        row.idType = intAttribute(values, "type", impliedType);
        row.idTemplate = intAttribute(values, "template", 0);
        row.skipContent = intAttribute(values, "skip-content", 0);
        row.skipTranslate = intAttribute(values, "skip-translate", 0);
        row.isOpen = intAttribute(values, "open", 0);
        row.keywords = values.value(QStringLiteral("keywords"));
        row.title = title(header);
        row.value = text();
        // A variable closes every open topic level, so a topic with '>' marks directly after it
        // fails.
        if (parentIndex == variableParent)
            FLevelParents.clear();
        FPending.push_back({FBlock->line, parentIndex, values.contains(QStringLiteral("owner")),
                            values.contains(QStringLiteral("type"))});
        // Translations that have no owner= attach to this row.
        FLastContent = int(FRows.content.size());
        FRows.content.push_back(row);
    }

    void readTranslation(HeaderScanner& header) {
        TranslationRecord row;
        // The language number is the first word, and it comes before the optional id.
        row.idLanguage = number(word(header, QStringLiteral("the language")), QStringLiteral("the language"));
        row.id = id(header);
        const auto values = attributes(header, {"owner", "type", "keywords", "basis"});
        // basis= only switches the implied basis off, so none is its one accepted value.
        if (values.contains(QStringLiteral("basis")) &&
            values.value(QStringLiteral("basis")) != QLatin1String("none"))
            fail(FBlock->line, QStringLiteral("basis= takes only \"none\""));
        const bool explicitOwner = values.contains(QStringLiteral("owner"));
        if (!explicitOwner && FLastContent < 0)
            fail(FBlock->line, QStringLiteral("a translation needs a topic or variable before it"));
        // When owner= or type= is absent, the 0 set here is replaced by resolveOwners with the
        // last content row's id and type.
        row.idOwner = intAttribute(values, "owner", 0);
        row.idType = intAttribute(values, "type", 0);
        row.keywords = values.value(QStringLiteral("keywords"));
        row.title = title(header);
        row.value = text();
        FPendingTranslations.push_back({FBlock->line, explicitOwner ? -1 : FLastContent,
                                        values.contains(QStringLiteral("type")),
                                        values.contains(QStringLiteral("basis"))});
        FRows.translations.push_back(row);
    }

    void readBasis(HeaderScanner& header) {
        PendingBasis pending;
        pending.line = FBlock->line;
        const auto values = attributes(header, {"language", "owner", "digest"});
        const bool namesPair =
            values.contains(QStringLiteral("language")) || values.contains(QStringLiteral("owner"));
        // A basis either names its language and item or belongs to the block directly before it,
        // which must be a translation. Any other block in between, such as a topic, makes it fail.
        if (namesPair) {
            if (!values.contains(QStringLiteral("language")) || !values.contains(QStringLiteral("owner")))
                fail(FBlock->line, QStringLiteral("a basis names both language= and owner=, or neither"));
            pending.basis.idLanguage = intAttribute(values, "language", 0);
            pending.basis.idItem = intAttribute(values, "owner", 0);
        } else if (!FAfterTranslation) {
            fail(FBlock->line, QStringLiteral("a basis follows the translation it belongs to"));
        } else {
            // Because the previous block was a translation, the last translation read is the one
            // this basis belongs to.
            pending.translationIndex = int(FRows.translations.size()) - 1;
        }
        // Without digest=, the digest is computed in resolveBases from this block's title and
        // text.
        pending.explicitDigest = values.contains(QStringLiteral("digest"));
        pending.basis.digest = values.value(QStringLiteral("digest"));
        pending.basis.sourceTitle = title(header);
        pending.basis.sourceValue = text();
        FPendingBases.push_back(pending);
    }

    void readLanguage(HeaderScanner& header) {
        LanguageRow row;
        row.id = id(header);
        row.idLanguage = number(word(header, QStringLiteral("the language")), QStringLiteral("the language"));
        // Languages without position= get position 0.
        row.sortPosition = intAttribute(attributes(header, {"position"}), "position", 0);
        endLine(header);
        FRows.languages.push_back(row);
        FLines.languages.push_back(FBlock->line);
    }

    void readOption(HeaderScanner& header) {
        OptionRow row;
        row.id = id(header);
        row.idKey = word(header, QStringLiteral("the option's key"));
        const auto values = attributes(header, {"type", "int", "text"});
        row.idType = intAttribute(values, "type", 0);
        row.intValue = intAttribute(values, "int", 0);
        row.txtValue = values.value(QStringLiteral("text"));
        endLine(header);
        FRows.options.push_back(row);
        FLines.options.push_back(FBlock->line);
    }

    void readImage(HeaderScanner& header) {
        ImageRow row;
        row.id = id(header);
        const std::optional<QString> path = header.word();
        if (!path)
            fail(FBlock->line, header.error());
        // The path is made absolute against the image folder, and the default title is derived
        // from that absolute path.
        row.filename = absoluteSourceImagePath(*path, FImageFolder);
        const auto values = attributes(header, {"title"});
        // title= overrides the derived title, and the header's title text becomes the alt text.
        row.title = values.value(QStringLiteral("title"), defaultImageTitle(row.filename));
        row.altText = title(header);
        expectNoText();
        FRows.images.push_back(row);
        FLines.images.push_back(FBlock->line);
    }

    void readSequence(HeaderScanner& header) {
        const QString table = word(header, QStringLiteral("the table"));
        // Only tables listed by projectRowTables are accepted.
        if (std::find(projectRowTables().begin(), projectRowTables().end(), table) ==
            projectRowTables().end())
            fail(FBlock->line, QStringLiteral("unknown table: ") + table);
        const int value = number(word(header, QStringLiteral("the counter")), QStringLiteral("the counter"));
        endLine(header);
        // A later sequence block for the same table replaces an earlier one.
        FSequences[table] = value;
    }

    void endLine(HeaderScanner& header) const {
        // Blocks made of one line must end after their last setting and carry no body text.
        if (!header.atEnd())
            fail(FBlock->line, QStringLiteral("unexpected text at the end of the line"));
        expectNoText();
    }

    // Blocks without "#id" get ids above every id and counter of their table, in file order.
    template <typename Row>
    void assignIds(std::vector<Row>& rows, const std::vector<int>& lines, const QString& table) {
        QHash<int, int> seen;
        // Implicit ids start above both the table's counter and every explicit id, wherever in the
        // file that id stands: explicit #3 and #10 with counter 12 leave 13 and 14 for two
        // unnumbered blocks.
        int highest = FSequences.count(table) ? FSequences[table] : 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id == 0)
                continue;
            // Duplicates are searched for among explicit ids only. Implicit ids cannot collide
            // with them, since each one is higher than every explicit id.
            if (seen.contains(rows[i].id))
                fail(lines[i], QStringLiteral("the id #%1 is used twice (first on line %2)")
                                   .arg(rows[i].id)
                                   .arg(seen.value(rows[i].id)));
            seen.insert(rows[i].id, lines[i]);
            highest = std::max(highest, rows[i].id);
        }
        for (Row& row : rows)
            if (row.id == 0)
                row.id = ++highest;
    }

    void assignIds() {
        // Content and translation lines are kept in the pending records, so they are copied into
        // line vectors that match the rows by index.
        std::vector<int> contentLines, translationLines;
        for (const PendingContent& pending : FPending)
            contentLines.push_back(pending.line);
        for (const PendingTranslation& pending : FPendingTranslations)
            translationLines.push_back(pending.line);
        assignIds(FRows.content, contentLines, QStringLiteral("content"));
        // Translations use the table name translates, which is also the name written in the
        // sequence rows.
        assignIds(FRows.translations, translationLines, QStringLiteral("translates"));
        assignIds(FRows.languages, FLines.languages, QStringLiteral("languages"));
        assignIds(FRows.options, FLines.options, QStringLiteral("options"));
        assignIds(FRows.images, FLines.images, QStringLiteral("images"));
    }

    void resolveOwners() {
        QHash<int, const ContentRow*> byId;
        for (size_t i = 0; i < FRows.content.size(); ++i) {
            ContentRow& row = FRows.content[i];
            const PendingContent& pending = FPending[i];
            // Rows without owner= take the id of the topic one level up. Root topics keep 0, and
            // variables keep their owner.
            if (!pending.explicitOwner && pending.parentIndex >= 0)
                row.idOwner = FRows.content[size_t(pending.parentIndex)].id;
            byId.insert(row.id, &row);
        }
        for (size_t i = 0; i < FRows.translations.size(); ++i) {
            TranslationRecord& row = FRows.translations[i];
            const PendingTranslation& pending = FPendingTranslations[i];
            if (pending.ownerIndex >= 0)
                row.idOwner = FRows.content[size_t(pending.ownerIndex)].id;
            // The owner is looked up by its final id. When type= is absent and the owner id
            // matches no content row, the type becomes 0.
            const ContentRow* owner = byId.value(row.idOwner);
            if (!pending.explicitType)
                row.idType = owner ? owner->idType : 0;
        }
    }

    // Each language and item has one basis: the one a basis block gives, none after "basis=none",
    // else the item's source as it is.
    void resolveBases() {
        std::map<std::pair<int, int>, std::optional<TranslationBasis>> bases;
        for (PendingBasis& pending : FPendingBases) {
            TranslationBasis& basis = pending.basis;
            if (pending.translationIndex >= 0) {
                basis.idLanguage = FRows.translations[size_t(pending.translationIndex)].idLanguage;
                basis.idItem = FRows.translations[size_t(pending.translationIndex)].idOwner;
            }
            if (!pending.explicitDigest)
                basis.digest = TranslationBasisRepository::digestOf(basis.sourceTitle, basis.sourceValue);
            // Basis blocks go in first, so they win over the implied basis even for a translation
            // with basis=none. Two blocks for the same language and item fail.
            if (!bases.emplace(std::pair{basis.idLanguage, basis.idItem}, basis).second)
                fail(pending.line, QStringLiteral("a second basis for language %1 of #%2")
                                       .arg(basis.idLanguage)
                                       .arg(basis.idItem));
        }
        QHash<int, const ContentRow*> byId;
        for (const ContentRow& row : FRows.content)
            byId.insert(row.id, &row);
        for (size_t i = 0; i < FRows.translations.size(); ++i) {
            const TranslationRecord& row = FRows.translations[i];
            const std::pair pair{row.idLanguage, row.idOwner};
            // A pair that is already covered, by a basis block or by an earlier translation with
            // the same language and item, is left as it is.
            if (bases.count(pair))
                continue;
            const ContentRow* owner = byId.value(row.idOwner);
            // basis=none, or an owner that is not a content row, records an empty entry. That
            // entry writes no basis but still keeps a later translation of the same pair from
            // adding one. Otherwise the basis is the owner's current title and text, with their
            // digest.
            if (FPendingTranslations[i].withoutBasis || !owner)
                bases.emplace(pair, std::nullopt);
            else
                bases.emplace(
                    pair, TranslationBasis{row.idLanguage, row.idOwner,
                                           TranslationBasisRepository::digestOf(owner->title, owner->value),
                                           owner->title, owner->value});
        }
        // The map orders the output by language, then by item.
        for (const auto& [pair, basis] : bases)
            if (basis)
                FRows.bases.push_back(*basis);
    }

    template <typename Row> static void sortById(std::vector<Row>& rows) {
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
    }

    void finishSequences() {
        // The tables are sorted by now, so the last row has the highest id; an empty table gives
        // 0.
        const auto highest = [](const auto& rows) { return rows.empty() ? 0 : rows.back().id; };
        const std::map<QString, int> highestIds{{QStringLiteral("content"), highest(FRows.content)},
                                                {QStringLiteral("images"), highest(FRows.images)},
                                                {QStringLiteral("languages"), highest(FRows.languages)},
                                                {QStringLiteral("options"), highest(FRows.options)},
                                                {QStringLiteral("translates"), highest(FRows.translations)}};
        // A counter given in the source is kept when it is higher than every id: content up to #20
        // with counter 30 writes 30, and with counter 15 writes 20. A table with no rows and no
        // counter gets no entry.
        for (const auto& [table, id] : highestIds) {
            const auto given = FSequences.find(table);
            if (given != FSequences.end())
                FRows.sequences.push_back({table, std::max(given->second, id)});
            else if (id > 0)
                FRows.sequences.push_back({table, id});
        }
    }

    QString FImageFolder;
    ProjectRows FRows;
    const SourceBlock* FBlock = nullptr;
    std::vector<PendingContent> FPending;
    std::vector<PendingTranslation> FPendingTranslations;
    std::vector<PendingBasis> FPendingBases;
    bool FAfterTranslation = false;
    // Header lines of the language, option and image rows, matched to the rows by index, used in
    // duplicate-id errors.
    struct {
        std::vector<int> languages, options, images;
    } FLines;
    std::vector<int> FLevelParents; // content index of the last topic at each level
    std::map<int, int> FPositions;  // rows read so far per parent index
    // Counters from sequence blocks, by table name.
    std::map<QString, int> FSequences;
    // Index of the last content row read, or -1 before any has been read.
    int FLastContent = -1;
};

} // namespace

SourceRowsOrError readFullSource(const std::vector<SourceBlock>& blocks, const QString& imageFolder) {
    try {
        // Each call uses a new reader, so no state carries over from one source to the next.
        return FullSourceReader(imageFolder).read(blocks);
    } catch (const ReadFailure& failure) {
        return failure.error;
    }
}
