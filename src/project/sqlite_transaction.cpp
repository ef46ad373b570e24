/*
 * Begins a transaction on construction and, unless commit succeeded, rolls it back on destruction
 * without throwing.
 */
#include "project/sqlite_transaction.h"

#include "project/sqlite_connection.h"

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : FConnection(connection) {
    FConnection.execute(QStringLiteral("BEGIN"));
}

SqliteTransaction::~SqliteTransaction() {
    if (FOpen)
        FConnection.tryExecute(QStringLiteral("ROLLBACK"));
}

void SqliteTransaction::commit() {
    // If COMMIT throws, the flag stays set and the destructor rolls the transaction back.
    FConnection.execute(QStringLiteral("COMMIT"));
    FOpen = false;
}
