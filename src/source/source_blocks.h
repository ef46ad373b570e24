#pragma once
// The first stage of reading a project source: bytes to lines (UTF-8, any line ending) and lines
// to blocks, each opened by a header line "@@ KIND ...". Internal to the source library.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct SourceBlock {
    int line = 0; // of the header, counted from 1
    QString kind;
    QString rest; // the header after the kind
    QStringList body;
    int bodyLine = 0; // line of the first body line
};

struct SourceError {
    int line = 0;
    QString message;
};

struct SourceLines {
    QStringList lines; // without line ends
    std::optional<SourceError> error;
};

// Decodes the bytes; an invalid UTF-8 sequence is an error naming its line.
SourceLines splitSourceLines(const QByteArray& source);

// Groups lines into blocks; lines before the first header go to leading.
std::vector<SourceBlock> groupSourceBlocks(const QStringList& lines, int firstLine, QStringList& leading);
