// One link reference definition ("[id]: destination "title""); the emitter owns every one.
#pragma once

#include <QString>

namespace markdown {

class TLinkRef {
public:
    TLinkRef(QString link, QString title, bool isAbbrev)
        : FLink(std::move(link)), FTitle(std::move(title)), FIsAbbrev(isAbbrev) {}

    const QString& link() const { return FLink; }
    const QString& title() const { return FTitle; }
    void setTitle(const QString& title) { FTitle = title; }
    bool isAbbrev() const { return FIsAbbrev; }

private:
    QString FLink;
    QString FTitle;
    bool FIsAbbrev;
};

} // namespace markdown
