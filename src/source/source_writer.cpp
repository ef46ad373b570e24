/*
 * Writes project rows as a full-form source that begins with "@@ format 2". The constructor
 * indexes the rows: content by id, children by owner sorted by position, translations by owner
 * sorted by language order, and bases by language and item. write() then emits languages, options
 * and images, the topic tree depth first, variables, rows left out of the tree, translations
 * without content, unused bases, and sequences. An attribute is written only when it differs from
 * a value implied by the block's place. For that, the writer tracks which rows, positions and
 * basis pairs it has already written.
 */
#include "source/source_writer.h"

#include "source/source_paths.h"
#include "source/source_text.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace {

// Stands for "no block before it", so that the owner of a translation is always written.
constexpr int noOwner = std::numeric_limits<int>::min();

using source_text::encodeTitle;
using source_text::encodeWord;

class SourceWriter {
public:
    SourceWriter(const ProjectRows& rows, const QString& sourceFolder, const QString& projectFolder)
        : FRows(rows), FSourceFolder(sourceFolder), FProjectFolder(projectFolder) {
        for (const ContentRow& row : rows.content) {
            FContentById.insert(row.id, &row);
            // Owner -1 marks variables, which stay out of the child lists; root topics sit under
            // owner 0, which write() starts from.
            if (row.idOwner != -1)
                FChildren[row.idOwner].push_back(&row);
        }
        for (auto& [owner, children] : FChildren)
            std::stable_sort(children.begin(), children.end(), bySortPosition);
        // A language's rank is its place in the languages rows, and translations of one owner
        // follow that order.
        for (size_t i = 0; i < rows.languages.size(); ++i)
            FLanguageRank.insert(rows.languages[i].idLanguage, static_cast<int>(i));
        for (const TranslationRecord& row : rows.translations)
            FTranslations[row.idOwner].push_back(&row);
        for (const TranslationBasis& basis : rows.bases)
            FBases.emplace(std::pair{basis.idLanguage, basis.idItem}, &basis);
        for (auto& [owner, translations] : FTranslations)
            std::stable_sort(translations.begin(), translations.end(),
                             [this](const TranslationRecord* a, const TranslationRecord* b) {
                                 return languageRank(a->idLanguage) < languageRank(b->idLanguage);
                             });
    }

    QByteArray write() {
        FOut += QLatin1String("@@ format 2\n");
        for (const LanguageRow& row : FRows.languages)
            writeLanguage(row);
        for (const OptionRow& row : FRows.options)
            writeOption(row);
        for (const ImageRow& row : FRows.images)
            writeImage(row);
        // An empty line separates the project-wide blocks from the content.
        FOut += QLatin1Char('\n');

        for (const ContentRow* row : FChildren[0])
            writeTopic(*row, 1, 0);
        std::vector<const ContentRow*> variables;
        for (const ContentRow& row : FRows.content)
            if (row.idOwner == -1)
                variables.push_back(&row);
        std::stable_sort(variables.begin(), variables.end(), bySortPosition);
        for (const ContentRow* row : variables)
            writeContent(QStringLiteral("variable"), *row, -1, 1);
        // Rows out of the tree (a missing or looping owner) follow at the root with their owner.
        for (const ContentRow& row : FRows.content)
            if (row.idOwner != -1 && !FWritten.contains(row.id))
                writeTopic(row, 1, 0);
        // A translation whose owner is no content row is written at the root; noOwner never equals
        // a real owner, so its owner attribute is always written.
        for (const TranslationRecord& row : FRows.translations)
            if (!FContentById.contains(row.idOwner))
                writeTranslation(row, noOwner);
        // Bases that no written translation carried are written on their own, naming language and
        // owner.
        for (const auto& [pair, basis] : FBases)
            if (!FBasisPairsWritten.contains(pair))
                writeBasis(*basis, true);

        // A sequence is left out when it equals the table's highest id; any table name other than
        // the four checked is compared against the images.
        for (const TableSequence& sequence : FRows.sequences)
            if (sequence.value != highestId(sequence.table))
                FOut +=
                    QStringLiteral("@@ sequence %1 %2\n").arg(encodeWord(sequence.table)).arg(sequence.value);
        return FOut.toUtf8();
    }

private:
    static bool bySortPosition(const ContentRow* a, const ContentRow* b) {
        return a->sortPosition != b->sortPosition ? a->sortPosition < b->sortPosition : a->id < b->id;
    }

