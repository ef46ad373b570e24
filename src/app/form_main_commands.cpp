// The main window's commands: wiring each action to its handler, the editing commands, the
// tree commands, styles and web links.

#include "app/form_main.h"

#include "app/app_resources.h"
#include "app/command_table.h"
#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/editor/auto_format_helper.h"
#include "app/editor/markdown_commands.h"
#include "app/views/form_app_about.h"
#include "content/tree_commands.h"
#include "content/tree_indexes.h"
#include "settings/product_identity.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

// Every editing action goes through this method, so an edit with no open document or no
// last-focused memo is dropped without a message.
void TFormMain::runEditCommand(const std::function<void(TAutoFormatHelper&)>& command) {
    // The helper works on the memo that had the focus last; a disabled memo (the variables
    // folder, no translation language) is not edited.
    if (!isDocumentOpened() || !memoAutoFormat->Memo() || !memoAutoFormat->Memo()->isEnabled())
        return;
    command(*memoAutoFormat);
}

void TFormMain::actInsertItemExecute() {
    if (!isDocumentOpened())
        return;
    // insertItem can return null. Only a real new item moves the view's current index to it, which
    // must happen before startRenaming so that the new item, not the previous selection, is
    // renamed.
    TreeItem* inserted = FSession->commands().insertItem();
    if (inserted) {
        contentTree->setCurrentIndex(FTreeModel->indexOf(inserted));
        startRenaming();
    }
}

void TFormMain::actDeleteItemExecute() {
    // The question is built from the selected item's caption, and deleteSelectedItem removes that
    // same selection. Any answer other than Yes leaves the tree as it is.
    TreeItem* selected = isDocumentOpened() ? FSession->tree().selected() : nullptr;
    if (!selected)
        return;
    if (dialogs().ask(this, TTreeCommands::deleteQuestion(selected->caption()), false) != DialogAnswer::Yes)
        return;
    FSession->commands().deleteSelectedItem();
}

void TFormMain::actExtendedMarkdownExecute() {
    if (!isDocumentOpened())
        return;
    // The option copies the checked state the action already has when it fires. The project is
    // marked modified and the preview is redrawn with the new setting.
    FSession->projectOptions().setExtendedMarkdown(
        action(QStringLiteral("actExtendedMarkdown"))->isChecked());
    FSession->setProjectModified(true);
    schedulePreview();
}

void TFormMain::actModeTranslatorExecute() {
    // The layout changes first, so the reloaded item's texts fill the editors laid out for the new
    // mode before the translation controls are updated.
    updateLayout();
    reloadCurrentItem();
    updateTranslationControls();
}

void TFormMain::actMarkTranslationCurrentExecute() {
    if (!isDocumentOpened())
        return;
    FSession->markCurrentTranslationCurrent();
}

void TFormMain::reloadCurrentItem() {
    if (!isDocumentOpened())
        return;
    FSession->reloadCurrentItem();
}

void TFormMain::saveCurrentItem(bool saveSource, bool saveTranslation) {
    if (!isDocumentOpened())
        return;
    FSession->saveCurrentItem(saveSource, saveTranslation);
}

void TFormMain::loadStyleFromFile(const QString& path) {
    // A missing file keeps the current style. A file that exists but will not open leaves the
    // application with no style sheet, because the sheet is cleared before the open. The content
    // is read as UTF-8.
    QFile file(path);
    if (!file.exists()) {
        showMessage(QStringLiteral("Style file not exists: ") + path);
        return;
    }
    qApp->setStyleSheet(QString());
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(QStringLiteral("Can not load style: ") + path);
        return;
    }
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
}

