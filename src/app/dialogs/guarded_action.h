#pragma once
// Runs a dialog's action so that a failing database statement ends up in a message box over the
// dialog and the dialog stays open: no exception leaves a Qt slot.

#include <QString>
#include <functional>

class DialogService;
class QWidget;

void runGuarded(DialogService& dialogs, QWidget* parent, const std::function<void()>& action);
