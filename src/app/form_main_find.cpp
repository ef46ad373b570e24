// The main window's find commands: find and replace in the topic being edited (Ctrl+F, F3,
// Shift+F3, Ctrl+H) through one find window that stays open beside it.

#include "app/form_main.h"

#include "app/find_replace_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

FindReplaceDialog& TFormMain::findWindow() {
    if (!FFindWindow)
        FFindWindow = new FindReplaceDialog(
            [this] { return FSearchedEditor && FSearchedEditor->isVisible() ? FSearchedEditor : edValue; },
            this);
    return *FFindWindow;
}

void TFormMain::wireFindCommands() {
    // The find window takes the focus while it is used, so it searches the topic editor (source or
    // translation) that had the focus last.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == edValue || now == edValueTranslate)
            FSearchedEditor = static_cast<QPlainTextEdit*>(now);
    });
    auto on = [this](const char* name, std::function<void()> handler) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, handler = std::move(handler)] {
                    if (isDocumentOpened())
                        runCommand(handler);
                });
    };
    on("actFind", [this] { findWindow().start(false); });
    on("actReplace", [this] { findWindow().start(true); });
    // Without a text to find yet, F3 asks for one.
    on("actFindNext", [this] {
        if (findWindow().findText->text().isEmpty())
            findWindow().start(false);
        else
            findWindow().findNext(false);
    });
    on("actFindPrevious", [this] {
        if (findWindow().findText->text().isEmpty())
            findWindow().start(false);
        else
            findWindow().findNext(true);
    });
}
