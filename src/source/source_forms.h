#pragma once
// The two forms of a project source, each read from its blocks into rows. Internal to the source
// library; readProjectSource picks the form.

#include "project/project_rows.h"
#include "source/source_blocks.h"

#include <variant>

using SourceRowsOrError = std::variant<ProjectRows, SourceError>;

// The hand-written form of the shipped demo and help.
SourceRowsOrError readShortSource(const std::vector<SourceBlock>& blocks, const QString& imageFolder);
// The full form a dump writes.
SourceRowsOrError readFullSource(const std::vector<SourceBlock>& blocks, const QString& imageFolder);
