#pragma once
// The parts the program's dialogs share: the black band with a large grey caption across the top,
// and the row of closing buttons at the bottom right.

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// A band of the given height; the caller places it (usually first in a vertical layout).
QWidget* createDialogHeader(const QString& caption, int height, QWidget* parent);

// A row with okCaption (the default button, named "btnOk") and "Cancel" ("btnCancel") at the right;
// the buttons are returned through ok and cancel, the caller connects and places them.
QHBoxLayout* createOkCancelRow(const QString& okCaption, QWidget* parent, QPushButton*& ok,
                               QPushButton*& cancel);
