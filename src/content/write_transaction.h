#pragma once
// Groups the statements of one tree command into one transaction: committed by commit(), rolled
// back when the command ends with an error. The data access object is not owned.

class TEngineDatabase;

class WriteTransaction {
public:
    explicit WriteTransaction(TEngineDatabase& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit();

private:
    TEngineDatabase& FDb;
    bool FOpen = true;
};
