#include "markdown/pipe_table.h"

#include "markdown/emitter.h"
#include "markdown/line.h"

#include <QList>

namespace markdown {

namespace {

enum class Alignment { none, left, centre, right };

// A table wider than this keeps its first columns only: the cells of every row are padded to the
// column count, so without a bound a delimiter row of a megabyte of "|-" would make every row huge.
constexpr qsizetype kMaxTableColumns = 256;

QStringView rowText(const TLine& line) {
    const QStringView value(line.value());
    return value.mid(line.leading(), value.size() - line.leading() - line.trailing());
}

// Splits a row at its unescaped pipes into trimmed cells; "\|" becomes a literal pipe, every other
// escape stays for the inline pass. Outer pipes do not make empty cells.
QList<QString> splitCells(QStringView row) {
    QList<QString> cells;
    QString cell;
    qsizetype i = row.startsWith(u'|') ? 1 : 0;
    bool cellOpen = false;
    for (; i < row.size(); ++i) {
        const QChar c = row.at(i);
        if (c == u'|') {
            cells.append(cell.trimmed());
            cell.clear();
            cellOpen = false;
            if (cells.size() > kMaxTableColumns)
                return cells;
            continue;
        }
        cellOpen = true;
        if (c == u'\\' && i + 1 < row.size()) {
            const QChar next = row.at(++i);
            if (next != u'|')
                cell.append(c);
            cell.append(next);
        } else {
            cell.append(c);
        }
    }
    if (cellOpen)
        cells.append(cell.trimmed());
    return cells;
}

bool hasPipe(const TLine& line) {
    return !line.isEmpty() && rowText(line).contains(u'|');
}

// The alignments of a delimiter row, or an empty list when the line is not one.
QList<Alignment> readDelimiterRow(const TLine& line) {
    QList<Alignment> alignments;
    if (!hasPipe(line))
        return alignments;
    for (const QString& cell : splitCells(rowText(line))) {
        const bool left = cell.startsWith(u':');
        const bool right = cell.size() > 1 && cell.endsWith(u':');
        const QStringView dashes = QStringView(cell).mid(left ? 1 : 0, cell.size() - left - right);
        if (dashes.isEmpty() || dashes.count(u'-') != dashes.size())
            return {};
        alignments.append(left && right ? Alignment::centre
                          : left        ? Alignment::left
                          : right       ? Alignment::right
                                        : Alignment::none);
    }
    return alignments;
}

// Rows end where another kind of block could start; an indented line is still a row.
bool endsRows(TLine& line, const TConfiguration& config) {
    if (line.isEmpty())
        return true;
    switch (line.getLineType(config)) {
    case ltOTHER:
    case ltCODE:
        return false;
    default:
        return true;
    }
}

void emitRow(QString& out_, const TLine& line, const QList<Alignment>& alignments, QStringView cellTag,
             const TEmitter& emitter) {
    const QList<QString> cells = splitCells(rowText(line));
    out_.append(u"<tr>\n");
    for (qsizetype column = 0; column < alignments.size(); ++column) {
        out_.append(u'<');
        out_.append(cellTag);
        switch (alignments.at(column)) {
        case Alignment::none:
            break;
        case Alignment::left:
            out_.append(u" style=\"text-align: left\"");
            break;
        case Alignment::centre:
            out_.append(u" style=\"text-align: center\"");
            break;
        case Alignment::right:
            out_.append(u" style=\"text-align: right\"");
            break;
        }
        out_.append(u'>');
        if (column < cells.size())
            emitter.emitSpans(out_, cells.at(column));
        out_.append(u"</");
        out_.append(cellTag);
        out_.append(u">\n");
    }
    out_.append(u"</tr>\n");
}

} // namespace

bool startsPipeTable(const TLine& line) {
    const TLine* delimiter = line.next();
    if (!delimiter || !hasPipe(line) || !hasPipe(*delimiter))
        return false;
    const QList<Alignment> alignments = readDelimiterRow(*delimiter);
    return !alignments.isEmpty() && alignments.size() <= kMaxTableColumns &&
           splitCells(rowText(line)).size() == alignments.size();
}

TLine* pipeTableEnd(TLine* header, const TConfiguration& config) {
    TLine* last = header->next();
    while (last->next() && !endsRows(*last->next(), config))
        last = last->next();
    return last;
}

void emitPipeTable(QString& out_, const TLine* header, const TEmitter& emitter) {
    const QList<Alignment> alignments = readDelimiterRow(*header->next());
    out_.append(u"<table>\n<thead>\n");
    emitRow(out_, *header, alignments, u"th", emitter);
    out_.append(u"</thead>\n");
    const TLine* row = header->next()->next();
    if (row) {
        out_.append(u"<tbody>\n");
        for (; row; row = row->next())
            emitRow(out_, *row, alignments, u"td", emitter);
        out_.append(u"</tbody>\n");
    }
    out_.append(u"</table>\n");
}

} // namespace markdown
