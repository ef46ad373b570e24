#pragma once
// Reads content rows into item data, the same way for the loader and for a newly inserted item.

#include "content/tree_item_data.h"
#include "project/sql_query.h"

#include <memory>

class ContentRowReader {
public:
    // Finds the columns once; a missing column is a database error.
    explicit ContentRowReader(const SqlQuery& query);
    // The item data of the query's current row.
    std::unique_ptr<TTreeItemData> read() const;

private:
    int column(const char* name) const;

    const SqlQuery& FQuery;
    int FId;
    int FIdOwner;
    int FSortPosition;
    int FIdType;
    int FTitle;
    int FValue;
};
