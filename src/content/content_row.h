#pragma once
// Reads content rows into item data, the same way for the loader and for a newly inserted item,
// from the shared query's current row or from a statement being stepped.

#include "content/tree_item_data.h"
#include "project/sql_query.h"
#include "project/sqlite_connection.h"

#include <functional>
#include <memory>

class ContentRowReader {
public:
    // Find the columns once; a missing column is a database error.
    explicit ContentRowReader(const SqlQuery& query);
    explicit ContentRowReader(const SqliteStatement& statement);
    // The item data of the current row.
    std::unique_ptr<TTreeItemData> read() const;

private:
    void findColumns(const std::function<int(const QString&)>& columnIndex);

    std::function<QVariant(int)> FValue;
    int FId = -1;
    int FIdOwner = -1;
    int FSortPosition = -1;
    int FIdType = -1;
    int FTitle = -1;
    int FValueColumn = -1;
};
