/*
 * Keeps the content tree under a hidden root item, FRoot, whose children are the root-level items.
 * TreeItem::parent turns that root back into null, and every mutation maps a null parent to FRoot
 * through parentSlot. Each insert, move and removal renumbers the affected sibling indexes and
 * marks the cached visible order stale. Unless a reset is open, each of them also tells observers
 * before and after. The global visible order is rebuilt lazily: globalIndex calls ensureOrder,
 * which numbers the items in preorder, and checkTree walks the same structure to verify the
 * invariants these methods keep.
 */
#include "content/content_tree.h"

#include <QSet>
#include <algorithm>

TreeItem::TreeItem(ContentTree* tree, const QString& caption, int tag, std::unique_ptr<TTreeItemData> data)
    : FTree(tree), FCaption(caption), FTag(tag), FData(std::move(data)) {}

void TreeItem::setCaption(const QString& value) {
    if (FCaption == value)
        return;
    FCaption = value;
    // Observers hear only of a real change, and not at all while a reset is open (see
    // ContentTree::itemChanged).
    FTree->itemChanged(this);
}

void TreeItem::setData(std::unique_ptr<TTreeItemData> value) {
    // Replaces and frees any previous data without notifying observers.
    FData = std::move(value);
}

std::unique_ptr<TTreeItemData> TreeItem::takeData() {
    // Leaves the item without data; checkTree skips the id check for an item that has no data.
    return std::move(FData);
}

void TreeItem::setImageIndex(int value) {
    if (FImageIndex == value)
        return;
    FImageIndex = value;
    FTree->itemChanged(this);
}

void TreeItem::setExpanded(bool value) {
    if (FExpanded == value)
        return;
    FExpanded = value;
    // Expanding or collapsing changes which descendants are visible, so the cached global order
    // must be recomputed.
    FTree->invalidateOrder();
    FTree->itemChanged(this);
}

TreeItem* TreeItem::parent() const {
    // Root-level items hang under FRoot; mapping it to null keeps FRoot out of view, and FRoot
    // itself, whose FParent is null, also reports null.
    return FParent == &FTree->FRoot ? nullptr : FParent;
}

int TreeItem::level() const {
    int level = 0;
    // Counts parent links up to FRoot, whose own FParent is null: FRoot is level 0, a root item 1,
    // and its child 2.
    for (const TreeItem* item = this; item->FParent; item = item->FParent)
        ++level;
    return level;
}

bool TreeItem::isAncestorOf(const TreeItem* item) const {
    // Starts at item's parent, so an item is not its own ancestor; a null item gives false, which
    // lets moveItem accept a null new parent.
    for (const TreeItem* above = item ? item->FParent : nullptr; above; above = above->FParent) {
        if (above == this)
            return true;
    }
    return false;
}

int TreeItem::globalIndex() const {
    // Recomputes the whole order only if a change has invalidated it since the last call.
    FTree->ensureOrder();
    return FGlobalIndex;
}

// FRoot has no caption, tag 0 and no data; allItems never lists it and checkTree never checks it
// as an item.
ContentTree::ContentTree() : FRoot(this, QString(), 0, nullptr) {}

ContentTree::~ContentTree() = default;

void ContentTree::addObserver(ContentTreeObserver* observer) {
    FObservers.push_back(observer);
}

void ContentTree::removeObserver(ContentTreeObserver* observer) {
    std::erase(FObservers, observer);
}

template <class Call> void ContentTree::notify(Call call) {
    // By index, so that an observer may register or unregister while it is told.
    for (size_t i = 0; i < FObservers.size(); ++i)
        call(*FObservers[i]);
}

void ContentTree::itemChanged(TreeItem* item) {
    // Changes made while a reset is open are not told one by one; observers rebuild at treeReset
    // instead.
    if (FResetCount == 0)
        notify([item](ContentTreeObserver& o) { o.itemChanged(item); });
}

std::vector<TreeItem*> ContentTree::allItems() const {
    std::vector<TreeItem*> items;
    std::vector<TreeItem*> pending;
    // Depth first with an explicit stack, children pushed in reverse to come out in order.
    const auto pushChildren = [&pending](const TreeItem& parent) {
        for (auto child = parent.FChildren.rbegin(); child != parent.FChildren.rend(); ++child)
            pending.push_back(child->get());
    };
    pushChildren(FRoot);
    while (!pending.empty()) {
        TreeItem* item = pending.back();
        pending.pop_back();
        items.push_back(item);
        pushChildren(*item);
    }
    return items;
}

