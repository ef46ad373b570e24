#pragma once
// Who made a file or a window: the product's name, version and web addresses, in one place for
// the program, the command-line tool and every page they export.

#include <QString>

QString productName();
QString productVersion();
// Name and version, as in window captions and the generator field of exported pages.
QString productCaption();
// The home page address, chosen when the build is configured (LEXIWEAVE_HOME_PAGE).
QString productHomePage();
QString productVideoTutorial();
