// Pipe tables of the extended profile: a header row, a delimiter row giving each column's alignment and
// body rows up to an empty line or the start of another block. The block builder asks whether a table
// starts on a line and where it ends; the emitter hands the table's lines back to be written.
//
//   | Name | Size |        <table>, a <thead> row of <th> cells, a <tbody> of <td> cells;
//   |:-----|-----:|   =>   ":--" left, "--:" right, ":-:" centre; outer pipes are optional,
//   | a\|b | `x`  |        "\|" is a literal pipe, cells carry inline Markdown, short rows are filled
//                          with empty cells and extra cells are dropped.
#pragma once

#include <QString>

namespace markdown {

class TConfiguration;
class TEmitter;
class TLine;

// True when `line` is a header row: it holds a pipe and the next line is a delimiter row with as many
// cells.
bool startsPipeTable(const TLine& line);
// The last row of the table whose header row is `header`.
TLine* pipeTableEnd(TLine* header, const TConfiguration& config);
// Writes the table held by the chain of lines starting at `header` as HTML.
void emitPipeTable(QString& out_, const TLine* header, const TEmitter& emitter);

} // namespace markdown
