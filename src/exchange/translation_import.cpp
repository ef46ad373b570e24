/*
 * Reads an XLIFF or PO file and stores its accepted targets as one language's translations. run
 * checks the file's header against the project. Each unit, named "item.part", is then routed into
 * a per-item ItemImport after its part, digest and inline codes are checked. Touched items are
 * written in the order first seen inside one SQLite transaction. An item's basis is recorded only
 * when every one of its translatable units was accepted. In a dry run the report is filled the
 * same way, but write returns before touching the database.
 */
#include "exchange/translation_import.h"

#include "content/content_session.h"
#include "exchange/exchange_units.h"
#include "exchange/po_format.h"
#include "exchange/project_content.h"
#include "exchange/xliff_format.h"
#include "languages/language_library.h"
#include "project/sqlite_transaction.h"
#include "project/translation_basis_repository.h"

#include <map>

namespace {

// The unit's text as the project has it now, with the syntax and link ids that splitInline needs
// to find its codes.
struct SourceText {
    QString text;
    InlineSyntax syntax = InlineSyntax::Markdown;
    QStringList linkIds;
};

// One item of the project with the targets accepted for it.
struct ItemImport {
    ExchangeItem item;
    ItemUnits units;
    std::optional<QString> title;
    std::optional<QString> value;
    std::map<int, QString> blocks; // by block index

    // A part is "title", "value" or a 1-based block number: "3" maps to blocks()[2]. Unknown
    // parts, out-of-range numbers and code or HTML blocks give nullopt.
    std::optional<SourceText> source(const QString& part) const {
        if (part == QLatin1String("title") && units.title)
            return SourceText{*units.title, InlineSyntax::Plain, {}};
        if (part == QLatin1String("value") && units.variableValue)
            return SourceText{*units.variableValue, InlineSyntax::Plain, {}};
        bool isNumber = false;
        const int number = part.toInt(&isNumber);
        const auto& blocks = units.layout.blocks();
        if (!isNumber || number < 1 || number > static_cast<int>(blocks.size()))
            return std::nullopt;
        const TopicBlock& block = blocks[static_cast<size_t>(number - 1)];
        if (!block.translatable())
            return std::nullopt;
        return SourceText{block.text, InlineSyntax::Markdown, units.layout.linkIds()};
    }

    // Block parts are stored 0-based; a later unit for the same part replaces the earlier text.
    void accept(const QString& part, const QString& text) {
        if (part == QLatin1String("title"))
            title = text;
        else if (part == QLatin1String("value"))
            value = text;
        else
            blocks[part.toInt() - 1] = text;
    }

    // Compared with acceptedCount in write to decide whether the translation is current in full.
    int translatableCount() const {
        int count = (units.title ? 1 : 0) + (units.variableValue ? 1 : 0);
        for (const TopicBlock& block : units.layout.blocks())
            count += block.translatable() ? 1 : 0;
        return count;
    }
    int acceptedCount() const { return (title ? 1 : 0) + (value ? 1 : 0) + static_cast<int>(blocks.size()); }
};

class Importer {
public:
    Importer(ContentSession& session, bool dryRun) : session(session), dryRun(dryRun) {}

