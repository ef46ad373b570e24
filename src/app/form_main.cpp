#include "app/form_main.h"

#include "app/app_resources.h"
#include "app/command_table.h"
#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/editor/auto_format_helper.h"
#include "app/editor/editor_adapters.h"
#include "app/layout_rules.h"
#include "app/recent_projects.h"
#include "app/views/form_html_viewer.h"
#include "app/views/form_welcome.h"
#include "app/views/viewer_page.h"
#include "app/welcome_panel.h"
#include "app/window_geometry.h"
#include "content/word_diff.h"
#include "languages/language_library.h"
#include "settings/app_paths.h"
#include "settings/engine_options.h"
#include "settings/product_identity.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// Plain text, so a language title or count that contains markup is shown as typed. A point size of
// 0 or less keeps the inherited size, which the status bar labels use.
QLabel* plainLabel(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (pointSize > 0) {
        QFont font = label->font();
        font.setPointSize(pointSize);
        label->setFont(font);
    }
    return label;
}

// A 14-point caption over the value label. The value is reparented here because its callers create
// it without a parent, so the part owns it and deletes it with itself.
QWidget* headerPart(const QString& caption, QLabel* value, QWidget* parent) {
    auto* part = new QWidget(parent);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    layout->addWidget(plainLabel(caption, 14, part));
    value->setParent(part);
    layout->addWidget(value);
    return part;
}

QString noTranslationLanguageText() {
    return QStringLiteral("[Click here to select/add language]");
}

} // namespace

// The order of the create… calls matters. createActions must run first, because the later steps
// look actions up by name and action() gives null for a name not yet inserted. createCentralArea
// must run before createMenus, which connects to contentTree. The adapters below dereference the
// editors createCentralArea made.
TFormMain::TFormMain(const AppServices& services, QWidget* parent)
    : QMainWindow(parent), FServices(services),
      FMessages(std::make_unique<DialogMessageSink>(*services.dialogs, this)) {
    setObjectName(QStringLiteral("formMain"));
    setWindowIcon(applicationIcon());
    // 875 by 615 pixels until loadForm below restores the remembered geometry.
    resize(875, 555 + 60);
    setMinimumSize(minimumClientSide, minimumClientSide);

    createActions();
    wireCommands();
    createCentralArea();
    createMenus();
    createStatusBar();
    createKeyboardPaths();
    wireFindCommands();

    // The editing state works on the window's editors through adapters that keep stored texts.
    FTitleAdapter = std::make_unique<LineEditAdapter>(*edTitle);
    FValueAdapter = std::make_unique<PlainTextAdapter>(*edValue);
    FTitleTranslateAdapter = std::make_unique<LineEditAdapter>(*edTitleTranslate);
    FValueTranslateAdapter = std::make_unique<PlainTextAdapter>(*edValueTranslate);
    // The session gets the message sink and the adapters as raw pointers. FMessages and the
    // adapters are declared before FSession, so they outlive it, and the destructor also resets it
    // explicitly.
    FSession = std::make_unique<ContentSession>(
        FMessages.get(), ContentEditors{FTitleAdapter.get(), FValueAdapter.get(),
                                        FTitleTranslateAdapter.get(), FValueTranslateAdapter.get()});
    connect(FSession.get(), &ContentSession::modifiedChanged, this, &TFormMain::updateCaption);
    connect(FSession.get(), &ContentSession::documentChanged, this, &TFormMain::showDocument);
    connect(FSession.get(), &ContentSession::statisticsChanged, this, &TFormMain::showStatistics);
    connect(FSession.get(), &ContentSession::currentItemChanged, this, &TFormMain::showCurrentItem);
    connect(FSession.get(), &ContentSession::languagesChanged, this, &TFormMain::showLanguageHeaders);
    connectTree();
    // The hooks default to this window's own dialog flows; a test can replace them, and each
    // caller checks the hook before use.
    askNewDocument = [this](TDocumentProperties& properties) { return runNewDocumentDialog(properties); };
    askExportData = [this](TExportData& data, const QString& projectFilename) {
        return runExportDialog(data, projectFilename);
    };
    showLanguages = [this] { actLanguagesExecute(); };
    insertImage = [this] { actInsertImageExecute(); };

    // The settings file is missing only before the first start after installation; a greeting
    // put off then (see firstActivation) is still owed.
    getDocumentsFolder(true);
    // Checked before the options object below is made and before anything in this constructor
    // saves a setting.
    const bool installed = !QFileInfo::exists(getOptionsFilename());
    installBundledDemo();
    action(QStringLiteral("actOpenDemoDocument"))->setEnabled(isDemoFileExists());

    FOptions = std::make_unique<TEngineOptions>(FMessages.get());
    // A first start is either a fresh install or a start after a greeting was put off, which
    // firstActivation records as "welcome-shown" 0. The default 1 makes a missing key count as
    // already greeted.
    FFirstStart = installed || FOptions->readInt(QStringLiteral("welcome-shown"), 1) == 0;
    FRecentProjects = std::make_unique<RecentProjects>(*FOptions);
    WindowGeometry geometry(*this, QStringLiteral("TFormMain"));
    FOptions->loadForm(geometry, true, true);
    const int treeWidth = FOptions->readInt(QStringLiteral("content-width"), 200);
    // For example, a stored width of 200 in an 875-pixel window gives sizes {200, 675}. The second
    // size is never below 100 even when the window is narrower than the tree.
    SplitterContent->setSizes({treeWidth, std::max(width() - treeWidth, 100)});

    // Starts on the welcome page with the editors and tree disabled; showDocument switches when
    // the session opens a project.
    setWelcomeModeUI(true);
    updateCaption();
    setupStyleCommands();
    // Auto-formatting is attached to the source text editor only.
    memoAutoFormat = std::make_unique<TAutoFormatHelper>(edValue);
    connectEditors();
    showLanguageHeaders();
    updateCommandStates();
    updateLayout();

    createPreview();
}

