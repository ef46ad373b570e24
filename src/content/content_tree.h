#pragma once
// The table of contents of the open project as a headless tree: items with caption, tag (the row
// id), owned item data, icon, ordered children, expanded flag and a selection. Every change is
// announced to observers before and after it happens, so that a view model can follow without
// recomputing. The tree owns its items; an item owns its children and its data.

#include "content/tree_item_data.h"

#include <QString>
#include <memory>
#include <vector>

class ContentTree;

class TreeItem {
public:
    const QString& caption() const { return FCaption; }
    void setCaption(const QString& value);
    int tag() const { return FTag; }
    TTreeItemData* data() const { return FData.get(); }
    void setData(std::unique_ptr<TTreeItemData> value);
    std::unique_ptr<TTreeItemData> takeData();
    int imageIndex() const { return FImageIndex; }
    void setImageIndex(int value);
    bool isExpanded() const { return FExpanded; }
    void setExpanded(bool value);

    // Null for a root item.
    TreeItem* parent() const;
    int index() const { return FIndex; }
    // 1 for a root item.
    int level() const;
    int count() const { return static_cast<int>(FChildren.size()); }
    bool hasChildren() const { return !FChildren.empty(); }
    TreeItem* child(int index) const { return FChildren[static_cast<size_t>(index)].get(); }
    // Whether item lies below this one (at any depth).
    bool isAncestorOf(const TreeItem* item) const;
    // The place in the list of root items and, below each expanded item, its children; -1 for an
    // item hidden below a collapsed one.
    int globalIndex() const;

private:
    friend class ContentTree;
    TreeItem(ContentTree* tree, const QString& caption, int tag, std::unique_ptr<TTreeItemData> data);

    ContentTree* FTree;
    TreeItem* FParent = nullptr;
    int FIndex = 0;
    QString FCaption;
    int FTag;
    std::unique_ptr<TTreeItemData> FData;
    int FImageIndex = 0;
    bool FExpanded = false;
    int FGlobalIndex = -1;
    std::vector<std::unique_ptr<TreeItem>> FChildren;
};

// One move, told to observers before and after it. Rows count among the children of the parent
// (null: the root level). destinationRow is where the item goes counted before it leaves its old
// place, the form a view model's move notification takes; toRow is its index afterwards.
struct TreeMove {
    TreeItem* item;
    TreeItem* fromParent;
    int fromRow;
    TreeItem* toParent;
    int toRow;
    int destinationRow;
};

class ContentTreeObserver {
public:
    virtual ~ContentTreeObserver() = default;
    virtual void itemAboutToBeInserted(TreeItem* /*parent*/, int /*row*/) {}
    virtual void itemInserted(TreeItem* /*item*/) {}
    virtual void itemAboutToBeMoved(const TreeMove& /*move*/) {}
    virtual void itemMoved(const TreeMove& /*move*/) {}
    // The item is still in place, with its children.
    virtual void itemAboutToBeRemoved(TreeItem* /*item*/) {}
    virtual void itemRemoved(TreeItem* /*parent*/, int /*row*/) {}
    // Between these two the tree is rebuilt without item notifications.
    virtual void treeAboutToBeReset() {}
    virtual void treeReset() {}
    // Caption, icon or expanded flag changed.
    virtual void itemChanged(TreeItem* /*item*/) {}
    virtual void selectionChanged(TreeItem* /*item*/) {}
    // Painting may pause between these two; notifications keep coming.
    virtual void updatesSuspended() {}
    virtual void updatesResumed() {}
};

class ContentTree {
public:
    ContentTree();
    ~ContentTree();
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;

    // Observers are not owned and must unregister before they go.
    void addObserver(ContentTreeObserver* observer);
    void removeObserver(ContentTreeObserver* observer);

    int rootCount() const { return FRoot.count(); }
    TreeItem* rootItem(int index) const { return FRoot.child(index); }
    // The children of parent, or the root items for null.
    int childCount(const TreeItem* parent) const { return parent ? parent->count() : rootCount(); }
    TreeItem* childAt(const TreeItem* parent, int index) const {
        return parent ? parent->child(index) : rootItem(index);
    }
    // Every item in tree order (an item before its children), expanded or not.
    std::vector<TreeItem*> allItems() const;

    // Inserts a new item at position among the children of parent (null: the root level); the
    // position is clamped to the list.
    TreeItem* insertItem(TreeItem* parent, int position, const QString& caption, int tag,
                         std::unique_ptr<TTreeItemData> data);
    TreeItem* appendItem(TreeItem* parent, const QString& caption, int tag,
                         std::unique_ptr<TTreeItemData> data);
    // Moves the item with its children to position among the children of newParent, counted
    // after the item has left its old place and clamped. Refused (false) for a parent that is the
    // item itself or lies below it.
    bool moveItem(TreeItem* item, TreeItem* newParent, int position);
    // Removes and frees the item with its children and their data.
    void removeItem(TreeItem* item);
    void clear();

    TreeItem* selected() const { return FSelected; }
    void select(TreeItem* item);

    // Pause and resume painting; nested calls count.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return FUpdateCount > 0; }
    // Announce a rebuild: between these two, inserts and removals are not told item by item.
    void beginReset();
    void endReset();

    // Empty when the tree is sound; otherwise the first broken invariant (parent links, indexes,
    // levels, global order, unique tags, data ids, the selection).
    QString checkTree() const;

private:
    friend class TreeItem;
    template <class Call> void notify(Call call);
    void itemChanged(TreeItem* item);
    void invalidateOrder() { FOrderValid = false; }
    void ensureOrder() const;
    static void renumber(TreeItem* parent, size_t from);
    TreeItem* parentSlot(TreeItem* parent) { return parent ? parent : &FRoot; }

    TreeItem FRoot;
    TreeItem* FSelected = nullptr;
    std::vector<ContentTreeObserver*> FObservers;
    int FUpdateCount = 0;
    int FResetCount = 0;
    mutable bool FOrderValid = false;
};
