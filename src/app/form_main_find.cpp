// The main window's find commands: find and replace in the topic being edited (Ctrl+F, F3,
// Shift+F3, Ctrl+H) through one find window that stays open beside it, and find in project
// (Ctrl+Shift+F) through a window listing every match.

#include "app/form_main.h"

#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/find_in_project_dialog.h"
#include "app/find_replace_dialog.h"
#include "content/tree_node_search.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

FindReplaceDialog& TFormMain::findWindow() {
    if (!FFindWindow)
        FFindWindow = new FindReplaceDialog(
            [this] { return FSearchedEditor && FSearchedEditor->isVisible() ? FSearchedEditor : edValue; },
            this);
    return *FFindWindow;
}

FindInProjectDialog& TFormMain::findInProjectWindow() {
    if (!FFindInProjectWindow)
        FFindInProjectWindow = new FindInProjectDialog(
            [this](const QString& what, QTextDocument::FindFlags flags) {
                if (!isDocumentOpened())
                    return std::vector<ProjectSearchHit>{};
                // The search reads the stored texts, so they must hold what the editors show.
                saveCurrentItem(true, true);
                const int language = isTranslatorMode() ? idLanguageTranslate() : 0;
                return searchTexts(projectTexts(*FSession, language), what, flags);
            },
            [this](const ProjectSearchHit& hit) {
                if (!isDocumentOpened() || !selectItemById(hit.id))
                    return;
                activateWindow();
                if (hit.inTitle) {
                    QLineEdit* title = hit.translation ? edTitleTranslate : edTitle;
                    const int end = static_cast<int>(title->text().size());
                    title->setSelection(std::min(hit.match.position, end),
                                        std::min(hit.match.length, end - std::min(hit.match.position, end)));
                    title->setFocus();
                    return;
                }
                QPlainTextEdit* editor = hit.translation ? edValueTranslate : edValue;
                // The text may have changed since the search; the cursor stays inside it.
                const int last = editor->document()->characterCount() - 1;
                QTextCursor cursor(editor->document());
                cursor.setPosition(std::min(hit.match.position, last));
                cursor.setPosition(std::min(hit.match.position + hit.match.length, last),
                                   QTextCursor::KeepAnchor);
                editor->setTextCursor(cursor);
                editor->ensureCursorVisible();
                activateWindow();
                editor->setFocus();
            },
            this);
    return *FFindInProjectWindow;
}

bool TFormMain::selectItemById(int id) {
    TTreeNodeSearch search(FSession->tree());
    search.SearchByID(id);
    if (!search.isNodeFound())
        return false;
    const QModelIndex index = FTreeModel->indexOf(search.nodeResult());
    contentTree->scrollTo(index);
    contentTree->setCurrentIndex(index);
    return true;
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
    on("actFindInProject", [this] { findInProjectWindow().start(); });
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