// The body runs before QObject deletes the children. Each step detaches something that could still
// call back into a window whose members are going away.
TFormMain::~TFormMain() {
    if (!FStateSaved)
        saveState();
    // No pending preview refresh may fire during teardown.
    FPreviewTimer->stop();
    // Child editors still emit signals and filtered events while they are destroyed after this
    // body. Removing the filter and the connections keeps those from reaching this half-destroyed
    // window.
    for (QWidget* editor :
         std::initializer_list<QWidget*>{edTitle, edValue, edTitleTranslate, edValueTranslate}) {
        editor->removeEventFilter(this);
        disconnect(editor, nullptr, this, nullptr);
    }
    // The view drops the model before it is deleted, so it never holds a dangling pointer.
    contentTree->setModel(nullptr);
    delete FTreeModel;
    FTreeModel = nullptr;
    // The helper works on edValue, so it goes while the editor still exists.
    memoAutoFormat.reset();
    // Closes a project that is still open and removes its working copy; the window no longer
    // follows it.
    disconnect(FSession.get(), nullptr, this, nullptr);
    FSession.reset();
    if (pnlWelcome)
        pnlWelcome->wbWelcome()->clear();
}

// One action per command table entry. An empty shortcut or hint string is skipped by testing its
// first character, and a negative icon index means no icon. Adding each action to the window makes
// its shortcut work even when it is in no visible menu or toolbar. FActions is keyed by object
// name; a repeated name would replace the earlier entry.
void TFormMain::createActions() {
    for (const CommandSpec& command : commandTable()) {
        auto* act = new QAction(QString::fromUtf8(command.caption), this);
        act->setObjectName(QString::fromLatin1(command.name));
        if (*command.shortcut)
            act->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
        if (*command.hint)
            act->setToolTip(QString::fromUtf8(command.hint));
        if (command.icon >= 0)
            act->setIcon(commandIcon(command.icon));
        act->setData(command.tag);
        addAction(act);
        FActions.insert(act->objectName(), act);
    }
    action(QStringLiteral("actModeTranslator"))->setCheckable(true);
    action(QStringLiteral("actExtendedMarkdown"))->setCheckable(true);
}

