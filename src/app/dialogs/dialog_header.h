#pragma once
// The black band with a large grey caption across the top of the program's dialogs.

#include <QString>

class QWidget;

// A band of the given height; the caller places it (usually first in a vertical layout).
QWidget* createDialogHeader(const QString& caption, int height, QWidget* parent);
