#pragma once
// Takes a translator's XLIFF or PO file back into the open project. Each unit is checked against
// today's source: a unit whose source changed since the export, that the project does not know or
// whose target drops, adds or breaks inline codes is refused and reported by its id; a unit
// without a target leaves its text as it is. The accepted targets are put into the source's
// structure and written as the item's translation, in one transaction, like an edit in the
// program: the project is marked modified and the source language is never written.

#include <QByteArray>
#include <QString>
#include <QStringList>

class ContentSession;

struct ImportReport {
    QString fileError; // the whole file was refused: malformed, another project or language
    int idLanguage = 0;
    int imported = 0;
    int unchanged = 0;
    int sourceChanged = 0;
    int withoutTarget = 0;
    int malformed = 0; // unreadable target, or codes dropped, added or broken
    int unknown = 0;
    // Accepted, but the topic's other units have no translation yet, so its text stays as it is.
    int heldBack = 0;
    int itemsWritten = 0;
    QStringList problems; // one line per unit: "12.3: the source changed since the export"

    // Whether a unit was refused (the command then fails).
    bool refused() const { return !fileError.isEmpty() || sourceChanged + malformed + unknown > 0; }
    // The summary lines the command prints and the program shows.
    QStringList summary(bool dryRun) const;
};

ImportReport importTranslation(ContentSession& session, const QByteArray& content, bool dryRun);
