#pragma once
// Turns a content row into item data, the same way for the loader and for a newly inserted item.

#include "content/tree_item_data.h"
#include "project/content_repository.h"

#include <memory>

std::unique_ptr<TTreeItemData> itemDataOf(ContentRecord&& record);
