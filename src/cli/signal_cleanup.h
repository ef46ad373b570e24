#pragma once
// Removes the command's private copy of a project when Ctrl+C or SIGTERM ends the process, which
// would otherwise leave it (twice the size of the project, with its working copy) in the temporary
// folder. One private copy per process.

#include <QString>

// From now on those signals delete file, the working copy and journals SQLite makes beside it, and
// their folder, then end the process as the signal would have.
void removeOnSignal(const QString& folder, const QString& file);
