/*
 * Ties the content tree's current item to the source and translation editors and writes their
 * edits back to the project database. setCurrentIDDB is the entry point: it stores pending edits
 * under the previous id, then loads either a content row (positive id) or a fixed placeholder for
 * a group, and finds the matching tree node. The etalon fields hold the texts as last loaded or
 * stored, the reference the save paths start from. Saves update the database, the node's data, its
 * translation state and the tree icons. As a tree observer, it drops the current item when the
 * tree removes it.
 */
#include "content/engine_values.h"

#include "content/content_session.h"
#include "content/engine_tree.h"
#include "content/node_images.h"
#include "content/translation_status.h"
#include "content/tree_node_search.h"
#include "project/engine_database.h"
#include "settings/text_utils.h"

namespace {

// Clears the loading flag however the load ends, so a failed save does not leave the editors deaf.
class LoadingScope {
public:
    // Sets the flag on entry and clears it in the destructor, also when an exception leaves the
    // scope.
    explicit LoadingScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~LoadingScope() { FFlag = false; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& FFlag;
};

bool subtreeHasTag(const TreeItem* item, int tag) {
    // Checks the item itself first, then each child's subtree depth first; recursion goes as deep
    // as the tree.
    if (item->tag() == tag)
        return true;
    for (int i = 0; i < item->count(); ++i) {
        if (subtreeHasTag(item->child(i), tag))
            return true;
    }
    return false;
}

} // namespace

TEngineValues::TEngineValues(ContentSession& session, OneLineEditor& srcTitle, MultiLineEditor& srcValue,
                             OneLineEditor& trTitle, MultiLineEditor& trValue, ContentTree& sTree)
    : edSourceTitle(srcTitle), edSourceValue(srcValue), edTranslateTitle(trTitle), edTranslateValue(trValue),
      edTree(sTree), FSession(session), EngineDB(session.database()) {
    // Registered for the whole lifetime; the destructor unregisters, since the tree does not own
    // its observers.
    edTree.addObserver(this);
}

TEngineValues::~TEngineValues() {
    edTree.removeObserver(this);
}

void TEngineValues::setCurrentIDDB(int id) {
    // Reselecting the same id is skipped unless FNeedReload was set by setLanguages, ResetOnClose
    // or discardCurrentItem.
    if (id == FCurrentIDDB && !FNeedReload)
        return;
    LoadingScope loading(FLoading);
    FNeedReload = false;
    // The saves run before FCurrentIDDB changes, so they write under the previous id. The source
    // goes first so that the translation basis records the source just stored.
    if (isModifedSource())
        saveSource();
    if (isTranslateMode() && isModifedTranslate())
        saveTranslation();

    FCurrentIDDB = id;
    // Defaults to true: loadRow recomputes it, while a group keeps it, so GetSelectionStatistics
    // shows the placeholder for groups.
    FisSelectedVariable = true;
    // Ids of zero and below have no row; loadGroup shows the folder text for idVariablesFolder and
    // the unsorted title for any other.
    if (id > 0)
        loadRow(id);
    else
        loadGroup(id);

    TreeItem* selected = edTree.selected();
    // The selection is used when its tag matches; otherwise a search by id runs, which may leave
    // FedNode null.
    if (selected && selected->tag() == id) {
        FedNode = selected;
    } else {
        TTreeNodeSearch search(edTree);
        search.SearchByID(id);
        FedNode = search.nodeResult();
    }
}

// The variables folder and "[Unsorted]" have no row: they show a fixed text and cannot be edited.
void TEngineValues::loadGroup(int id) {
    const bool folder = id == idVariablesFolder;
    const QString title = folder ? TEngineTree::variablesCaption() : TEngineTree::unsortedCaption();
    const QString value = folder ? variablesFolderText() : QString();
    setTextSource(title, value, false);
    etalonSourceTitle = title;
    etalonSourceValue = value;
    setTextTranslate(QString(), QString());
    takeTranslationReference();
    edTranslateTitle.setEnabled(false);
    edTranslateValue.setEnabled(false);
    FiddbCurrentTranslate = 0;
}

void TEngineValues::loadRow(int id) {
    const std::optional<ContentRecord> row = EngineDB.content().find(id);
    // A missing row gives type 0 and empty texts, so the editors are cleared rather than left
    // stale.
    const int type = row ? row->idType : 0;
    const QString title = row ? row->title : QString();
    const QString value = row ? row->value : QString();
    etalonSourceTitle = title;
    etalonSourceValue = value;
    // The bodies come with their item's undo history.
    const QString sourceKey = QStringLiteral("source %1").arg(id);
    edSourceTitle.showText(title, sourceKey);
    edSourceValue.showText(value, sourceKey);
    edSourceValue.setEnabled(true);
    FisSelectedVariable = type == idTypeVariable;
    // A variable's name cannot be edited, in either language; its text can. Without a translation
    // language there is no translation to edit.
    edSourceTitle.setEnabled(!FisSelectedVariable);
    edTranslateTitle.setEnabled(!FisSelectedVariable && isTranslateMode());

    if (isTranslateMode()) {
        edTranslateValue.setEnabled(true);
        const std::optional<TranslationRecord> translation =
            EngineDB.translations().find(id, FidLanguageTranslate);
        // Keyed by language as well as id, unlike the source key.
        const QString historyKey = QStringLiteral("translation %1 %2").arg(FidLanguageTranslate).arg(id);
        if (translation) {
            edTranslateTitle.showText(translation->title, historyKey);
            edTranslateValue.showText(translation->value, historyKey);
            // The stored row id later decides whether saveTranslation updates this row or inserts
            // a new one.
            FiddbCurrentTranslate = translation->id;
        } else {
            edTranslateTitle.showText(QString(), historyKey);
            edTranslateValue.showText(QString(), historyKey);
            FiddbCurrentTranslate = 0;
        }
        // Taken after showText, so the loaded texts become the reference.
        takeTranslationReference();
        // The name is put in but not taken as reference, so the next save stores it.
        if (FisSelectedVariable && edTranslateTitle.text().isEmpty() && !title.isEmpty())
            edTranslateTitle.setText(title);
    }
}

void TEngineValues::takeTranslationReference() {
    etalonTranslateTitle = edTranslateTitle.text();
    etalonTranslateValue = edTranslateValue.text();
}

bool TEngineValues::saveSource() {
    // Refused with no active database, or for a group or discarded item, whose id is not positive.
    if (!FDatabaseOpenedAndActive || FCurrentIDDB <= 0)
        return false;
    const bool titleModified = isModifedSourceTitle();
    const bool valueModified = isModifedSourceValue();
    if (!titleModified && !valueModified)
        return true;
    const QString title = edSourceTitle.text();
    const QString value = edSourceValue.text();
    EngineDB.content().updateSource(FCurrentIDDB, title, value);
    etalonSourceTitle = title;
    etalonSourceValue = value;
    if (FedNode) {
        // setCaption notifies observers only if the caption actually differs.
        FedNode->setCaption(title);
        if (TTreeItemData* data = FedNode->data()) {
            if (titleModified)
                data->setTitle(title);
            if (valueModified)
                data->setValue(value);
            // The source changed, so its state against the recorded translation basis is
            // refreshed.
            if (isTranslateMode())
                refreshTranslationState(EngineDB.translationBasis(), *data, FidLanguageTranslate);
        }
        updateNodesIcons();
    }
    FSession.setProjectModified(true);
    return true;
}

bool TEngineValues::saveTranslation() {
    if (!FDatabaseOpenedAndActive || FCurrentIDDB <= 0 || !isTranslateMode())
        return false;
    if (!isModifedTranslate())
        return true;
    // With no translation row yet, insertTranslationRow creates one and does the bookkeeping below
    // itself; this path returns false.
    if (FiddbCurrentTranslate <= 0) {
        insertTranslationRow();
        return false;
    }
    // The title is written only when it changed; otherwise only the value is updated.
    if (isModifedTranslateTitle())
        EngineDB.translations().updateTitleAndValue(FCurrentIDDB, FidLanguageTranslate,
                                                    edTranslateTitle.text(), edTranslateValue.text());
    else
        EngineDB.translations().updateValue(FCurrentIDDB, FidLanguageTranslate, edTranslateValue.text());
    // Records the basis before the new reference is taken.
    recordTranslationBasis();
    takeTranslationReference();
    updateNodeTranslated();
    FSession.setProjectModified(true);
    return true;
}

void TEngineValues::insertTranslationRow() {
    // Keeping the new row id makes the next save an update instead of a second insert.
    FiddbCurrentTranslate = EngineDB.translations().insert(
        FidLanguageTranslate, FCurrentIDDB, FisSelectedVariable ? idTypeVariable : idTypeDocument,
        edTranslateTitle.text(), edTranslateValue.text());
    recordTranslationBasis();
    // The stored texts are now the reference and the mark follows them at once.
    takeTranslationReference();
    updateNodeTranslated();
    FSession.setProjectModified(true);
}

void TEngineValues::updateNodeTranslated() {
    if (!FDatabaseOpenedAndActive)
        return;
    // The item counts as translated only when both title and value are non-empty after
    // trimLowChars.
    const bool translated =
        !trimLowChars(edTranslateTitle.text()).isEmpty() && !trimLowChars(edTranslateValue.text()).isEmpty();
    TTreeNodeSearch search(edTree);
    search.SearchByID(FCurrentIDDB);
    if (search.isNodeFound() && search.nodeResult()->data()) {
        TTreeItemData* data = search.nodeResult()->data();
        data->setTranslated(translated);
        refreshTranslationState(EngineDB.translationBasis(), *data, FidLanguageTranslate);
    }
    updateNodesIcons();
}

// A saved translation was made from the source as it is stored now.
void TEngineValues::recordTranslationBasis() {
    EngineDB.translationBasis().record(FidLanguageTranslate, FCurrentIDDB, etalonSourceTitle,
                                       etalonSourceValue);
}

void TEngineValues::setLanguages(int lngDefault, int lngTranslate) {
    if (lngTranslate != FidLanguageTranslate) {
        // Pending edits are stored under the old language before the switch.
        if (FDatabaseOpenedAndActive && isTranslateMode() && isModifedTranslate())
            saveTranslation();
        // The translation editors still show the previous language: nothing of theirs may be
        // written under the new one, and the item reloads at the next selection change.
        takeTranslationReference();
        FiddbCurrentTranslate = 0;
        FNeedReload = true;
    }
    // The default language is stored even when the translation language is unchanged.
    FidLanguageDefault = lngDefault;
    FidLanguageTranslate = lngTranslate;
}

void TEngineValues::setTextSource(const QString& sTitle, const QString& sValue, bool sEnabled) {
    edSourceTitle.setText(sTitle);
    edSourceValue.setText(sValue);
    edSourceTitle.setEnabled(sEnabled);
    edSourceValue.setEnabled(sEnabled);
}

void TEngineValues::setTextTranslate(const QString& sTitle, const QString& sValue) {
    edTranslateTitle.setText(sTitle);
    edTranslateValue.setText(sValue);
}

void TEngineValues::updateNodesIcons() {
    if (FDatabaseOpenedAndActive)
        TNodeImages(edTree).UpdateImages();
}

QString TEngineValues::GetSelectionStatistics() const {
    // Row 42, not a variable, gives "#doc42"; groups, variables and no selection give "...".
    if (FCurrentIDDB > 0 && !FisSelectedVariable)
        return QStringLiteral("#doc") + QString::number(FCurrentIDDB);
    return QStringLiteral("...");
}

void TEngineValues::ResetOnClose() {
    // Clears state but not the editors' text; FNeedReload makes the next setCurrentIDDB load even
    // for id 0.
    FidLanguageDefault = 0;
    FidLanguageTranslate = 0;
    FCurrentIDDB = 0;
    FLoading = false;
    FedNode = nullptr;
    etalonSourceTitle.clear();
    etalonSourceValue.clear();
    etalonTranslateTitle.clear();
    etalonTranslateValue.clear();
    FiddbCurrentTranslate = 0;
    FisSelectedVariable = false;
    FNeedReload = true;
}

void TEngineValues::itemAboutToBeRemoved(TreeItem* item) {
    // Runs while the item and its children are still in the tree. Both the node pointer and the
    // tag are checked, since FedNode may be null or point elsewhere while FCurrentIDDB lies inside
    // the subtree.
    const bool holdsNode = FedNode && (FedNode == item || item->isAncestorOf(FedNode));
    if (holdsNode || (FCurrentIDDB > 0 && subtreeHasTag(item, FCurrentIDDB)))
        discardCurrentItem();
}

// The current row is going away: its pending edits are dropped, not written to a deleted row.
void TEngineValues::discardCurrentItem() {
    FedNode = nullptr;
    // With FCurrentIDDB at 0, saveSource and saveTranslation refuse until a new item is loaded.
    FCurrentIDDB = 0;
    FiddbCurrentTranslate = 0;
    FisSelectedVariable = false;
    FNeedReload = true;
    setTextSource(QString(), QString(), false);
    setTextTranslate(QString(), QString());
    edTranslateTitle.setEnabled(false);
    edTranslateValue.setEnabled(false);
    etalonSourceTitle.clear();
    etalonSourceValue.clear();
    etalonTranslateTitle.clear();
    etalonTranslateValue.clear();
}