    int languageRank(int idLanguage) const {
        // Unlisted languages rank after every listed one, in id order: with three listed
        // languages, id 7 ranks 10.
        return FLanguageRank.value(idLanguage, static_cast<int>(FRows.languages.size()) + idLanguage);
    }

    qint64 highestId(const QString& table) const {
        // The maximum starts at 0, so an empty table gives 0.
        const auto maxOf = [](const auto& rows) {
            qint64 max = 0;
            for (const auto& row : rows)
                max = std::max<qint64>(max, row.id);
            return max;
        };
        if (table == QLatin1String("content"))
            return maxOf(FRows.content);
        if (table == QLatin1String("translates"))
            return maxOf(FRows.translations);
        if (table == QLatin1String("languages"))
            return maxOf(FRows.languages);
        if (table == QLatin1String("options"))
            return maxOf(FRows.options);
        return maxOf(FRows.images);
    }

    // The int attribute is left out when it equals the implied value.
    void attribute(QString& header, const char* name, int value, int implied) {
        if (value != implied)
            header += QStringLiteral(" %1=%2").arg(QLatin1String(name)).arg(value);
    }

    void attribute(QString& header, const char* name, const QString& value) {
        if (!value.isEmpty())
            header += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + encodeWord(value);
    }

    void endHeader(QString& header, const QString& title) {
        if (!title.isEmpty())
            header += QLatin1Char(' ') + encodeTitle(title);
        FOut += header;
        FOut += QLatin1Char('\n');
    }

