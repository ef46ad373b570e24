#pragma once
// The style sheet lines of an exported page: the base rules every style shares, then the rules
// of one colour style (Dark for any id that is not 1, 2 or 3). The rules are resource files,
// one rule per line as the page writes them.

#include <QStringList>

// The base lines followed by the lines of idStyle.
void renderStyle(QStringList& css, int idStyle);
