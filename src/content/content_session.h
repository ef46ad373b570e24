#pragma once
// An open project with its content: the project file lifecycle plus the content tree, the editing
// state of the current item, the statistics, the tree commands and the project's languages. The
// desktop program, the command-line tool and the tests all drive a project through this class.
// Owns the tree and everything built on it; editors handed in are not owned, and editors not
// handed in are kept in memory.

#include "content/content_tree.h"
#include "content/engine_values.h"
#include "content/tree_commands.h"
#include "content/tree_statistics.h"
#include "languages/language_library.h"
#include "project/project_session.h"

#include <memory>
#include <optional>
#include <vector>

// The four editors of the main window; a null one is replaced by an editor in memory.
struct ContentEditors {
    OneLineEditor* sourceTitle = nullptr;
    MultiLineEditor* sourceValue = nullptr;
    OneLineEditor* translateTitle = nullptr;
    MultiLineEditor* translateValue = nullptr;
};

class ContentSession : public ProjectSession {
    Q_OBJECT
public:
    explicit ContentSession(MessageSink* messages, const ContentEditors& editors = {});
    ~ContentSession() override;

    ContentTree& tree() { return FTree; }
    TEngineValues& values() { return *FValues; }
    TTreeStatistics& statistics() { return FStatistics; }
    TTreeCommands& commands() { return FCommands; }

    // The translation language of the running window, 0 for none. Setting another one saves a
    // pending translation edit under the previous language, enables the translation editors when
    // the id is a known language, marks the translated items, recounts, reloads the current item
    // and announces it by languagesChanged. Setting the same one changes nothing.
    int idLanguageTranslate() const { return FidLanguageTranslate; }
    void setIdLanguageTranslate(int value);
    bool isActiveTranslationLanguage() const { return FidLanguageTranslate > 0; }

    // The item the editors show; null without one (nothing selected yet, its row deleted, no
    // project).
    TreeItem* currentItem() const { return FValues->edNode(); }
    // Selects the item and loads it into the editors, saving the previous item's edits first.
    // Selecting the item the editors show already changes nothing.
    void selectItem(TreeItem* item);
    // What a change of the tree's selection runs: hands the languages and the selected item's id
    // to the editing state, which writes the previous item's pending edits (then recounts).
    void treeSelectionChanged();
    void selectFirstItem();
    // Writes the current item's source and, with a translation language, its translation; then
    // recounts.
    void saveCurrentItem(bool source, bool translation);
    // Loads the current item again from the file (after a change of languages or mode).
    void reloadCurrentItem();

    // Re-reads the translated marks of the translation language and refreshes the icons.
    void updateTranslationImages();
    // Recounts and announces it by statisticsChanged.
    void updateStatistics();
    // The status line, such as "English (Source): 10 / 7, German (Translate): 40%".
    QString statisticsText() const { return FStatistics.getStatisticsInfo(); }
    // The desktop program's status bar, such as
    // "English (Source): 10 / 7, German: 3 of 10 current, 1 outdated, 6 to do".
    QString statusBarText() const { return FStatistics.statusBarText(); }

    // The translation state of the current item in the translation language (Untranslated
    // without one or without a current item).
    TranslationState currentTranslationState() const;
    // The source the current item's outdated translation was made from, and the source today;
    // nothing unless the current item's translation is outdated. recorded is false when no
    // record of its source exists (a translation added by another tool).
    struct SourceChange {
        bool recorded = false;
        QString oldTitle;
        QString oldValue;
        QString newTitle;
        QString newValue;
    };
    std::optional<SourceChange> currentSourceChange();
    // "Mark translation as current": writes the current item's pending edits, then records its
    // stored source as the basis of its translation without editing it. False when there is no
    // translation to mark (or the record cannot be written while damaged).
    bool markCurrentTranslationCurrent();

    // The project's further languages. Adding an id the built-in table does not know, a language
    // the project has already (source or further), or any change without an open project, is
    // refused (false). Changes mark the project modified and are announced by languagesChanged.
    std::vector<TLanguageItem> projectLanguages();
    // Why the language cannot be added ("German (Germany) is already a language of this
    // project."); empty when it can.
    QString addProjectLanguageRefusal(int idLanguage);
    bool addProjectLanguage(int idLanguage);
    bool deleteProjectLanguage(int idLanguage);

signals:
    // After every recount (an item added or deleted, an item saved, another translation language,
    // translations imported or marked current) and after a close has emptied the counts. The
    // translation states of the items are recounted with them, so the current item's state may
    // have changed too.
    void statisticsChanged();
    // The editors show another item, none (its row deleted, the project closed), or the same item
    // loaded again (another translation language, imported translations).
    void currentItemChanged();
    // The items of the tree changed: read at open, emptied at close, an item inserted, deleted,
    // moved or dropped, or the translated marks read again. A command that fails announces
    // nothing, since it changes nothing.
    void treeChanged();
    // The project's languages (read at open, gone at close, one added or deleted) or the
    // translation language changed.
    void languagesChanged();

protected:
    void loadDocumentContent() override;
    void documentOpened() override;
    void saveCurrentItemBeforeSave() override;
    void unloadDocumentContent() override;
    void documentClosed() override;

private:
    // The tree commands tell the session when they changed the tree.
    friend class TTreeCommands;

    struct MemoryEditors {
        MemoryEditor<OneLineEditor> sourceTitle;
        MemoryEditor<MultiLineEditor> sourceValue;
        MemoryEditor<OneLineEditor> translateTitle;
        MemoryEditor<MultiLineEditor> translateValue;
    };

    void enableTranslationEditors(bool value);
    TTreeItemData* currentItemData() const;
    // Announces the current item when it is not the one announced last, or when it was loaded
    // again.
    void announceCurrentItem(bool reloaded);
    // After a tree command changed the tree: its current item may have gone with it.
    void treeEdited();

    ContentTree FTree;
    MemoryEditors FMemoryEditors;
    ContentEditors FEditors;
    std::unique_ptr<TEngineValues> FValues;
    TTreeStatistics FStatistics;
    TTreeCommands FCommands;
    int FidLanguageTranslate = 0;
    TreeItem* FAnnouncedItem = nullptr;
    int FAnnouncedId = 0;
};
