/*
 * Holds the main window's command data as static tables, each built on its first call and returned
 * by reference until the program ends. commandTable gives one record per command, and its icon
 * field indexes commandIconNames. The menu, toolbar and project lists refer to records only by
 * their name strings, so a renamed command has to be renamed in every list here as well. The lists
 * are written as space-separated strings and split into QStringLists: "-" marks a separator, and
 * entries starting with ">", such as ">Recent" and ">Style", are not command names.
 */
#include "app/command_table.h"

// Fields follow CommandSpec: name, caption, shortcut, hint, icon index, tag. For example,
// actEditLink has icon 7, which commandIconNames maps to "link". actEditQuote1 and actEditQuote2
// share icon 9 ("quote") and differ only by tags 1 and 2. The header commands carry their level as
// the tag, so H1 to H6 have tags 1 to 6. The list commands have tag 2 for unordered and 1 for
// ordered.
const std::vector<CommandSpec>& commandTable() {
    // A function-local static is initialised once, on the first call, and C++ guarantees that this
    // happens only once even if threads race, so every caller gets the same vector.
    static const std::vector<CommandSpec> table{
        {"actNew", "New", "Ctrl+N", "Create new help file", -1, 0},
        {"actOpen", "Open", "Ctrl+O", "Open existing file", -1, 0},
        {"actOpenDemoDocument", "Open demo", "", "Open demo project", -1, 0},
        {"actSaveChanges", "Save", "Ctrl+S", "", -1, 0},
        {"actCloseDoc", "Close", "Ctrl+W", "Close project", -1, 0},
        {"actExport", "Export to HTML", "F12", "", -1, 0},
        {"actExtendedMarkdown", "Extended Markdown", "",
         "Tables, fenced code, heading ids and typographic signs in every topic", -1, 0},
        {"actUndo", "Undo", "Ctrl+Z", "", -1, 0},
        {"actRedo", "Redo", "Ctrl+Shift+Z", "", -1, 0},
        {"actCut", "Cut", "Ctrl+X", "", -1, 0},
        {"actCopy", "Copy", "Ctrl+C", "", -1, 0},
        {"actPaste", "Paste", "Ctrl+V", "", -1, 0},
        {"actSelectAll", "Select All", "Ctrl+A", "", -1, 0},
        {"actFind", "Find...", "Ctrl+F", "Find in the topic", -1, 0},
        {"actFindNext", "Find Next", "F3", "", -1, 0},
        {"actFindPrevious", "Find Previous", "Shift+F3", "", -1, 0},
        {"actReplace", "Replace...", "Ctrl+H", "Replace in the topic", -1, 0},
        {"actFindInProject", "Find in Project...", "Ctrl+Shift+F", "Find in every topic of the project", -1,
         0},
        {"actEditBold", "Bold", "Ctrl+B", "Bold text", 0, 0},
        {"actEditItalic", "Italic", "Ctrl+I", "Italic text", 1, 0},
        {"actEditHorizontalLine", "Horizontal line", "", "Horizontal line", 2, 0},
        {"actEditLink", "Link", "", "Insert link", 7, 0},
        {"actEditImage", "Image", "", "Insert image", 6, 0},
        {"actEditListUnordered", "Unordered", "", "Unordered list", 3, 2},
        {"actEditListOrdered", "Ordered", "", "Ordered list", 4, 1},
        {"actEditQuote1", "Quote 1", "", "Quote text", 9, 1},
        {"actEditQuote2", "Quote 2", "", "Double Quote text", 9, 2},
        {"actEditCode", "Code", "", "Code block", -1, 0},
        {"actEditTable", "Table", "", "Add table", 8, 0},
        {"actInsertImage", "Insert Image", "", "Insert image", -1, 0},
        {"actEditHeader1", "H1", "", "Header 1", 10, 1},
        {"actEditHeader2", "H2", "", "Header 2", 11, 2},
        {"actEditHeader3", "H3", "", "Header 3", 12, 3},
        {"actEditHeader4", "H4", "", "Header 4", 13, 4},
        {"actEditHeader5", "H5", "", "Header 5", 14, 5},
        {"actEditHeader6", "H6", "", "Header 6", 15, 6},
        {"actMarkdownInfo", "Markdown", "", "About Markdown format", 5, 0},
        {"actEditorPreviewHTML", "Preview current doc", "F5", "View as HTML", -1, 0},
        {"actStyleDefault", "Default", "", "", -1, 0},
        {"actStyleLight", "Light style", "", "", -1, 0},
        {"actStyleDark", "Dark style", "", "", -1, 0},
        {"actInsertItem", "Insert Item", "Shift+Insert", "Insert content item", -1, 0},
        {"actDeleteItem", "Delete", "", "Delete content item", -1, 0},
        {"actRenameItem", "Rename", "", "Type a new title for the item", -1, 0},
        {"actMoveUp", "Move Up", "Ctrl+Up", "Move item up", -1, 0},
        {"actMoveDown", "Move Down", "Ctrl+Down", "Move item down", -1, 0},
        {"actMoveLeft", "Move Left", "Ctrl+Left", "To parent level", -1, 0},
        {"actMoveRight", "Move Right", "Ctrl+Right", "To child level", -1, 0},
        {"actLanguages", "Show Languages", "Ctrl+L", "", -1, 0},
        {"actModeTranslator", "Translator mode", "Ctrl+T", "", -1, 0},
        {"actMarkTranslationCurrent", "Mark translation as current", "Ctrl+M",
         "The source change needs no new translation: take today's source as its basis", -1, 0},
        {"actExportTranslation", "Export for translation...", "",
         "Write the translation language for a translator's tool (XLIFF or PO)", -1, 0},
        {"actImportTranslation", "Import translation...", "", "Take a translated XLIFF or PO file back", -1,
         0},
        {"actCheckProject", "Check...", "",
         "Look for broken links and images, unknown variables and unfinished translations", -1, 0},
        {"actHelp", "Help", "F1", "", -1, 0},
        {"actVideoTutorial", "Video tutorial", "", "Tutorial video on YouTube", -1, 0},
        {"actVisitHomepage", "Visit Homepage", "", "Show project homepage", -1, 0},
        {"actAbout", "About", "", "", -1, 0},
        // Debugging aid only: a key nobody presses by chance.
        {"actDebugShowIndexes", "Show Indexes", "Ctrl+Alt+Shift+F12", "", -1, 0},
    };
    return table;
}

