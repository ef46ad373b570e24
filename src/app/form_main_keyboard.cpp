// The main window's keyboard paths: F10 to the menu bar, access keys on the menus, Delete and F2 in
// the tree, and the Edit menu's clipboard and undo commands on whichever editor has the focus.

#include "app/form_main.h"

#include "app/access_keys.h"
#include "app/content_tree_view.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>

void TFormMain::createKeyboardPaths() {
    QSet<QChar> taken;
    for (QAction* title : menuBar()->actions()) {
        title->setText(withAccessKey(title->text(), taken));
        if (QMenu* menu = title->menu())
            assignAccessKeys(*menu);
    }
    assignAccessKeys(*PopupMenuTree);

    // Many users reach the menu bar with F10; it opens the first menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (QAction* first = menuBar()->actions().value(0))
            menuBar()->setActiveAction(first);
    });

    auto* deleteKey = new QShortcut(QKeySequence::Delete, contentTree, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this,
            [this] { action(QStringLiteral("actDeleteItem"))->trigger(); });
    auto* renameKey =
        new QShortcut(QKeySequence(Qt::Key_F2), contentTree, nullptr, nullptr, Qt::WidgetShortcut);
    connect(renameKey, &QShortcut::activated, this, [this] { startRenaming(); });

    // The editors handle these keys themselves; the commands serve the menu and a focus elsewhere.
    const std::pair<const char*, const char*> editorCommands[] = {
        {"actUndo", "undo"}, {"actRedo", "redo"},   {"actCut", "cut"},
        {"actCopy", "copy"}, {"actPaste", "paste"}, {"actSelectAll", "selectAll"}};
    for (const auto& [name, slot] : editorCommands)
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, [slot = slot] {
            QWidget* focus = QApplication::focusWidget();
            if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
                QMetaObject::invokeMethod(focus, slot);
        });
}

void TFormMain::startRenaming() {
    if (!isDocumentOpened() || !edTitle->isEnabled())
        return;
    edTitle->setFocus(Qt::ShortcutFocusReason);
    edTitle->selectAll();
}
