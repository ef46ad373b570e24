#pragma once
// The exporter of the record's format: the single page or the website. The tree, the record and
// the database belong to the caller and must outlive the exporter.

#include "export/base_exporter.h"

#include <memory>
#include <optional>

std::unique_ptr<TBaseExporter> makeExporter(const ContentTree& tree, TExportData& data, TEngineDatabase& db);

// "single" or "site" as the command line names the formats; nothing for another name.
std::optional<ExportFormat> exportFormatFromName(const QString& name);
