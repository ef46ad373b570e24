#pragma once
// Access keys (the underlined letter Alt or an open menu reacts to) for captions written without
// one: each gets the first free initial of its words, else its first free letter, so that no two
// entries of one menu or one window share a key. Captions that already name a key keep it.

#include <QSet>
#include <QString>

class QMenu;
class QWidget;

// The caption with an access key not in taken, which then holds it; unchanged when every letter
// is taken or the caption names its own key (whose letter is then taken too).
QString withAccessKey(const QString& caption, QSet<QChar>& taken);
// Every action of the menu and of its sub-menus.
void assignAccessKeys(QMenu& menu);
// The buttons, check boxes and radio buttons of a window.
void assignAccessKeys(QWidget& window);