void TFormMain::createMenus() {
    // Command lists are action names plus markers: "-" for a separator, ">Style" for the three
    // style actions in a submenu, and ">Recent" for a submenu rebuilt each time it opens.
    auto fill = [this](QMenu* menu, const QStringList& names) {
        for (const QString& name : names) {
            if (name == QLatin1String("-"))
                menu->addSeparator();
            else if (name == QLatin1String(">Style")) {
                menuStyle = menu->addMenu(QStringLiteral("Style"));
                menuStyle->setObjectName(QStringLiteral("menuStyle"));
                for (const char* style : {"actStyleDefault", "actStyleLight", "actStyleDark"})
                    menuStyle->addAction(action(QString::fromLatin1(style)));
            } else if (name == QLatin1String(">Recent")) {
                menuRecent = menu->addMenu(QStringLiteral("Recent Projects"));
                menuRecent->setObjectName(QStringLiteral("menuRecent"));
                connect(menuRecent, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
            } else
                menu->addAction(action(name));
        }
    };
    for (const MenuSpec& entry : mainMenus()) {
        QMenu* menu = menuBar()->addMenu(entry.title);
        menu->setObjectName(QStringLiteral("menu") + entry.title);
        fill(menu, entry.commands);
    }
    PopupMenuTree = new QMenu(this);
    PopupMenuTree->setObjectName(QStringLiteral("PopupMenuTree"));
    fill(PopupMenuTree, contentMenuCommands());
    contentTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tree reports the request point in viewport coordinates, so it is mapped from the
    // viewport, not the view.
    connect(contentTree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenuTree->popup(contentTree->viewport()->mapToGlobal(at)); });
}