    void writeBody(const QString& text) {
        // Each LF-separated line is encoded, and an empty line ends the block; an empty text thus
        // writes two empty lines.
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            FOut += source_text::encodeBodyLine(line);
            FOut += QLatin1Char('\n');
        }
        FOut += QLatin1Char('\n');
    }

    void writeLanguage(const LanguageRow& row) {
        QString header = QStringLiteral("@@ language #%1 %2").arg(row.id).arg(row.idLanguage);
        attribute(header, "position", row.sortPosition, 0);
        endHeader(header, {});
    }

    void writeOption(const OptionRow& row) {
        QString header = QStringLiteral("@@ option #%1 %2").arg(row.id).arg(encodeWord(row.idKey));
        header += QStringLiteral(" type=%1").arg(row.idType);
        attribute(header, "int", row.intValue, 0);
        if (!row.txtValue.isEmpty())
            header += QStringLiteral(" text=") + source_text::quote(row.txtValue);
        endHeader(header, {});
    }

    void writeImage(const ImageRow& row) {
        const QString path = sourceImagePath(row.filename, FSourceFolder, FProjectFolder);
        QString header = QStringLiteral("@@ image #%1 %2").arg(row.id).arg(encodeWord(path));
        // The title is written only when it differs from the default title of the stored file
        // name.
        if (row.title != defaultImageTitle(row.filename))
            header += QStringLiteral(" title=") + source_text::quote(row.title);
        // The alt text goes last on the header, as its title.
        endHeader(header, row.altText);
    }

    void writeTopic(const ContentRow& row, int level, int structuralOwner) {
        // A row already written is skipped. This also ends the recursion when owners form a loop:
        // A under B, B under A writes each once.
        if (FWritten.contains(row.id))
            return;
        QString kind = QStringLiteral("topic");
        // Depth shows as ">" marks: level 3 gives "topic >>".
        if (level > 1)
            kind += QLatin1Char(' ') + QString(level - 1, QLatin1Char('>'));
        writeContent(kind, row, structuralOwner, 0);
        for (const ContentRow* child : FChildren[row.id])
            writeTopic(*child, level + 1, row.id);
    }

    void writeContent(const QString& kind, const ContentRow& row, int structuralOwner, int impliedType) {
        FWritten.insert(row.id);
        QString header = QStringLiteral("@@ %1 #%2").arg(kind).arg(row.id);
        // The implied position is one more than the count of rows written so far under the same
        // structural owner. The counter advances even when the attribute is left out, so positions
        // 1, 2, 3 are omitted and a gap writes position=.
        attribute(header, "position", row.sortPosition, ++FPositions[structuralOwner]);
        // The owner is written only when it differs from the block's structural owner, as for rows
        // written at the root out of the tree.
        attribute(header, "owner", row.idOwner, structuralOwner);
        // The implied type is 0 for topics and 1 for variables.
        attribute(header, "type", row.idType, impliedType);
        attribute(header, "template", row.idTemplate, 0);
        attribute(header, "skip-content", row.skipContent, 0);
        attribute(header, "skip-translate", row.skipTranslate, 0);
        attribute(header, "open", row.isOpen, 0);
        attribute(header, "keywords", row.keywords);
        endHeader(header, row.title);
        writeBody(row.value);
        for (const TranslationRecord* translation : FTranslations[row.id])
            writeTranslation(*translation, row.id);
    }

    // The first translation of a language and item carries their basis: nothing when it is the
    // item's source as it is, "basis=none" when none is recorded, else a basis block after it.
    void writeTranslation(const TranslationRecord& row, int structuralOwner) {
        QString header = QStringLiteral("@@ translation %1 #%2").arg(row.idLanguage).arg(row.id);
        attribute(header, "owner", row.idOwner, structuralOwner);
        const ContentRow* owner = FContentById.value(row.idOwner);
        // A translation's implied type is its owner's type, or 0 without an owner.
        attribute(header, "type", row.idType, owner ? owner->idType : 0);
        attribute(header, "keywords", row.keywords);
        const std::pair pair{row.idLanguage, row.idOwner};
        // insert succeeds only once for each language and item pair, so only the first such
        // translation carries the basis.
        const bool carriesBasis = FBasisPairsWritten.insert(pair).second;
        const auto found = FBases.find(pair);
        const TranslationBasis* basis = carriesBasis && found != FBases.end() ? found->second : nullptr;
        // basis=none is written only when the owner exists; a translation without content states
        // nothing about its basis.
        if (carriesBasis && !basis && owner)
            header += QStringLiteral(" basis=none");
        endHeader(header, row.title);
        writeBody(row.value);
        // A basis matching the owner's current title, value and digest stays implied; any other
        // basis follows as its own block.
        if (basis && !(owner && isSourceToday(*basis, *owner)))
            writeBasis(*basis, false);
    }

    static bool isSourceToday(const TranslationBasis& basis, const ContentRow& owner) {
        return basis.sourceTitle == owner.title && basis.sourceValue == owner.value &&
               basis.digest == TranslationBasisRepository::digestOf(owner.title, owner.value);
    }

    void writeBasis(const TranslationBasis& basis, bool withoutTranslation) {
        QString header = QStringLiteral("@@ basis");
        if (withoutTranslation)
            header += QStringLiteral(" language=%1 owner=%2").arg(basis.idLanguage).arg(basis.idItem);
        // The digest is written only when it is not the one computed from the basis's own title
        // and value.
        if (basis.digest != TranslationBasisRepository::digestOf(basis.sourceTitle, basis.sourceValue))
            header += QStringLiteral(" digest=") + encodeWord(basis.digest);
        endHeader(header, basis.sourceTitle);
        writeBody(basis.sourceValue);
    }

    const ProjectRows& FRows;
    QString FSourceFolder;
    QString FProjectFolder;
    QString FOut;
    QHash<int, const ContentRow*> FContentById;
    std::map<int, std::vector<const ContentRow*>> FChildren;
    std::map<int, std::vector<const TranslationRecord*>> FTranslations;
    QHash<int, int> FLanguageRank;
    // Counts the rows written under each structural owner, feeding the implied positions.
    QHash<int, int> FPositions;
    QSet<int> FWritten;
    std::map<std::pair<int, int>, const TranslationBasis*> FBases; // by language and item
    std::set<std::pair<int, int>> FBasisPairsWritten;
};

} // namespace

QByteArray writeProjectSource(const ProjectRows& rows, const QString& sourceFolder,
                              const QString& projectFolder) {
    // Each call builds a fresh writer, so no indexes or counters carry over between sources.
    return SourceWriter(rows, sourceFolder, projectFolder).write();
}
