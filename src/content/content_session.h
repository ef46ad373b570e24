#pragma once
// The one session of an open project: owns the project file and everything built on it (the
// content tree, the editing state of the current item, the statistics, the tree commands), keeps
// the modified flag, the translation language and the current item, and announces each change of
// them. The desktop program, the command-line tool and the tests drive a project through this
// class; what needs only the file uses ProjectFile. Editors handed in are not owned, and editors
// not handed in are kept in memory.

#include "content/content_tree.h"
#include "content/engine_values.h"
#include "content/tree_commands.h"
#include "content/tree_statistics.h"
#include "languages/language_library.h"
#include "project/project_file.h"

#include <QObject>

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

class ContentSession : public QObject {
    Q_OBJECT
public:
    // messages (not owned, may be null) hears every message meant for the user.
    explicit ContentSession(MessageSink* messages, const ContentEditors& editors = {});
    ~ContentSession() override;
    ContentSession(const ContentSession&) = delete;
    ContentSession& operator=(const ContentSession&) = delete;

    ProjectFile& file() { return FFile; }
    TEngineDatabase& database() { return FFile.database(); }
    TProjectOptions& projectOptions() { return FFile.projectOptions(); }
    const TFileOpenHelper& fileHelper() const { return FFile.fileHelper(); }
    MessageSink* messages() const { return FFile.messages(); }
    // The project's source language, from its options.
    int idLanguageSource() const { return FFile.idLanguageSource(); }

    // False while a project is read at open and from the start of a close on, so that what the
    // layers above do to their editors then is never taken for an edit.
    bool isDocumentOpened() const { return FDocumentOpened; }
    // Whether the working copy holds changes the project file does not; the one place the flag
    // is kept. Every change of it is announced by modifiedChanged.
    bool isModifedProject() const { return FModified; }
    void setProjectModified(bool value);

    // Opens a project through a fresh working copy and reads its tree, then selects the first
    // item. A file that is not a project ends with "Can not open file: ", the path and the reason
    // in brackets, and leaves an open project as it was. A project that is open is closed first
    // (the caller asks about unsaved changes before).
    bool openDocument(const QString& fileName);
    // Writes the current item's pending edits, then puts the working copy in place of the project
    // file; false (with the message) when that fails, and the project stays modified.
    bool saveDocument();
    // Empties the tree and the editors, then disconnects and deletes the working copy; pending
    // edits not saved are lost.
    void closeDocument();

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
    // Deleting the translation language ends it (as setIdLanguageTranslate(0) would); its
    // translations stay in the file.
    std::vector<TLanguageItem> projectLanguages();
    // Why the language cannot be added ("German (Germany) is already a language of this
    // project."); empty when it can.
    QString addProjectLanguageRefusal(int idLanguage);
    bool addProjectLanguage(int idLanguage);
    bool deleteProjectLanguage(int idLanguage);

signals:
    void modifiedChanged(bool modified);
    // A project was opened or closed, so the file the session works on is another one (or none).
    void documentChanged();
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

private:
    // The tree commands tell the session when they changed the tree.
    friend class TTreeCommands;

    struct MemoryEditors {
        MemoryEditor<OneLineEditor> sourceTitle;
        MemoryEditor<MultiLineEditor> sourceValue;
        MemoryEditor<OneLineEditor> translateTitle;
        MemoryEditor<MultiLineEditor> translateValue;
    };

    // Empties the tree, the editors and the editing state (at close and after a failed open).
    void unloadContent();
    // setIdLanguageTranslate without the announcement.
    void switchTranslationLanguage(int value);
    void enableTranslationEditors(bool value);
    TTreeItemData* currentItemData() const;
    // Announces the current item when it is not the one announced last, or when it was loaded
    // again.
    void announceCurrentItem(bool reloaded);
    // After a tree command changed the tree: its current item may have gone with it.
    void treeEdited();

    ProjectFile FFile;
    ContentTree FTree;
    MemoryEditors FMemoryEditors;
    ContentEditors FEditors;
    std::unique_ptr<TEngineValues> FValues;
    TTreeStatistics FStatistics;
    TTreeCommands FCommands;
    bool FDocumentOpened = false;
    bool FModified = false;
    int FidLanguageTranslate = 0;
    TreeItem* FAnnouncedItem = nullptr;
    int FAnnouncedId = 0;
};
