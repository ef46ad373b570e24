#pragma once
// The text of a page being assembled, changed by whole-text replacements. Each replacement is one
// pass into a second buffer that is then swapped in; both buffers keep their capacity from page to
// page, so a run of many large pages allocates (and touches fresh memory) only for the first.

#include <QString>
#include <QStringList>

class PageText {
public:
    // Starts the page from text (copied into the page's own buffer).
    void assign(QStringView text);
    void assign(const QString& text) { assign(QStringView(text)); }
    // Replaces every occurrence of before (exact, left to right; inserted text is not searched
    // again) by after, or by the lines each followed by CR LF.
    void replaceAll(QStringView before, QStringView after);
    void replaceAll(QStringView before, const QStringList& lines);

    const QString& text() const { return FText; }

private:
    template <class Append> void replaceWith(QStringView before, qsizetype afterSize, Append appendAfter);

    QString FText;
    QString FSpare;
};