void ContentTree::renumber(TreeItem* parent, size_t from) {
    // Only siblings from the splice point on change place, so earlier ones keep their index;
    // inserting at row 2 of five children renumbers rows 2 to 5.
    for (size_t i = from; i < parent->FChildren.size(); ++i)
        parent->FChildren[i]->FIndex = static_cast<int>(i);
}

TreeItem* ContentTree::insertItem(TreeItem* parent, int position, const QString& caption, int tag,
                                  std::unique_ptr<TTreeItemData> data) {
    TreeItem* slot = parentSlot(parent);
    // With 3 children, position -1 gives row 0 and position 10 gives row 3, an append.
    const int row = std::clamp(position, 0, slot->count());
    if (FResetCount == 0)
        notify([parent, row](ContentTreeObserver& o) { o.itemAboutToBeInserted(parent, row); });
    auto owned = std::unique_ptr<TreeItem>(new TreeItem(this, caption, tag, std::move(data)));
    TreeItem* item = owned.get();
    item->FParent = slot;
    // The raw pointer stays valid after ownership moves into the vector, because the item itself
    // lives on the heap.
    slot->FChildren.insert(slot->FChildren.begin() + row, std::move(owned));
    renumber(slot, static_cast<size_t>(row));
    invalidateOrder();
    if (FResetCount == 0)
        notify([item](ContentTreeObserver& o) { o.itemInserted(item); });
    return item;
}

TreeItem* ContentTree::appendItem(TreeItem* parent, const QString& caption, int tag,
                                  std::unique_ptr<TTreeItemData> data) {
    return insertItem(parent, childCount(parent), caption, tag, std::move(data));
}

bool ContentTree::moveItem(TreeItem* item, TreeItem* newParent, int position) {
    // Moving an item into itself or into its own subtree would cut that subtree loose from the
    // tree, so it is refused.
    if (!item || newParent == item || item->isAncestorOf(newParent))
        return false;
    TreeItem* from = item->FParent;
    TreeItem* to = parentSlot(newParent);
    const int fromRow = item->FIndex;
    // Within the same parent the item leaves first, so one place fewer is open. With five
    // children, the item at row 1 and position 3, remaining is 4, toRow 3, and destinationRow 4
    // because the item sat before the target.
    const int remaining = to->count() - (from == to ? 1 : 0);
    const int toRow = std::clamp(position, 0, remaining);
    if (from == to && fromRow == toRow)
        return true;
    const int destinationRow = (from == to && toRow > fromRow) ? toRow + 1 : toRow;
    // fromParent goes through parent(), so a root-level item reports null just as a null newParent
    // does.
    const TreeMove move{item, item->parent(), fromRow, newParent, toRow, destinationRow};
    if (FResetCount == 0)
        notify([&move](ContentTreeObserver& o) { o.itemAboutToBeMoved(move); });
    // The unique_ptr is moved out before the erase, so the subtree is not freed on the way.
    std::unique_ptr<TreeItem> owned = std::move(from->FChildren[static_cast<size_t>(fromRow)]);
    from->FChildren.erase(from->FChildren.begin() + fromRow);
    renumber(from, static_cast<size_t>(fromRow));
    owned->FParent = to;
    to->FChildren.insert(to->FChildren.begin() + toRow, std::move(owned));
    // Renumbering from the lower of the two rows covers both the gap and the insertion point when
    // the parent stays the same.
    renumber(to, static_cast<size_t>(std::min(toRow, from == to ? fromRow : toRow)));
    invalidateOrder();
    if (FResetCount == 0)
        notify([&move](ContentTreeObserver& o) { o.itemMoved(move); });
    return true;
}

void ContentTree::removeItem(TreeItem* item) {
    if (!item)
        return;
    if (FResetCount == 0)
        notify([item](ContentTreeObserver& o) { o.itemAboutToBeRemoved(item); });
    // Checked while the subtree still exists, and the selection is cleared before the erase so it
    // never points into freed items.
    const bool dropsSelection = FSelected && (FSelected == item || item->isAncestorOf(FSelected));
    TreeItem* slot = item->FParent;
    TreeItem* parent = item->parent();
    const int row = item->FIndex;
    if (dropsSelection)
        FSelected = nullptr;
    // Erasing the owning pointer frees the item, its children and their data.
    slot->FChildren.erase(slot->FChildren.begin() + row);
    renumber(slot, static_cast<size_t>(row));
    invalidateOrder();
    if (FResetCount == 0) {
        // Carries the outside parent and the old row, since the item no longer exists.
        notify([parent, row](ContentTreeObserver& o) { o.itemRemoved(parent, row); });
        if (dropsSelection)
            notify([](ContentTreeObserver& o) { o.selectionChanged(nullptr); });
    }
}

