#pragma once
// The main window: the table of contents on the left, the selected item's title and Markdown text
// on the right (with its translation beside them in translator mode), every command in menus,
// toolbar and context menu, the status bar and the welcome panel shown while no project is open.
// Owns the project session, the settings, the auto-format helper and the viewer window. Every
// command runs through one guard that shows an error in a message box, so no exception leaves a
// Qt slot.

#include "app/app_services.h"
#include "app/dialog_service.h"
#include "content/content_session.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class ContentTreeModel;
class ContentTreeView;
class ExportJob;
class FindInProjectDialog;
class FindReplaceDialog;
class LineEditAdapter;
class PlainTextAdapter;
class PreviewPanel;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QToolBar;
class RecentProjects;
class TAutoFormatHelper;
class TDocumentProperties;
class TEngineOptions;
class TExportData;
#include "app/views/form_html_viewer.h"
class TreeItem;
class WelcomePanel;

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(const AppServices& services, QWidget* parent = nullptr);
    ~TFormMain() override;

    // Hooks for the dialogs that come with their own windows; each may stay empty.
    // Fills the properties of a new project, starting from those given; false when cancelled.
    std::function<bool(TDocumentProperties&)> askNewDocument;
    // Fills the export choices, given the project file; false when cancelled. Unset: the defaults.
    std::function<bool(TExportData&, const QString& projectFilename)> askExportData;
    std::function<void()> showLanguages;
    std::function<void()> insertImage;

    ContentSession& session() { return *FSession; }
    TEngineOptions& Options() { return *FOptions; }
    DialogService& dialogs() { return *FServices.dialogs; }
    QAction* action(const QString& name) const { return FActions.value(name); }
    TFormHTMLViewer* viewer() const { return formHTML; }
    PreviewPanel* previewPanel() const { return FPreview; }
    ContentTreeView* treeView() const { return contentTree; }
    ContentTreeModel* treeModel() const { return FTreeModel; }
    // The find and replace window, made at its first use.
    FindReplaceDialog& findWindow();
    // The find in project window, made at its first use.
    FindInProjectDialog& findInProjectWindow();
    // Selects the item with the id in the tree as a click would, so the editors follow; false
    // when no item has it.
    bool selectItemById(int id);

    bool isDocumentOpened() const;
    bool welcomeModeUI() const { return FwelcomeModeUI; }
    void setWelcomeModeUI(bool value);
    int idLanguageSource() const;
    int idLanguageTranslate() const;
    void setIdLanguageTranslate(int value);
    bool isActiveTranslationLanguage() const { return idLanguageTranslate() > 0; }
    bool isFocusInTranslate() const;
    QPlainTextEdit* activeEditor() const;
    QLineEdit* activeTitle() const;
    bool isTranslatorMode() const;

    bool openDocument(const QString& fileName);
    // Opens the project named on the command line; a file that cannot be opened is reported. The
    // greeting of a first start then waits for a start without a project named.
    void openStartFile(const QString& fileName);
    void saveCurrentItem(bool saveSource, bool saveTranslation);
    void reloadCurrentItem();
    // Shows or hides the source changes of the current item and enables "Mark translation as
    // current" for an outdated translation.
    void updateSourceChanges();
    void showHTML(const QString& title, const QString& html);
    void showResourcePage(const QString& resourceName);
    void loadStyleFromFile(const QString& path);
    void updateLayout();

    // Runs a command: an error that reaches it is shown in a message box and goes no further.
    void runCommand(const std::function<void()>& command);

    // The widgets tests and the dialogs work with.
    QLineEdit* edTitle = nullptr;
    QPlainTextEdit* edValue = nullptr;
    QLineEdit* edTitleTranslate = nullptr;
    QPlainTextEdit* edValueTranslate = nullptr;
    // Beside an outdated translation in translator mode: what changed in its source since.
    QTextBrowser* edSourceChanges = nullptr;
    QLabel* lblHeaderSource = nullptr;
    QLabel* lblHeaderTranslate = nullptr;
    QLabel* lblStats = nullptr;
    QLabel* lblStatSelection = nullptr;
    QPushButton* btnChooseLanguage = nullptr;
    QWidget* LayoutHeaderLeft = nullptr;
    QWidget* LayoutHeaderRight = nullptr;
    QWidget* PanelCenter = nullptr;
    QWidget* PanelLeft = nullptr;
    QToolBar* ToolBarEditor = nullptr;
    WelcomePanel* pnlWelcome = nullptr;
    QMenu* PopupMenuTree = nullptr;
    QMenu* menuStyle = nullptr;
    QMenu* menuRecent = nullptr;

    // What the commands do; public so tests and the dialogs can run them directly.
    void actNewExecute();
    void actOpenExecute();
    void actOpenDemoDocumentExecute();
    void actSaveChangesExecute();
    void actCloseDocExecute();
    void actExportExecute();
    // Switches the project between the classic and the extended Markdown profile.
    void actExtendedMarkdownExecute();
    // Shows or hides the preview beside the editors as the command's check says, and remembers it.
    void actEditorPreviewHTMLExecute();
    bool previewShown() const;
    void actInsertItemExecute();
    void actDeleteItemExecute();
    void actModeTranslatorExecute();
    void actMarkTranslationCurrentExecute();
    // The dialog flows (form_main_dialogs.cpp): the hooks above run them unless a test replaces them.
    bool runNewDocumentDialog(TDocumentProperties& properties);
    bool runExportDialog(TExportData& data, const QString& projectFilename);
    void actLanguagesExecute();
    void actInsertImageExecute();
    // Checks the project as it is in the editors and shows the report; its entries select their topic.
    void actCheckProjectExecute();
    // The exchange with translators' tools (form_main_exchange.cpp).
    void actExportTranslationExecute();
    void actImportTranslationExecute();

