/*
 * Calls the action once, showing a DatabaseError's message or another std::exception's what()
 * through the dialog service over parent; other exception types propagate.
 */
#include "app/dialogs/guarded_action.h"

#include "app/dialog_service.h"
#include "project/database_error.h"

void runGuarded(DialogService& dialogs, QWidget* parent, const std::function<void()>& action) {
    try {
        action();
    } catch (const DatabaseError& error) {
        dialogs.showMessage(parent, error.message());
    } catch (const std::exception& error) {
        dialogs.showMessage(parent, QString::fromStdString(error.what()));
    }
}
