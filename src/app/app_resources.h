#pragma once
// The program's built-in texts and icons, and the places of the files installed with it: the
// style files and the demo project. A folder beside the executable wins over the installed one,
// so the program runs from its build folder too.

#include <QIcon>
#include <QString>

// "RES_TXT_HELP" (the help page) or "RES_TXT_MD_INFO" (the Markdown cheat sheet), read as UTF-8
// without a leading byte-order mark. Throws std::runtime_error for another name.
QString readResourceText(const QString& name);

QIcon commandIcon(int index);
QIcon treeIcon(int index);
QIcon applicationIcon();

// getAppFolder("styles") when that folder exists, otherwise the installed styles folder.
QString stylesFolder();
// The demo project shipped with the program; empty when there is none.
QString bundledDemoFilename();
// Copies the shipped demo project into the documents folder when none is there; an existing file
// is never overwritten. False when nothing was copied.
bool installBundledDemo();
