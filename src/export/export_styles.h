#pragma once
// The style sheet lines of an exported page: the base rules every style shares, then the rules
// of one colour style (Dark for any id that is not 1, 2 or 3).

#include <QStringList>

void renderBaseStyle(QStringList& css);
void renderStyleLight(QStringList& css);
void renderStyleGray(QStringList& css);
void renderStyleBlue(QStringList& css);
void renderStyleDark(QStringList& css);

// The base lines followed by the lines of idStyle.
void renderStyle(QStringList& css, int idStyle);
