#pragma once
// Every command of the main window with its caption, shortcut, hint and icon, and the order of
// the menus. The window makes one action per entry and finds its handler by the name.

#include <QString>
#include <QStringList>
#include <vector>

struct CommandSpec {
    const char* name;
    const char* caption;
    const char* shortcut; // empty for none
    const char* hint;     // empty for none
    int icon;             // index into commandIconNames(), -1 for none
    int tag;              // tells commands sharing a handler apart
};

const std::vector<CommandSpec>& commandTable();

// The command icons in their list order (file names without ".svg").
const QStringList& commandIconNames();
// The tree icons in their list order; an empty name stands for no icon.
const QStringList& treeIconNames();

// A menu: its title and the names of its commands in order, "-" for a separator and ">Style"
// for the style sub-menu.
struct MenuSpec {
    QString title;
    QStringList commands;
};
const std::vector<MenuSpec>& mainMenus();
// The content menu doubles as the tree's context menu.
const QStringList& contentMenuCommands();
const QStringList& editorMoreMenuCommands();
// The toolbar's buttons from left to right; the "..." button follows them.
const QStringList& toolbarCommands();
// The commands that need an open project.
const QStringList& projectCommands();
