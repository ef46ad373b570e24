#pragma once
// The editing state of the current item: which row the editors show, the texts as last loaded or
// saved (the reference copies), loading an item when the selection changes and writing its source
// and translation back. The data access object, the four editors and the tree are not owned.
// Watches the tree so that removing the current item never leaves a write pending for it.

#include "content/content_tree.h"
#include "content/text_editors.h"

#include <QString>

class ContentSession;
class TEngineDatabase;

class TEngineValues : public ContentTreeObserver {
public:
    // Writes go through the session's data access object and mark the session modified.
    TEngineValues(ContentSession& session, OneLineEditor& srcTitle, MultiLineEditor& srcValue,
                  OneLineEditor& trTitle, MultiLineEditor& trValue, ContentTree& sTree);
    ~TEngineValues() override;
    TEngineValues(const TEngineValues&) = delete;
    TEngineValues& operator=(const TEngineValues&) = delete;

    bool DatabaseOpenedAndActive() const { return FDatabaseOpenedAndActive; }
    void setDatabaseOpenedAndActive(bool value) { FDatabaseOpenedAndActive = value; }

    int CurrentIDDB() const { return FCurrentIDDB; }
    // The selection change: saves the pending edits of the current item, then loads the item with
    // this id (a content row, -2 for the variables folder, 0 for "[Unsorted]").
    void setCurrentIDDB(int id);

    int idLanguageDefault() const { return FidLanguageDefault; }
    int idLanguageTranslate() const { return FidLanguageTranslate; }
    // A pending translation edit is saved under the language it was loaded for before the
    // translation language changes; the item then reloads at the next selection change.
    void setLanguages(int lngDefault, int lngTranslate);

    // True while an item is being loaded into the editors: their changes and focus moves then
    // are the load's, not the user's.
    bool isLoading() const { return FLoading; }
    bool NeedReload() const { return FNeedReload; }
    void setNeedReload(bool value) { FNeedReload = value; }
    TreeItem* edNode() const { return FedNode; }
    int iddbCurrentTranslate() const { return FiddbCurrentTranslate; }
    bool isSelectedVariable() const { return FisSelectedVariable; }

    bool isModifedSourceTitle() const { return edSourceTitle.text() != etalonSourceTitle; }
    bool isModifedSourceValue() const { return edSourceValue.text() != etalonSourceValue; }
    bool isModifedSource() const { return isModifedSourceTitle() || isModifedSourceValue(); }
    bool isModifedTranslateTitle() const { return edTranslateTitle.text() != etalonTranslateTitle; }
    bool isModifedTranslateValue() const { return edTranslateValue.text() != etalonTranslateValue; }
    bool isModifedTranslate() const { return isModifedTranslateTitle() || isModifedTranslateValue(); }
    bool isTranslateMode() const { return FidLanguageTranslate > 0; }

    QString SourceTitle() const { return edSourceTitle.text(); }
    void setSourceTitle(const QString& value) { edSourceTitle.setText(value); }
    QString SourceValue() const { return edSourceValue.text(); }
    void setSourceValue(const QString& value) { edSourceValue.setText(value); }
    QString TranslateTitle() const { return edTranslateTitle.text(); }
    void setTranslateTitle(const QString& value) { edTranslateTitle.setText(value); }
    QString TranslateValue() const { return edTranslateValue.text(); }
    void setTranslateValue(const QString& value) { edTranslateValue.setText(value); }

    // Write the changed texts of the current item; nothing is written while no row is current
    // (CurrentIDDB 0 or below) or when the editors equal the reference copies. A write marks the
    // project modified. saveTranslation returns false when it inserted the translation row.
    bool saveSource();
    bool saveTranslation();

    void setTextSource(const QString& sTitle, const QString& sValue, bool sEnabled);
    void setTextTranslate(const QString& sTitle, const QString& sValue);
    void updateNodesIcons();
    // "#doc12" for a document, "..." for a variable, the folder or no item.
    QString GetSelectionStatistics() const;
    // Back to no item after the editors were emptied at close.
    void ResetOnClose();

    static QString variablesFolderText() { return QStringLiteral("Special folder for template variables"); }

    void itemAboutToBeRemoved(TreeItem* item) override;
    void treeAboutToBeReset() override { FedNode = nullptr; }

private:
    void loadGroup(int id);
    void loadRow(int id);
    void insertTranslationRow();
    void recordTranslationBasis();
    void updateNodeTranslated();
    void takeTranslationReference();
    void discardCurrentItem();

    TreeItem* FedNode = nullptr;
    OneLineEditor& edSourceTitle;
    MultiLineEditor& edSourceValue;
    OneLineEditor& edTranslateTitle;
    MultiLineEditor& edTranslateValue;
    ContentTree& edTree;
    ContentSession& FSession;
    TEngineDatabase& EngineDB;
    QString etalonSourceTitle;
    QString etalonSourceValue;
    QString etalonTranslateTitle;
    QString etalonTranslateValue;
    bool FDatabaseOpenedAndActive = true;
    int FCurrentIDDB = 0;
    int FidLanguageDefault = 0;
    int FidLanguageTranslate = 0;
    bool FLoading = false;
    // Nothing is loaded yet, so the first selection loads even id 0.
    bool FNeedReload = true;
    int FiddbCurrentTranslate = 0;
    bool FisSelectedVariable = false;
};