// Page order in the stack is the welcome panel, then the splitter with the tree on the left and
// the editor panel on the right. The editor panel's children have no layout and are placed by
// updateLayout.
void TFormMain::createCentralArea() {
    FPages = new QStackedWidget(this);
    setCentralWidget(FPages);

    const QList<QAction*> welcomeActions{action(QStringLiteral("actNew")),
                                         action(QStringLiteral("actOpen")),
                                         action(QStringLiteral("actOpenDemoDocument")),
                                         action(QStringLiteral("actAbout")),
                                         action(QStringLiteral("actHelp")),
                                         action(QStringLiteral("actVideoTutorial")),
                                         action(QStringLiteral("actVisitHomepage"))};
    pnlWelcome = new WelcomePanel(FPages, welcomeActions, FServices.htmlViews(FPages, FServices.openUrl));
    FPages->addWidget(pnlWelcome);

    SplitterContent = new QSplitter(Qt::Horizontal, FPages);
    SplitterContent->setObjectName(QStringLiteral("SplitterContent"));
    SplitterContent->setChildrenCollapsible(false);
    PanelLeft = new QWidget(SplitterContent);
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    PanelLeft->setMinimumWidth(20);
    auto* leftLayout = new QVBoxLayout(PanelLeft);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    contentTree = new ContentTreeView(PanelLeft);
    leftLayout->addWidget(contentTree);

    PanelCenter = new QWidget(SplitterContent);
    PanelCenter->setObjectName(QStringLiteral("PanelCenter"));
    PanelCenter->setMinimumWidth(20);
    // The filter lets this window see the panel's own events; the right header and each widget in
    // it are filtered too, so a click anywhere on that header reaches eventFilter.
    PanelCenter->installEventFilter(this);
    lblHeaderSource = plainLabel(QString(), 20, nullptr);
    lblHeaderSource->setObjectName(QStringLiteral("lblHeaderSource"));
    LayoutHeaderLeft = headerPart(QStringLiteral("Source Language:"), lblHeaderSource, PanelCenter);
    lblHeaderTranslate = plainLabel(QString(), 20, nullptr);
    lblHeaderTranslate->setObjectName(QStringLiteral("lblHeaderTranslate"));
    LayoutHeaderRight = headerPart(QStringLiteral("Translation:"), lblHeaderTranslate, PanelCenter);
    LayoutHeaderRight->setCursor(Qt::PointingHandCursor);
    LayoutHeaderRight->installEventFilter(this);
    for (QObject* child : LayoutHeaderRight->children())
        if (child->isWidgetType())
            child->installEventFilter(this);

    edTitle = new QLineEdit(PanelCenter);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitleTranslate = new QLineEdit(PanelCenter);
    edTitleTranslate->setObjectName(QStringLiteral("edTitleTranslate"));
    edValue = new QPlainTextEdit(PanelCenter);
    edValue->setObjectName(QStringLiteral("edValue"));
    edValueTranslate = new QPlainTextEdit(PanelCenter);
    edValueTranslate->setObjectName(QStringLiteral("edValueTranslate"));
    // Tab stays inside the text as a character instead of moving the focus.
    for (QPlainTextEdit* memo : {edValue, edValueTranslate}) {
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setTabChangesFocus(false);
    }
    // One language at a time: a title leads to its own text, never to the other language's.
    setTabOrder(edTitle, edValue);
    setTabOrder(edValue, edTitleTranslate);
    setTabOrder(edTitleTranslate, edValueTranslate);
    // Read-only display of the source changes: never focused, links not followed, and hidden until
    // updateSourceChanges has something to show.
    edSourceChanges = new QTextBrowser(PanelCenter);
    edSourceChanges->setObjectName(QStringLiteral("edSourceChanges"));
    edSourceChanges->setFocusPolicy(Qt::NoFocus);
    edSourceChanges->setOpenLinks(false);
    edSourceChanges->hide();

    ToolBarEditor = new QToolBar(PanelCenter);
    ToolBarEditor->setObjectName(QStringLiteral("ToolBarEditor"));
    ToolBarEditor->setIconSize(QSize(24, 24));
    // Each toolbar button is 40 pixels wide and shows the action's hint.
    for (const QString& name : toolbarCommands()) {
        ToolBarEditor->addAction(action(name));
        if (QWidget* button = ToolBarEditor->widgetForAction(action(name))) {
            button->setFixedWidth(40);
            button->setToolTip(action(name)->toolTip());
        }
    }
    auto* more = new QToolButton(ToolBarEditor);
    more->setObjectName(QStringLiteral("btnEditorMore"));
    more->setText(QStringLiteral("..."));
    more->setFixedWidth(40);
    auto* moreMenu = new QMenu(more);
    moreMenu->setObjectName(QStringLiteral("menuEditorMore"));
    for (const QString& name : editorMoreMenuCommands())
        moreMenu->addAction(action(name));
    // The menu opens at the button's top-left corner.
    connect(more, &QToolButton::clicked, this,
            [more, moreMenu] { moreMenu->popup(more->mapToGlobal(QPoint(0, 0))); });
    ToolBarEditor->addWidget(more);

    btnChooseLanguage = new QPushButton(QStringLiteral("Choose Language..."), PanelCenter);
    btnChooseLanguage->setObjectName(QStringLiteral("btnChooseLanguage"));
    // Runs through runCommand so an error from the dialog is shown; an empty hook does nothing.
    connect(btnChooseLanguage, &QPushButton::clicked, this, [this] {
        if (showLanguages)
            runCommand(showLanguages);
    });

    // The language button stands in the translation text's place; the toolbar serves both texts,
    // so it comes after them rather than between a title and its text.
    setTabOrder(edValueTranslate, btnChooseLanguage);
    setTabOrder(btnChooseLanguage, more);

    SplitterContent->addWidget(PanelLeft);
    SplitterContent->addWidget(PanelCenter);
    // Extra width from a window resize goes to the editor panel; the tree keeps its width.
    SplitterContent->setStretchFactor(1, 1);
    FPages->addWidget(SplitterContent);
}

void TFormMain::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(30);
    bar->setSizeGripEnabled(true);
    lblStats = plainLabel(QStringLiteral("..."), 0, bar);
    lblStats->setObjectName(QStringLiteral("lblStats"));
    lblStats->setContentsMargins(5, 0, 0, 0);
    bar->addWidget(lblStats);
    lblStatSelection = plainLabel(QStringLiteral("..."), 0, bar);
    lblStatSelection->setObjectName(QStringLiteral("lblStatSelection"));
    lblStatSelection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblStatSelection->setContentsMargins(15, 0, 30, 0);
    // 165 pixels: 120 for the text plus the 15 and 30 pixel side margins.
    lblStatSelection->setFixedWidth(120 + 15 + 30);
    bar->addPermanentWidget(lblStatSelection);
}

