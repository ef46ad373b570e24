#pragma once
// Groups the statements of one command into one transaction: committed by commit(), rolled back
// when the command ends with an error before that. The connection is not owned.

class SqliteConnection;

class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteConnection& FConnection;
    bool FOpen = true;
};