    ImportReport run(const QByteArray& content) {
        // Anything not detected as XLIFF is read as PO.
        const ReceivedFile file =
            detectFormat(content) == ExchangeFormat::Xliff ? readXliff(content) : readPo(content);
        // On a file problem the report carries only fileError and nothing is read from the
        // project.
        if (!checkFile(file))
            return std::move(report);
        for (const ExchangeItem& item : projectItems(session))
            items.insert(item.id, item);
        translations = projectTranslations(session, report.idLanguage);
        for (const ReceivedUnit& unit : file.units)
            receive(unit);
        if (!dryRun)
            session.saveCurrentItem(true, true);
        // Every item's write happens inside one transaction committed at the end.
        SqliteTransaction transaction(session.database().connection());
        for (const int id : order)
            write(imports.at(id));
        transaction.commit();
        // The session is refreshed only when a translation or a basis was actually stored.
        if (!dryRun && report.itemsWritten + basesRecorded > 0) {
            session.setProjectModified(true);
            if (session.isActiveTranslationLanguage())
                session.updateTranslationImages();
            session.updateStatistics();
            session.reloadCurrentItem();
        }
        return std::move(report);
    }

private:
    // Checks in order: the reader's error, the project name, the source language when the file
    // names one, a known target code, then languageProblem. The first failure is the message. The
    // assignment inside the condition sets report.idLanguage for later steps.
    bool checkFile(const ReceivedFile& file) {
        const QString project = projectName(session);
        if (!file.error.isEmpty())
            report.fileError = file.error;
        else if (file.header.project != project)
            report.fileError = QStringLiteral("the file belongs to the project \"%1\", not to \"%2\"")
                                   .arg(file.header.project, project);
        else if (!file.header.sourceLanguage.isEmpty() &&
                 TLanguageLibrary::idOfCode(file.header.sourceLanguage) != session.idLanguageSource())
            report.fileError = QStringLiteral("the file's source language %1 is not the project's")
                                   .arg(file.header.sourceLanguage);
        else if ((report.idLanguage = TLanguageLibrary::idOfCode(file.header.targetLanguage)) == 0)
            report.fileError =
                QStringLiteral("unknown target language \"%1\"").arg(file.header.targetLanguage);
        else
            report.fileError = languageProblem(session, report.idLanguage);
        return report.fileError.isEmpty();
    }

    void problem(int& counter, const QString& unit, const QString& why) {
        ++counter;
        report.problems << unit + QLatin1String(": ") + why;
    }

    void receive(const ReceivedUnit& unit) {
        const qsizetype dot = unit.id.indexOf(u'.');
        bool isNumber = false;
        // "12.3" gives id 12 and part "3"; an id without a dot is refused by the check below.
        const int id = unit.id.left(dot).toInt(&isNumber);
        const QString part = unit.id.mid(dot + 1);
        if (dot < 0 || !isNumber || !items.contains(id))
            return problem(report.unknown, unit.id, QStringLiteral("no such unit in this project"));
        auto found = imports.find(id);
        // The ItemImport is made on an item's first unit, even if that unit is refused later;
        // order keeps the first-seen order for writing.
        if (found == imports.end()) {
            order.push_back(id);
            found = imports.emplace(id, ItemImport{items.value(id), itemUnits(items.value(id)), {}, {}, {}})
                        .first;
        }
        ItemImport& import = found->second;
        const std::optional<SourceText> source = import.source(part);
        if (!source)
            return problem(report.unknown, unit.id,
                           QStringLiteral("no such translatable unit in this project"));
        // Checked in order: known part, reader error, presence of a target, unchanged source
        // digest, kept inline codes.
        if (!unit.error.isEmpty())
            return problem(report.malformed, unit.id, unit.error);
        if (!unit.target) {
            ++report.withoutTarget;
            return;
        }
        if (unit.digest != unitDigest(source->text))
            return problem(report.sourceChanged, unit.id,
                           QStringLiteral("the source changed since the export; the unit was not imported"));
        // The target must keep the source's inline codes; joinInline puts them back before the
        // text is trimmed and accepted.
        const CodedText coded = splitInline(source->text, source->syntax, source->linkIds);
        const QString why = checkCodes(*unit.target, coded);
        if (!why.isEmpty())
            return problem(report.malformed, unit.id,
                           QStringLiteral("the target does not keep the inline codes: ") + why);
        import.accept(part, joinInline(*unit.target, coded).trimmed());
    }

    // Counts an accepted unit as imported or, when the stored translation already says it, unchanged.
    void count(bool same) { ++(same ? report.unchanged : report.imported); }