// Each style action shows its file name and is visible only when that file exists in the styles
// folder. The Style submenu is hidden when none does. Needs menuStyle, so it runs after
// createMenus.
void TFormMain::setupStyleCommands() {
    const QString folder = stylesFolder();
    bool anyVisible = false;
    const std::pair<const char*, const char*> styles[] = {{"actStyleDefault", "Default.style"},
                                                          {"actStyleDark", "Dark.Style"},
                                                          {"actStyleLight", "Light.Style"}};
    for (const auto& [name, file] : styles) {
        QAction* act = action(QString::fromLatin1(name));
        act->setText(QString::fromLatin1(file));
        const bool exists = QFileInfo(folder + QString::fromLatin1(file)).isFile();
        act->setVisible(exists);
        anyVisible = anyVisible || exists;
    }
    menuStyle->menuAction()->setVisible(anyVisible);
}

void TFormMain::updateLayout() {
    // Returns when called before createCentralArea has made the panel.
    if (!PanelCenter)
        return;
    const int padding = 5;
    const int width = PanelCenter->width();
    const int height = PanelCenter->height();
    const bool translator = isTranslatorMode();
    // Rows from the top are a 57-pixel header, a 43-pixel title row, a 46-pixel toolbar and the
    // text filling the rest. For a panel 560 high: titleTop 62, toolbarTop 105, memoTop 151,
    // memoHeight 560 − 5 − 151 = 404.
    const EditorColumns columns = editorColumns(width, 2 * padding, translator);
    const int headerTop = padding;
    const int titleTop = headerTop + 57;
    const int toolbarTop = titleTop + 43;
    const int memoTop = toolbarTop + 46;
    const int memoHeight = std::max(height - padding - memoTop, 20);
    const int titleHeight = std::max(edTitle->sizeHint().height(), 30);
    // Centres the title in its 43-pixel row: a 30-pixel title sits 6 pixels down.
    const int titleOffset = (43 - titleHeight) / 2;

    LayoutHeaderLeft->setGeometry(padding, headerTop, columns.width, 57);
    edTitle->setGeometry(padding, titleTop + titleOffset, columns.width, titleHeight);
    ToolBarEditor->setGeometry(padding, toolbarTop, std::max(width - 2 * padding, 20), 46);
    edValue->setGeometry(padding, memoTop, columns.width, memoHeight);

    const int x = padding + columns.translationX;
    LayoutHeaderRight->setGeometry(x, headerTop, columns.width, 57);
    edTitleTranslate->setGeometry(x, edTitle->y(), columns.width, titleHeight);
    // The source changes take the upper part of the translation column while they are shown.
    const bool changes = translator && edSourceChanges->isVisibleTo(PanelCenter);
    // With memoHeight 404 the changes take 404 × 2 / 5 = 161 pixels. The translation editor below
    // them gets 404 − 161 − 5 = 238.
    const int changesHeight = changes ? std::max(memoHeight * 2 / 5, 20) : 0;
    edSourceChanges->setGeometry(x, edValue->y(), columns.width, changesHeight);
    const int gap = changes ? padding : 0;
    edValueTranslate->setGeometry(x, edValue->y() + changesHeight + gap, columns.width,
                                  std::max(memoHeight - changesHeight - gap, 20));
    LayoutHeaderRight->setVisible(translator);
    edTitleTranslate->setVisible(translator);
    edValueTranslate->setVisible(translator);
    // The button covers the translation editor exactly, so it can stand in its place.
    btnChooseLanguage->setGeometry(edValueTranslate->geometry());
}

void TFormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    updateLayout();
}

// The welcome page disables the editors and tree, so keyboard focus and shortcuts cannot act on
// them while they are hidden.
void TFormMain::setWelcomeModeUI(bool value) {
    FwelcomeModeUI = value;
    FPages->setCurrentWidget(value ? static_cast<QWidget*>(pnlWelcome) : SplitterContent);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{edTitle, edValue, edTitleTranslate, edValueTranslate, contentTree})
        widget->setEnabled(!value);
    if (!value)
        updateTranslationControls();
}

bool TFormMain::isDocumentOpened() const {
    return FSession->isDocumentOpened();
}

int TFormMain::idLanguageSource() const {
    return FSession->idLanguageSource();
}

