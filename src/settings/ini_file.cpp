/*
 * Keeps no copy of the file. Each read parses it afresh into sections of key/value entries, and
 * each write parses it, changes or adds one entry and rewrites all of it through writeWholeFile.
 * Names compare without regard to case, so a key stored as Left is found as LEFT.
 */
#include "settings/ini_file.h"

#include "settings/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString path) : FPath(std::move(path)) {}

bool IniFile::isAccessible() const {
    const QFileInfo file(FPath);
    if (file.exists())
        return file.isReadable() && file.isWritable();
    // The file is created with its missing folders by the first write: the nearest existing
    // ancestor must be a folder we may write into.
    QString ancestor = file.absolutePath();
    while (!QFileInfo::exists(ancestor) && !QDir(ancestor).isRoot())
        ancestor = QFileInfo(ancestor).absolutePath();
    const QFileInfo existing(ancestor);
    return existing.isDir() && existing.isWritable();
}

std::vector<IniFile::Section> IniFile::load() const {
    std::vector<Section> sections;
    QFile file(FPath);
    // A missing or unreadable file reads as empty, so every read then gives its default.
    if (!file.open(QIODevice::ReadOnly))
        return sections;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        // Trimming also drops a carriage return before the newline.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.push_back({line.mid(1, line.size() - 2), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines before the first section, and lines with no key before "=", are skipped. Only the
        // whole line is trimmed, so "key = value" yields the key "key " and the value " value".
        if (equals <= 0 || sections.empty())
            continue;
        sections.back().entries.push_back({line.left(equals), line.mid(equals + 1)});
    }
    return sections;
}

QString IniFile::store(const std::vector<Section>& sections) const {
    QString text;
    for (const Section& section : sections) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + section.name + QStringLiteral("]\n");
        for (const Entry& entry : section.entries)
            text += entry.key + QLatin1Char('=') + entry.value + QLatin1Char('\n');
    }
    // Only sections and entries are written back, so comment lines and skipped lines do not
    // survive a write. The folders are made first because the temporary file is created in the
    // target's folder.
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    return writeWholeFile(FPath, text.toUtf8());
}

const IniFile::Entry* IniFile::find(const std::vector<Section>& sections, const QString& section,
                                    const QString& key) {
    // Sections of the same name are searched in file order, and the first matching key wins.
    for (const Section& s : sections) {
        if (!sameName(s.name, section))
            continue;
        for (const Entry& entry : s.entries)
            if (sameName(entry.key, key))
                return &entry;
    }
    return nullptr;
}

bool IniFile::hasValue(const QString& section, const QString& key) const {
    return find(load(), section, key) != nullptr;
}

QString IniFile::readValue(const QString& section, const QString& key, const QString& defValue) const {
    const std::vector<Section> sections = load();
    const Entry* entry = find(sections, section, key);
    return entry ? entry->value : defValue;
}

QString IniFile::writeValue(const QString& section, const QString& key, const QString& value) {
    std::vector<Section> sections = load();
    Section* target = nullptr;
    for (Section& s : sections)
        if (sameName(s.name, section)) {
            target = &s;
            break;
        }
    // An unknown section is appended at the end. A known key keeps its stored spelling, and only
    // its value changes.
    if (!target) {
        sections.push_back({section, {}});
        target = &sections.back();
    }
    auto entry = std::find_if(target->entries.begin(), target->entries.end(),
                              [&](const Entry& e) { return sameName(e.key, key); });
    if (entry != target->entries.end())
        entry->value = value;
    else
        target->entries.push_back({key, value});
    return store(sections);
}