signals:
    // An export run has started on its worker; the job lives until exportFinished.
    void exportStarted(ExportJob* job);
    // After an export run, with whether it ran to its end.
    void exportFinished(bool completed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void wireCommands();
    void createMenus();
    void createCentralArea();
    void createStatusBar();
    void createKeyboardPaths();
    void wireFindCommands();
    // Puts the focus on the selected item's title, all of it selected, to type a new one.
    void startRenaming();
    void setupStyleCommands();
    void connectEditors();
    void connectTree();
    void firstActivation();
    // Follows the session's open and close: the welcome panel or the editors, the commands that
    // need a project, the caption.
    void showDocument();
    // The project's file name without its folder.
    QString projectName() const;
    // "guide.lwdoc* - " and the product with a project ("*" while it has unsaved changes), the
    // product alone without one.
    void updateCaption();
    // Follows the session's statistics; the current item's translation state is recounted with
    // them, so its source changes are shown again too.
    void showStatistics();
    // Follows the session's current item: the "#doc" label, the translation editors and the live
    // preview.
    void showCurrentItem();
    // Follows the session's languages: the headers over the editors and the translation editors.
    void showLanguageHeaders();
    // The translation editors and the "Choose Language..." button for the translation language,
    // the translator mode and the current item.
    void updateTranslationControls();
    void updateCommandStates();
    void contentTreeSelectionChanged();
    void editorTextChanged(QWidget* editor);
    void editorFocusLeft(QWidget* editor);
    // Ctrl+Z in a title with nothing left to undo there goes back past a visit to another item.
    bool undoTitleEarlierVisit(QObject* watched);
    // Asks about unsaved changes and closes the project; false when the project stays open.
    bool closeProjectAsking();
    void closeDocument();
    // The memory of work (form_main_recent.cpp).
    void fillRecentMenu();
    void takeUpRememberedWork(const QString& fileName);
    void rememberProjectWork();
    void saveState();
    // Starts the run on its worker, with the progress dialog over the window.
    void startExport(const TExportData& data);
    // The preview beside the editors (form_main_preview.cpp): it follows the current item and
    // its edits while shown.
    void createPreview();
    void refreshPreview();
    void schedulePreview();
    void savePreviewState();
    // The line of its text the caret is on in the focused topic editor, from 1; 0 when the focus
    // is elsewhere.
    int editedLine() const;
    // Brings the part of the preview made from the edited line into view, when the caret has
    // moved to another line.
    void followEditedLine();
    void runEditCommand(const std::function<void(TAutoFormatHelper&)>& command);
    void showMessage(const QString& text);

    AppServices FServices;
    std::unique_ptr<DialogMessageSink> FMessages;
    std::unique_ptr<LineEditAdapter> FTitleAdapter;
    std::unique_ptr<PlainTextAdapter> FValueAdapter;
    std::unique_ptr<LineEditAdapter> FTitleTranslateAdapter;
    std::unique_ptr<PlainTextAdapter> FValueTranslateAdapter;
    std::unique_ptr<ContentSession> FSession;
    std::unique_ptr<TEngineOptions> FOptions;
    std::unique_ptr<RecentProjects> FRecentProjects;
    std::unique_ptr<TAutoFormatHelper> memoAutoFormat;
    QPointer<TFormHTMLViewer> formHTML;
    PreviewPanel* FPreview = nullptr;
    FindReplaceDialog* FFindWindow = nullptr;
    FindInProjectDialog* FFindInProjectWindow = nullptr;
    QPlainTextEdit* FSearchedEditor = nullptr;
    QHash<QString, QAction*> FActions;
    ContentTreeModel* FTreeModel = nullptr;
    ContentTreeView* contentTree = nullptr;
    QSplitter* SplitterContent = nullptr;
    QStackedWidget* FPages = nullptr;
    QTimer* FPreviewTimer = nullptr;
    // The editor whose text the preview shows, and the line it was last asked to follow.
    QPlainTextEdit* FPreviewEditor = nullptr;
    int FPreviewLine = 0;
    // The export that runs, null when none does.
    ExportJob* FExport = nullptr;

    bool FwelcomeModeUI = false;
    bool NeedFormClose = false;
    bool FirstShow = true;
    bool FFirstStart = false;
    bool FStartFileGiven = false;
    bool FStateSaved = false;
};