int TFormMain::idLanguageTranslate() const {
    return FSession->idLanguageTranslate();
}

void TFormMain::setIdLanguageTranslate(int value) {
    FSession->setIdLanguageTranslate(value);
}

// languageNotFound reports on the latest findLanguage call, so it is read right after each lookup.
void TFormMain::showLanguageHeaders() {
    TLanguageLibrary library;
    const TLanguageInfoItem source = library.findLanguage(idLanguageSource());
    lblHeaderSource->setText(library.languageNotFound() ? QStringLiteral("Source language")
                                                        : QString::fromUtf16(source.title));
    const TLanguageInfoItem language = library.findLanguage(idLanguageTranslate());
    const bool none = library.languageNotFound();
    lblHeaderTranslate->setText(none ? noTranslationLanguageText() : QString::fromUtf16(language.title));
    // The long invitation would not fit the column at the size of a language title.
    QFont font = lblHeaderTranslate->font();
    font.setPointSize(none ? 12 : 20);
    lblHeaderTranslate->setFont(font);
    updateTranslationControls();
}

bool TFormMain::isTranslatorMode() const {
    return action(QStringLiteral("actModeTranslator"))->isChecked();
}

bool TFormMain::isFocusInTranslate() const {
    // Any focus outside the two translation editors, including none, counts as the source side.
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == edTitleTranslate || focus == edValueTranslate);
}

QPlainTextEdit* TFormMain::activeEditor() const {
    return isFocusInTranslate() ? edValueTranslate : edValue;
}

QLineEdit* TFormMain::activeTitle() const {
    return isFocusInTranslate() ? edTitleTranslate : edTitle;
}

void TFormMain::updateTranslationControls() {
    const bool active = isActiveTranslationLanguage();
    // Without an open project the translation editors keep the state setWelcomeModeUI gave them. A
    // selected variable has no translatable title.
    if (isDocumentOpened()) {
        edValueTranslate->setEnabled(active);
        edTitleTranslate->setEnabled(active && !FSession->values().isSelectedVariable());
    }
    const bool choose = isTranslatorMode() && !active;
    // Geometry is set again here because this can run without updateLayout, and the button must
    // cover the editor's current place.
    btnChooseLanguage->setGeometry(edValueTranslate->geometry());
    btnChooseLanguage->setVisible(choose);
    // Raised so it lies above the translation editor it covers.
    if (choose)
        btnChooseLanguage->raise();
    updateSourceChanges();
}

void TFormMain::showDocument() {
    const bool open = isDocumentOpened();
    setWelcomeModeUI(!open);
    // Expands the tree on open. On close, the layout is recomputed for the editor page now hidden
    // behind the welcome panel.
    if (open)
        contentTree->expandAll();
    else
        updateLayout();
    updateCommandStates();
    updateCaption();
}

QString TFormMain::projectName() const {
    return QFileInfo(FSession->fileHelper().sourceFilename()).fileName();
}

// For example "guide.lwdoc* - " followed by the product caption while unsaved changes exist.
void TFormMain::updateCaption() {
    if (!isDocumentOpened()) {
        setWindowTitle(productCaption());
        return;
    }
    // The project comes first, so a task bar that shortens the caption still shows which one it is.
    setWindowTitle(projectName() + (FSession->isModifedProject() ? QStringLiteral("*") : QString()) +
                   QStringLiteral(" - ") + productCaption());
}

// Project commands follow whether a project is open. The extended-Markdown check reflects the
// project's option and is cleared with no project.
void TFormMain::updateCommandStates() {
    const bool open = isDocumentOpened();
    for (const QString& name : projectCommands())
        action(name)->setEnabled(open);
    action(QStringLiteral("actExtendedMarkdown"))
        ->setChecked(open && FSession->projectOptions().extendedMarkdown());
}

void TFormMain::showStatistics() {
    lblStats->setText(isDocumentOpened() ? FSession->statusBarText() : QStringLiteral("..."));
    updateSourceChanges();
}

