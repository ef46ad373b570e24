/*
 * Issues BEGIN on construction and COMMIT in commit(); the destructor rolls back whenever commit()
 * was not reached or did not get past its COMMIT.
 */
#include "content/write_transaction.h"

#include "project/engine_database.h"

WriteTransaction::WriteTransaction(TEngineDatabase& db) : FDb(db) {
    FDb.sqlExecute(QStringLiteral("BEGIN"));
}

WriteTransaction::~WriteTransaction() {
    if (FOpen)
        FDb.connection().tryExecute(QStringLiteral("ROLLBACK"));
}

void WriteTransaction::commit() {
    FDb.sqlExecute(QStringLiteral("COMMIT"));
    FOpen = false;
}
