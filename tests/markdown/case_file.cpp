/*
 * Reads the Markdown case files of a folder into MarkdownCase records. loadCaseFolder hands each
 * .txt file, in name order, to loadFile, which walks its lines and starts a case at every line
 * beginning with "@@@"; joinLines rebuilds input and expected text and decode turns the visible
 * symbols into the control characters they mark. A case without its closing "." or with an unknown
 * option throws std::runtime_error.
 */
#include "case_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <stdexcept>

namespace markdown_test {

namespace {

// Runs after joining, so the line feed ending every case-file line and one written as ␊ give the
// same character.
QString decode(QString text) {
    text.replace(QChar(0x2192), QChar(u'\t'));
    text.replace(QChar(0x240D), QChar(u'\r'));
    text.replace(QChar(0x240A), QChar(u'\n'));
    text.replace(QChar(0x2400), QChar(0));
    return text;
}

QString joinLines(const QStringList& lines, qsizetype from, qsizetype to) {
    QString text;
    for (qsizetype i = from; i < to; ++i)
        text += lines[i] + u'\n';
    return decode(text);
}

void loadFile(const QString& path, std::vector<MarkdownCase>& cases) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read case file " + path.toStdString());
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A file ending in a line feed splits into one empty last entry; dropping it keeps that entry
    // out of the final expected text.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString stem = QFileInfo(path).completeBaseName();
    qsizetype i = 0;
    while (i < lines.size()) {
        if (!lines[i].startsWith(u"@@@")) {
            ++i;
            continue;
        }
        MarkdownCase c;
        c.description = lines[i].mid(3).trimmed();
        c.name = (stem + u'_' + QString::number(i + 1)).toStdString();
        const qsizetype inputStart = ++i;
        while (i < lines.size() && lines[i] != u".")
            ++i;
        if (i == lines.size())
            throw std::runtime_error("case without '.' in " + c.name);
        c.input = joinLines(lines, inputStart, i);
        const qsizetype expectedStart = ++i;
        // Expected text ends at a ".", the next "@@@" line or the end of the file, so a case
        // without options needs no second ".".
        while (i < lines.size() && lines[i] != u"." && !lines[i].startsWith(u"@@@"))
            ++i;
        c.expected = joinLines(lines, expectedStart, i);
        if (i < lines.size() && lines[i] == u".") {
            // value() gives an empty string past the end; the line after a second "." is always
            // read as the options line, and i += 2 skips both.
            const QStringList options = lines.value(i + 1).split(u' ', Qt::SkipEmptyParts);
            for (const QString& option : options) {
                if (option == u"unsafe")
                    c.unsafe = true;
                else if (option == u"extended")
                    c.extended = true;
                else if (option == u"profile")
                    c.profile = true;
                else if (option == u"lines")
                    c.sourceLines = true;
                else
                    throw std::runtime_error("unknown option in " + c.name);
            }
            i += 2;
        }
        cases.push_back(std::move(c));
    }
}

} // namespace

std::vector<MarkdownCase> loadCaseFolder(const QString& folder) {
    std::vector<MarkdownCase> cases;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        loadFile(QDir(folder).filePath(file), cases);
    return cases;
}

} // namespace markdown_test
