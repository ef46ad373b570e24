#pragma once
// The named texts that replace "{NAME}" placeholders in an exported page. Names are unique without
// regard to letter case; setting a present name replaces its value in place and takes the new
// letter case; an empty value removes the entry; entries keep the order of their first addition.

#include <QString>

class PageText;
#include <vector>

class TemplateVariables {
public:
    struct Entry {
        QString name;
        QString value;
    };

    void set(const QString& name, const QString& value);
    void clear() { FEntries.clear(); }
    // The value of name (any letter case), empty when absent.
    QString value(const QString& name) const;
    const std::vector<Entry>& entries() const { return FEntries; }

    // Replaces in page, entry by entry in list order, every "{name}" (exact letter case) by its value;
    // later entries see the text as earlier ones left it. Unknown placeholders stay.
    void substitute(PageText& page) const;

private:
    std::vector<Entry> FEntries;
};