    // Starts from the stored title and value, empty when no row exists, and replaces the accepted
    // parts.
    void write(const ItemImport& import) {
        const auto stored = translations.constFind(import.item.id);
        const bool exists = stored != translations.constEnd();
        const QString oldTitle = exists ? stored->title : QString();
        const QString oldValue = exists ? stored->value : QString();
        QString title = oldTitle;
        QString value = oldValue;
        if (import.title) {
            count(*import.title == oldTitle);
            title = *import.title;
        }
        if (import.value) {
            count(*import.value == oldValue);
            value = *import.value;
        }
        if (!import.blocks.empty())
            value = assembleBody(import, oldValue);
        // A variable whose title would be empty keeps its source title.
        if (import.item.variable && title.isEmpty())
            title = import.item.title;
        const bool changed = !exists || title != oldTitle || value != oldValue;
        // An item with no stored row and nothing accepted is neither counted nor inserted.
        if (changed && (exists || import.acceptedCount() > 0))
            ++report.itemsWritten;
        // Counting is done; a dry run stops before the database.
        if (dryRun)
            return;
        TEngineDatabase& db = session.database();
        if (changed && exists)
            db.translations().updateTitleAndValue(import.item.id, report.idLanguage, title, value);
        else if (changed && import.acceptedCount() > 0)
            db.translations().insert(report.idLanguage, import.item.id,
                                     import.item.variable ? idTypeVariable : idTypeDocument, title, value);
        // Made from today's source unit by unit, the translation is current; a partial import
        // leaves the recorded basis as it was.
        if (import.acceptedCount() == import.translatableCount()) {
            db.translationBasis().record(report.idLanguage, import.item.id, import.item.title,
                                         import.item.value);
            ++basesRecorded;
        }
    }

    // The translated topic: the source's structure with the accepted texts, and the stored
    // translation's texts where it has the same blocks. Without a text for every block the body
    // stays as it was.
    QString assembleBody(const ItemImport& import, const QString& oldValue) {
        // When the stored body is not empty and splits into the same blocks, its texts fill the
        // blocks without an accepted unit. Code and HTML blocks get an empty text, which assemble
        // replaces with the source.
        const TopicLayout& layout = import.units.layout;
        TopicLayout old = TopicLayout::split(oldValue);
        const bool aligned = !oldValue.isEmpty() && layout.sameShape(old);
        QStringList texts;
        QStringList missing;
        for (size_t i = 0; i < layout.blocks().size(); ++i) {
            const auto accepted = import.blocks.find(static_cast<int>(i));
            if (accepted != import.blocks.end())
                texts << accepted->second;
            else if (aligned || !layout.blocks()[i].translatable())
                texts << (aligned ? old.blocks()[i].text : QString());
            else
                missing << unitId(import.item.id, QString::number(i + 1));
        }
        // For example, three translatable blocks with units for 1 and 3 accepted and no aligned
        // stored body leave block 2 missing. The body stays as it was and the two accepted units
        // count as held back, neither imported nor unchanged.
        if (!missing.isEmpty()) {
            report.heldBack += static_cast<int>(import.blocks.size());
            report.problems << QStringLiteral("%1: held back, as %2 of the topic have no translation yet")
                                   .arg(import.item.id)
                                   .arg(missing.join(QLatin1String(", ")));
            return oldValue;
        }
        for (const auto& [index, text] : import.blocks)
            count(aligned && old.blocks()[static_cast<size_t>(index)].text == text);
        return layout.assemble(texts);
    }

    ContentSession& session;
    bool dryRun;
    ImportReport report;
    QHash<int, ExchangeItem> items;
    QHash<int, ItemTranslation> translations;
    std::map<int, ItemImport> imports;
    std::vector<int> order;
    int basesRecorded = 0;
};

} // namespace

QStringList ImportReport::summary(bool dryRun) const {
    // A file error gives one line; otherwise the problems come first, then the counters.
    if (!fileError.isEmpty())
        return {QStringLiteral("nothing imported: ") + fileError};
    QStringList lines = problems;
    lines << QStringLiteral("%1: %2 units, %3 items %4")
                 .arg(dryRun ? QStringLiteral("would import") : QStringLiteral("imported"))
                 .arg(imported)
                 .arg(itemsWritten)
                 .arg(dryRun ? QStringLiteral("would be written") : QStringLiteral("written"));
    lines << QStringLiteral("unchanged: %1").arg(unchanged);
    lines << QStringLiteral("skipped, source changed since the export: %1").arg(sourceChanged);
    lines << QStringLiteral("skipped, without a target: %1").arg(withoutTarget);
    lines << QStringLiteral("refused, malformed or inline codes not kept: %1").arg(malformed);
    lines << QStringLiteral("refused, unknown unit: %1").arg(unknown);
    if (heldBack > 0)
        lines << QStringLiteral("held back, topic not complete: %1").arg(heldBack);
    return lines;
}

ImportReport importTranslation(ContentSession& session, const QByteArray& content, bool dryRun) {
    return Importer(session, dryRun).run(content);
}
