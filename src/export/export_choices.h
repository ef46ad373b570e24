#pragma once
// The export dialog's choices kept in the project, so the next export of the same project starts
// from them: folder, format, style and switches, each under its own key of the options table.
// A project that has none yet gets the dialog's defaults and an empty folder (the dialog then
// offers the default export folder).

#include "export/export_data.h"

class TProjectOptions;

TExportData readExportChoices(const TProjectOptions& options);
// Stores what differs from the stored choices; true when anything did, so the project counts
// as changed.
bool storeExportChoices(TProjectOptions& options, const TExportData& choices);
