#pragma once
// A page written to its file while it is assembled: text goes out as UTF-8 with every line break
// CR LF, through a small buffer, so that no whole page need be held in memory. The bytes equal
// those of the joined texts converted at once; texts are whole strings (no surrogate pair split
// between two writes). The file appears only when the page is complete (see AtomicFile); a page
// dropped before commit leaves nothing behind.

#include "settings/atomic_file.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class PageStream {
public:
    // start: bytes the file begins with as they stand (a byte order mark).
    PageStream(const QString& path, QByteArrayView start);

    void write(QStringView text);
    // A CR LF, whatever the text before it ended with.
    void endLine();
    // Completes the file; throws ExportError with the file's name and the reason when any step failed.
    void commit();

private:
    AtomicFile FFile;
    QByteArray FBuffer;
    bool FAfterCarriageReturn = false; // a "\n" opening the next text belongs to that break
};