void TFormMain::wireCommands() {
    // Each handler is wrapped in runCommand, so an exception thrown by a command becomes a
    // message. A name with no matching action is passed to connect exactly as action returns it.
    auto on = [this](const char* name, std::function<void()> handler) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, handler = std::move(handler)] { runCommand(handler); });
    };
    on("actNew", [this] { actNewExecute(); });
    on("actOpen", [this] { actOpenExecute(); });
    on("actOpenDemoDocument", [this] { actOpenDemoDocumentExecute(); });
    on("actSaveChanges", [this] { actSaveChangesExecute(); });
    on("actCloseDoc", [this] { actCloseDocExecute(); });
    on("actExport", [this] { actExportExecute(); });
    on("actExtendedMarkdown", [this] { actExtendedMarkdownExecute(); });

    on("actEditBold", [this] { runEditCommand(editBold); });
    on("actEditItalic", [this] { runEditCommand(editItalic); });
    on("actEditCode", [this] { runEditCommand(editCode); });
    on("actEditHorizontalLine", [this] { runEditCommand(editHorizontalLine); });
    on("actEditTable", [this] {
        // The table form is read from the project option each time the action fires, so toggling
        // actExtendedMarkdown affects the next table without rewiring.
        const bool pipe = FSession->projectOptions().extendedMarkdown();
        runEditCommand([pipe](TAutoFormatHelper& helper) { editTable(helper, pipe); });
    });
    on("actEditLink", [this] {
        // isCtrlKeyDown is an optional service. When it is unset, the link is edited as if Ctrl
        // were not held.
        const bool ctrl = FServices.isCtrlKeyDown && FServices.isCtrlKeyDown();
        runEditCommand([ctrl](TAutoFormatHelper& helper) { editLink(helper, ctrl); });
    });
    on("actEditImage", [this] {
        // With Ctrl held, the image markup is edited as text. Otherwise the optional insertImage
        // service runs, and without that service nothing happens.
        if (FServices.isCtrlKeyDown && FServices.isCtrlKeyDown())
            runEditCommand(editImageMarkup);
        else if (insertImage && isDocumentOpened())
            insertImage();
    });
    on("actInsertImage", [this] {
        if (insertImage && isDocumentOpened())
            insertImage();
    });
    for (const char* name : {"actEditListUnordered", "actEditListOrdered"}) {
        // The tag comes from the action's data, is read once at wiring time and is captured by
        // value. Changing an action's data later does not change what its handler passes.
        const int tag = action(QString::fromLatin1(name))->data().toInt();
        on(name,
           [this, tag] { runEditCommand([tag](TAutoFormatHelper& helper) { editList(helper, tag); }); });
    }
    for (const char* name : {"actEditQuote1", "actEditQuote2"}) {
        const int tag = action(QString::fromLatin1(name))->data().toInt();
        on(name,
           [this, tag] { runEditCommand([tag](TAutoFormatHelper& helper) { editQuote(helper, tag); }); });
    }
    for (const char* name : {"actEditHeader1", "actEditHeader2", "actEditHeader3", "actEditHeader4",
                             "actEditHeader5", "actEditHeader6"}) {
        const int tag = action(QString::fromLatin1(name))->data().toInt();
        on(name,
           [this, tag] { runEditCommand([tag](TAutoFormatHelper& helper) { editHeader(helper, tag); }); });
    }

    on("actMarkdownInfo", [this] { showResourcePage(QStringLiteral("RES_TXT_MD_INFO")); });
    on("actHelp", [this] { showResourcePage(QStringLiteral("RES_TXT_HELP")); });
    on("actEditorPreviewHTML", [this] { actEditorPreviewHTMLExecute(); });
    for (const char* name : {"actStyleDefault", "actStyleLight", "actStyleDark"}) {
        QAction* act = action(QString::fromLatin1(name));
        // The style path is stylesFolder() followed by the action's visible text, read when the
        // action fires. The caption must therefore match a file name in that folder.
        on(name, [this, act] { loadStyleFromFile(stylesFolder() + act->text()); });
    }

    on("actInsertItem", [this] { actInsertItemExecute(); });
    on("actDeleteItem", [this] { actDeleteItemExecute(); });
    on("actRenameItem", [this] { startRenaming(); });
    // Member-function pointers let one loop wire all four move actions. The bool each move returns
    // is ignored here.
    const std::pair<const char*, bool (TTreeCommands::*)()> moves[] = {
        {"actMoveUp", &TTreeCommands::moveUp},
        {"actMoveDown", &TTreeCommands::moveDown},
        {"actMoveLeft", &TTreeCommands::moveLeft},
        {"actMoveRight", &TTreeCommands::moveRight}};
    for (const auto& [name, move] : moves) {
        // move = move copies the structured binding into the lambda. A structured binding cannot
        // be captured directly before C++20.
        on(name, [this, move = move] {
            if (!isDocumentOpened())
                return;
            (FSession->commands().*move)();
        });
    }

    on("actLanguages", [this] {
        if (showLanguages && isDocumentOpened())
            showLanguages();
    });
    on("actModeTranslator", [this] { actModeTranslatorExecute(); });
    on("actMarkTranslationCurrent", [this] { actMarkTranslationCurrentExecute(); });
    on("actExportTranslation", [this] { actExportTranslationExecute(); });
    on("actImportTranslation", [this] { actImportTranslationExecute(); });
    on("actCheckProject", [this] { actCheckProjectExecute(); });
    on("actVideoTutorial", [this] {
        // A missing openUrl service and a failed open both produce the same message. The homepage
        // action below ignores a failure.
        if (!FServices.openUrl || !FServices.openUrl(QUrl(productVideoTutorial())))
            showMessage(QStringLiteral("Can not open URL: ") + productVideoTutorial());
    });
    on("actVisitHomepage", [this] {
        if (FServices.openUrl)
            FServices.openUrl(QUrl(productHomePage()));
    });
    on("actAbout", [this] {
        // A new about window is built on the stack for each trigger and is handed the openUrl
        // service.
        TFormAppAbout about(this, FServices.openUrl);
        dialogs().execDialog(about);
    });
    on("actDebugShowIndexes", [this] {
        // This is a debug action and shows the indexes only while a document is open.
        if (isDocumentOpened())
            showTreeIndexes(FSession->tree());
    });
}