// The order is fixed because CommandSpec::icon indexes into this list: 0 is "Bold" for
// actEditBold, 5 is "markdown" for actMarkdownInfo, and 10 to 15 are the headers. Inserting a name
// in the middle shifts every later index and gives the later commands the wrong icons.
const QStringList& commandIconNames() {
    static const QStringList names{
        QStringLiteral("Bold"),  QStringLiteral("italic"),   QStringLiteral("lineH"), QStringLiteral("listU"),
        QStringLiteral("listO"), QStringLiteral("markdown"), QStringLiteral("img"),   QStringLiteral("link"),
        QStringLiteral("table"), QStringLiteral("quote"),    QStringLiteral("h1"),    QStringLiteral("h2"),
        QStringLiteral("h3"),    QStringLiteral("h4"),       QStringLiteral("h5"),    QStringLiteral("h6"),
    };
    return names;
}

// There are six entries. QString() keeps the empty slot in place so that the names after it, such
// as "item-outdated" at position 5, keep their positions.
const QStringList& treeIconNames() {
    // The folder (4) is drawn without an icon.
    static const QStringList names{QStringLiteral("item-empty"),
                                   QStringLiteral("item-src-tr"),
                                   QStringLiteral("item-src_notr"),
                                   QStringLiteral("item-nosrc-tr"),
                                   QString(),
                                   QStringLiteral("item-outdated")};
    return names;
}

