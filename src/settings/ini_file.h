#pragma once
// A small INI file: "[SECTION]" lines followed by "key=value" lines. Section and key names match
// without regard to ASCII case. Every write rewrites the whole file at once, so a value is on disk
// as soon as the call returns; the file is re-read before every read, so other writers are seen.

#include <QString>
#include <QStringList>
#include <vector>

class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return FPath; }

    // False when the file exists but cannot be read or written, or its folder cannot be written.
    bool isAccessible() const;

    bool hasValue(const QString& section, const QString& key) const;
    QString readValue(const QString& section, const QString& key, const QString& defValue) const;
    // Empty when the file now holds the value; otherwise the message naming the file and the
    // system's reason, and the file is as it was.
    QString writeValue(const QString& section, const QString& key, const QString& value);

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    std::vector<Section> load() const;
    QString store(const std::vector<Section>& sections) const;
    static const Entry* find(const std::vector<Section>& sections, const QString& section,
                             const QString& key);

    QString FPath;
};