namespace {

// Without a record of the old source only the notice is returned. The title difference appears
// only when the title changed; the text difference always follows.
QString sourceChangesHtml(const ContentSession::SourceChange& change) {
    QString html = QStringLiteral("<p><b>The source changed since this translation was made.</b> ");
    if (!change.recorded)
        return html + QStringLiteral("No record of the source it was made from exists.</p>");
    html +=
        QStringLiteral("Deleted words are struck through, inserted words underlined. When the change needs "
                       "no new translation, use \"Mark translation as current\".</p>");
    // The editor's rich text shows struck and underlined runs, not <del> and <ins>.
    const WordChangeTags tags{
        QStringLiteral("<s style=\"background-color:#ffd7d5;color:#82071e\">"), QStringLiteral("</s>"),
        QStringLiteral("<u style=\"background-color:#ccffd8;color:#055d20\">"), QStringLiteral("</u>")};
    auto piece = [&tags](const QString& before, const QString& after) {
        return wordDifferenceHtml(before, after, tags);
    };
    if (change.oldTitle != change.newTitle)
        html +=
            QStringLiteral("<p>Title: ") + piece(change.oldTitle, change.newTitle) + QStringLiteral("</p>");
    return html + QStringLiteral("<p>") + piece(change.oldValue, change.newValue) + QStringLiteral("</p>");
}

} // namespace

// Source changes exist only for an open project in translator mode. Mark translation as current is
// enabled exactly while there are changes to show.
void TFormMain::updateSourceChanges() {
    const std::optional<ContentSession::SourceChange> change =
        isDocumentOpened() && isTranslatorMode() ? FSession->currentSourceChange() : std::nullopt;
    action(QStringLiteral("actMarkTranslationCurrent"))->setEnabled(change.has_value());
    // isVisibleTo the panel gives the widget's own shown state even while the window itself is
    // hidden.
    const bool wasShown = edSourceChanges->isVisibleTo(PanelCenter);
    if (change)
        edSourceChanges->setHtml(sourceChangesHtml(*change));
    else
        edSourceChanges->clear();
    edSourceChanges->setVisible(change.has_value());
    // updateLayout sizes the translation editor by this visibility, so it reruns only when that
    // flips.
    if (wasShown != change.has_value())
        updateLayout();
}

void TFormMain::showCurrentItem() {
    // Selection statistics, then the translation controls, then the preview, which goes through
    // runCommand so an error is shown instead of leaving the slot.
    lblStatSelection->setText(FSession->values().GetSelectionStatistics());
    updateTranslationControls();
    runCommand([this] { refreshPreview(); });
}

void TFormMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only the first activation while FirstShow holds leads to firstActivation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FirstShow)
        firstActivation();
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Without a window manager (a bare X server) the window is never activated; the first show
    // then stands in for the first activation. A window manager activates the window once it has
    // placed it, well within the wait: the greeting is placed over the window it knows then.
    if (FirstShow)
        QTimer::singleShot(500, this, [this] {
            // Checked again when the timer fires, since an activation in the wait has already run
            // firstActivation.
            if (FirstShow)
                firstActivation();
        });
}

// Runs once: FirstShow is cleared before anything else, so the later of the activation and timer
// paths returns at once.
void TFormMain::firstActivation() {
    if (!FirstShow)
        return;
    FirstShow = false;
    pnlWelcome->wbWelcome()->showPage(TWelcomeHTML().HTML(), defaultPageBaseUrl());
    if (!FFirstStart)
        return;
    FFirstStart = false;
    // A project named at the start is what the user came for: the greeting waits for a start
    // without one rather than cover it. Writing that down makes the settings file exist, so the
    // greeting stays a first-start event even when this run does not end normally.
    if (FStartFileGiven) {
        FOptions->saveInt(QStringLiteral("welcome-shown"), 0);
        return;
    }
    const bool demo = isDemoFileExists();
    TFormWelcome welcome(this, demo);
    const int answer = dialogs().execDialog(welcome);
    // Saved after the dialog closes whatever the answer, so the greeting is not shown again.
    FOptions->saveInt(QStringLiteral("welcome-shown"), 1);
    // The demo opens only when it exists and the user chose it; runCommand shows any error from
    // opening it.
    if (demo && answer == TFormWelcome::OpenDemo)
        runCommand([this] { actOpenDemoDocumentExecute(); });
}

void TFormMain::showMessage(const QString& text) {
    dialogs().showMessage(this, text);
}
