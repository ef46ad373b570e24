// Name tables of HTML: block and unsafe elements, named character references and automatic link prefixes.
// Names are compared exactly, so callers pass element names already folded to lower case.
#pragma once

#include <QString>

namespace markdown {

class THTML {
public:
    static bool isHtmlBlockElement(const QString& name);
    static bool isUnsafeHtmlElement(const QString& name);
    // `name` is written with its "&" and ";", e.g. "&copy;".
    static bool isEntity(const QString& name);
};

} // namespace markdown
