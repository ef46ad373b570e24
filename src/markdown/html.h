// Name tables of HTML: block and unsafe elements and named character references.
// Names are compared exactly, so callers pass element names already folded to lower case.
#pragma once

#include <QStringView>

namespace markdown {

class THTML {
public:
    static bool isHtmlBlockElement(QStringView name);
    static bool isUnsafeHtmlElement(QStringView name);
    // `name` is written without its "&" and ";", e.g. "copy".
    static bool isEntity(QStringView name);
};

} // namespace markdown