void ContentTree::clear() {
    // The reset brackets the clear, so observers see only treeAboutToBeReset and treeReset, with
    // no selectionChanged.
    beginReset();
    FSelected = nullptr;
    FRoot.FChildren.clear();
    invalidateOrder();
    endReset();
}

void ContentTree::select(TreeItem* item) {
    if (FSelected == item)
        return;
    FSelected = item;
    if (FResetCount == 0)
        notify([item](ContentTreeObserver& o) { o.selectionChanged(item); });
}

void ContentTree::beginUpdate() {
    // Only the outermost begin notifies; nested calls just count.
    if (FUpdateCount++ == 0)
        notify([](ContentTreeObserver& o) { o.updatesSuspended(); });
}

void ContentTree::endUpdate() {
    // An unmatched end at count zero is ignored, so the count never goes negative.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        notify([](ContentTreeObserver& o) { o.updatesResumed(); });
}

void ContentTree::beginReset() {
    // While FResetCount is above zero, every item and selection notification in this class is
    // suppressed.
    if (FResetCount++ == 0)
        notify([](ContentTreeObserver& o) { o.treeAboutToBeReset(); });
}

void ContentTree::endReset() {
    if (FResetCount > 0 && --FResetCount == 0)
        notify([](ContentTreeObserver& o) { o.treeReset(); });
}

void ContentTree::ensureOrder() const {
    if (FOrderValid)
        return;
    int next = 0;
    // allItems lists a parent before its children, so the parent's index is already set when its
    // child is checked. With root A expanded over child B, and root C collapsed over child D, the
    // result is A 0, B 1, C 2, D -1.
    for (TreeItem* item : allItems()) {
        const TreeItem* parent = item->parent();
        const bool visible = !parent || (parent->FExpanded && parent->FGlobalIndex >= 0);
        item->FGlobalIndex = visible ? next++ : -1;
    }
    FOrderValid = true;
}

QString ContentTree::checkTree() const {
    QSet<int> tags;
    bool selectionFound = FSelected == nullptr;
    int next = 0;
    struct Pending {
        const TreeItem* item;
        int level;
        bool visible;
    };
    // Walks in the same preorder as ensureOrder, so next counts the visible items just as that
    // numbering did.
    std::vector<Pending> pending{{&FRoot, 0, true}};
    while (!pending.empty()) {
        const Pending current = pending.back();
        pending.pop_back();
        const TreeItem* item = current.item;
        if (item != &FRoot) {
            const QString name = QStringLiteral("item %1 \"%2\"").arg(item->FTag).arg(item->FCaption);
            if (item->FTree != this)
                return name + QStringLiteral(" belongs to another tree");
            if (item->level() != current.level)
                return name +
                       QStringLiteral(" has level %1, expected %2").arg(item->level()).arg(current.level);
            if (tags.contains(item->FTag))
                return name + QStringLiteral(" repeats its tag");
            tags.insert(item->FTag);
            if (item->FData && item->FData->id() != item->FTag)
                return name + QStringLiteral(" carries the data of id %1").arg(item->FData->id());
            // Global indexes are compared only while the cache is valid, since stale numbers are
            // expected otherwise.
            if (FOrderValid && item->FGlobalIndex != (current.visible ? next : -1))
                return name + QStringLiteral(" has global index %1").arg(item->FGlobalIndex);
            if (current.visible)
                ++next;
            if (item == FSelected)
                selectionFound = true;
        }
        // Children are pushed in reverse so the first child pops first, matching allItems.
        for (size_t i = item->FChildren.size(); i-- > 0;) {
            const TreeItem* child = item->FChildren[i].get();
            if (!child)
                return QStringLiteral("an empty child slot");
            if (child->FParent != item)
                return QStringLiteral("item %1 has a wrong parent link").arg(child->FTag);
            if (child->FIndex != static_cast<int>(i))
                return QStringLiteral("item %1 has index %2 at place %3")
                    .arg(child->FTag)
                    .arg(child->FIndex)
                    .arg(i);
            // Root-level items are always visible; deeper children are visible only when their
            // parent is visible and expanded.
            const bool visible = item == &FRoot || (current.visible && item->FExpanded);
            pending.push_back({child, current.level + 1, visible});
        }
    }
    if (!selectionFound)
        return QStringLiteral("the selected item is not in the tree");
    return {};
}