// Menus appear in vector order, from File to Help, and each command list keeps its written order.
// The split is on single spaces, so a doubled space would produce an empty name. A literal that
// ends without a space, such as "actFindPrevious " without its trailing space, would merge with
// the next literal into one unknown name.
const std::vector<MenuSpec>& mainMenus() {
    // The Edit menu lists actEditQuote1 but not actEditQuote2, which appears in
    // editorMoreMenuCommands and projectCommands. actDebugShowIndexes appears in none of the lists
    // in this file. The Content entry copies contentMenuCommands during this first call, so both
    // lists have the same contents.
    static const std::vector<MenuSpec> menus{
        {QStringLiteral("File"),
         QString("actNew actOpen >Recent - actSaveChanges actCloseDoc - actExport actExtendedMarkdown")
             .split(QLatin1Char(' '))},
        {QStringLiteral("Edit"),
         QString(
             "actUndo actRedo - actCut actCopy actPaste actSelectAll - actFind actFindNext actFindPrevious "
             "actReplace actFindInProject - "
             "actEditBold actEditItalic actEditHorizontalLine actEditLink actEditImage actEditListUnordered "
             "actEditListOrdered actEditQuote1 actEditCode actEditTable actInsertImage actEditHeader1 "
             "actEditHeader2 actEditHeader3 actEditHeader4 actEditHeader5 actEditHeader6")
             .split(QLatin1Char(' '))},
        {QStringLiteral("View"), QString("actEditorPreviewHTML >Style").split(QLatin1Char(' '))},
        {QStringLiteral("Content"), contentMenuCommands()},
        {QStringLiteral("Translation"),
         QString("actLanguages actModeTranslator - actMarkTranslationCurrent - actExportTranslation "
                 "actImportTranslation")
             .split(QLatin1Char(' '))},
        {QStringLiteral("Project"), QStringList{QStringLiteral("actCheckProject")}},
        {QStringLiteral("Help"), QString("actHelp actVideoTutorial actMarkdownInfo actVisitHomepage actAbout")
                                     .split(QLatin1Char(' '))},
    };
    return menus;
}

// The "-" separates editing the item (insert, delete, rename) from moving it up, down, left or
// right.
const QStringList& contentMenuCommands() {
    static const QStringList names =
        QString("actInsertItem actDeleteItem actRenameItem - actMoveUp actMoveDown actMoveLeft actMoveRight")
            .split(QLatin1Char(' '));
    return names;
}

// None of these names are in toolbarCommands. They cover the six headers, both quote levels, table
// and code, so together with the toolbar they offer every Edit formatting command.
const QStringList& editorMoreMenuCommands() {
    static const QStringList names = QString("actEditHeader1 actEditHeader2 actEditHeader3 actEditHeader4 "
                                             "actEditHeader5 actEditHeader6 actEditQuote1 actEditQuote2 "
                                             "actEditTable actEditCode")
                                         .split(QLatin1Char(' '));
    return names;
}

// Each of the eight buttons has an icon in commandTable; the icon indexes are 5, 0, 1, 2, 3, 4, 6
// and 7 in this order.
const QStringList& toolbarCommands() {
    static const QStringList names =
        QString("actMarkdownInfo actEditBold actEditItalic actEditHorizontalLine "
                "actEditListUnordered actEditListOrdered actEditImage actEditLink")
            .split(QLatin1Char(' '));
    return names;
}

// The list holds names only, with no separators or sub-menu entries. The literal breaks after
// "actMoveUp " and relies on its trailing space; without it the split would yield the single
// unknown name "actMoveUpactMoveDown".
const QStringList& projectCommands() {
    static const QStringList names =
        QString(
            "actSaveChanges actCloseDoc actEditBold actEditItalic actEditHorizontalLine actEditLink "
            "actEditImage actEditListUnordered actEditListOrdered actEditQuote1 actEditQuote2 actEditCode "
            "actEditTable actInsertImage actEditHeader1 actEditHeader2 actEditHeader3 actEditHeader4 "
            "actEditHeader5 actEditHeader6 actEditorPreviewHTML actInsertItem actDeleteItem actRenameItem "
            "actMoveUp "
            "actMoveDown actMoveLeft actMoveRight actLanguages actModeTranslator actExportTranslation "
            "actImportTranslation actExtendedMarkdown actCheckProject actFind actFindNext actFindPrevious "
            "actReplace actFindInProject")
            .split(QLatin1Char(' '));
    return names;
}
