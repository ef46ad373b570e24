/*
 * Chooses the exporter class by format: the website format gets SiteExporter, and every other
 * format THTMLDocsExport. exportFormatFromName maps command-line names to formats.
 */
#include "export/site/make_exporter.h"

#include "export/html_docs_export.h"
#include "export/site/site_exporter.h"

std::unique_ptr<TBaseExporter> makeExporter(const ContentTree& tree, TExportData& data, TEngineDatabase& db) {
    if (data.Format() == ExportFormat::Website)
        return std::make_unique<SiteExporter>(tree, data, db);
    return std::make_unique<THTMLDocsExport>(tree, data, db);
}

std::optional<ExportFormat> exportFormatFromName(const QString& name) {
    if (name == QLatin1String("single"))
        return ExportFormat::SinglePage;
    if (name == QLatin1String("site"))
        return ExportFormat::Website;
    return std::nullopt;
}
