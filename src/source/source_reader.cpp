/*
 * Picks the form of a project source from its first line, then splits and groups it the same way
 * for both forms before the form's own reader runs. Every failure becomes a result without rows,
 * carrying a line and a message.
 */
#include "source/source_reader.h"

#include "source/source_forms.h"

namespace {

const QLatin1StringView fullFormLine{"@@ format 2"};

} // namespace

SourceReadResult readProjectSource(const QByteArray& source, const QString& imageFolder) {
    const SourceLines split = splitSourceLines(source);
    if (split.error)
        return {std::nullopt, split.error->line, split.error->message};
    const bool full = !split.lines.isEmpty() && split.lines.first().trimmed() == fullFormLine;
    // Any other "@@ format" first line is rejected rather than read as the short form; mid(3)
    // drops "@@ " from the message.
    if (!full && !split.lines.isEmpty() && split.lines.first().startsWith(QLatin1String("@@ format")))
        return {std::nullopt, 1, QStringLiteral("unknown format: ") + split.lines.first().mid(3)};

    QStringList leading;
    const std::vector<SourceBlock> blocks =
        full ? groupSourceBlocks(split.lines.mid(1), 2, leading) : groupSourceBlocks(split.lines, 1, leading);
    if (full) {
        // Only the full form rejects non-blank text before the first block; i + 2 maps the index
        // back to the file line.
        for (qsizetype i = 0; i < leading.size(); ++i)
            if (!leading[i].trimmed().isEmpty())
                return {std::nullopt, int(i) + 2, QStringLiteral("text before the first block")};
    }
    SourceRowsOrError read =
        full ? readFullSource(blocks, imageFolder) : readShortSource(blocks, imageFolder);
    if (auto* error = std::get_if<SourceError>(&read))
        return {std::nullopt, error->line, error->message};
    return {std::move(std::get<ProjectRows>(read)), 0, {}};
}
