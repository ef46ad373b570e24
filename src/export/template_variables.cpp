/*
 * Keeps the entries in a vector searched linearly without regard to letter case: set adds,
 * replaces or removes an entry, value reads one, and substitute writes each into a page in list
 * order.
 */
#include "export/template_variables.h"

#include "export/page_text.h"

#include <algorithm>

void TemplateVariables::set(const QString& name, const QString& value) {
    if (name.isEmpty())
        return;
    auto found = std::find_if(FEntries.begin(), FEntries.end(), [&](const Entry& entry) {
        return entry.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    // An empty value removes the entry instead of storing it, so setting "X" to "" leaves "{X}" in
    // the page at the next substitute rather than blanking it.
    if (value.isEmpty()) {
        if (found != FEntries.end())
            FEntries.erase(found);
        return;
    }
    if (found != FEntries.end())
        *found = {name, value};
    else
        FEntries.push_back({name, value});
}

QString TemplateVariables::value(const QString& name) const {
    for (const Entry& entry : FEntries)
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.value;
    return {};
}

void TemplateVariables::substitute(PageText& page) const {
    for (const Entry& entry : FEntries)
        page.replaceAll(QString(QLatin1Char('{') + entry.name + QLatin1Char('}')), entry.value);
}
