// The main window's reactions to its editors and its tree: change tracking, saving when an
// editor is left, the selection rule and drag and drop.

#include "app/form_main.h"

#include "app/command_table.h"
#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/editor/auto_format_helper.h"
#include "app/editor/editor_adapters.h"
#include "app/views/form_html_viewer.h"
#include "project/database_error.h"

#include "app/app_resources.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

void TFormMain::runCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const DatabaseError& error) {
        showMessage(error.message());
    } catch (const std::exception& error) {
        showMessage(QString::fromStdString(error.what()));
    } catch (...) {
        showMessage(QStringLiteral("Unexpected error."));
    }
}

void TFormMain::connectEditors() {
    for (QWidget* editor :
         std::initializer_list<QWidget*>{edTitle, edValue, edTitleTranslate, edValueTranslate})
        editor->installEventFilter(this);
    connect(edTitle, &QLineEdit::textChanged, this, [this] { editorTextChanged(edTitle); });
    connect(edTitleTranslate, &QLineEdit::textChanged, this, [this] { editorTextChanged(edTitleTranslate); });
    connect(edValue, &QPlainTextEdit::textChanged, this, [this] { editorTextChanged(edValue); });
    connect(edValueTranslate, &QPlainTextEdit::textChanged, this,
            [this] { editorTextChanged(edValueTranslate); });
    connect(edTitle, &QLineEdit::returnPressed, this,
            [this] { runCommand([this] { saveCurrentItem(true, false); }); });
    connect(edTitleTranslate, &QLineEdit::returnPressed, this,
            [this] { runCommand([this] { saveCurrentItem(false, true); }); });
}

void TFormMain::connectTree() {
    QVector<QIcon> icons;
    for (int i = 0; i < treeIconNames().size(); ++i)
        icons << treeIcon(i);
    FTreeModel = new ContentTreeModel(FSession->tree(), icons);
    contentTree->setModel(FTreeModel);
    connect(contentTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { contentTreeSelectionChanged(); });
    // The view follows the tree's selection; that change comes back as the view's own and finds
    // the item selected already.
    connect(FTreeModel, &ContentTreeModel::treeSelected, contentTree, &QAbstractItemView::setCurrentIndex);
    connect(FTreeModel, &ContentTreeModel::expandedChanged, this,
            [this](const QModelIndex& index, bool expanded) {
                if (contentTree->isExpanded(index) != expanded)
                    contentTree->setExpanded(index, expanded);
            });
    // The view's expansion goes back to the items, so that a later change of an item (a new
    // translated mark) does not fold its branch again.
    connect(contentTree, &QTreeView::expanded, this, [](const QModelIndex& index) {
        if (TreeItem* item = ContentTreeModel::itemOf(index))
            item->setExpanded(true);
    });
    connect(contentTree, &QTreeView::collapsed, this, [](const QModelIndex& index) {
        if (TreeItem* item = ContentTreeModel::itemOf(index))
            item->setExpanded(false);
    });
    connect(FTreeModel, &ContentTreeModel::paintingSuspended, this,
            [this](bool suspended) { contentTree->setUpdatesEnabled(!suspended); });
    connect(FTreeModel, &QAbstractItemModel::modelReset, this, [this] { contentTree->expandAll(); });
    FTreeModel->drop = [this](TreeItem* source, TreeItem* parent, int row) {
        runCommand([this, source, parent, row] { FSession->commands().dropItem(source, parent, row); });
    };
}

void TFormMain::contentTreeSelectionChanged() {
    TreeItem* item = ContentTreeModel::itemOf(contentTree->currentIndex());
    if (!item || !isDocumentOpened() || item == FSession->tree().selected())
        return;
    runCommand([this, item] { FSession->selectItem(item); });
}

void TFormMain::editorTextChanged(QWidget* editor) {
    if (!isDocumentOpened() || FSession->values().isLoading())
        return;
    TEngineValues& values = FSession->values();
    bool changed = false;
    if (editor == edTitle)
        changed = values.isModifedSourceTitle();
    else if (editor == edValue)
        changed = values.isModifedSourceValue();
    else if (editor == edTitleTranslate)
        changed = values.isModifedTranslateTitle();
    else
        changed = values.isModifedTranslateValue();
    if (changed)
        FSession->setProjectModified(true);
    if (editor == activeEditor() || editor == activeTitle())
        schedulePreview();
}

void TFormMain::editorFocusLeft(QWidget* editor) {
    if (!isDocumentOpened() || FSession->values().isLoading())
        return;
    const bool translation = editor == edTitleTranslate || editor == edValueTranslate;
    runCommand([this, translation] { saveCurrentItem(!translation, translation); });
}

bool TFormMain::undoTitleEarlierVisit(QObject* watched) {
    LineEditAdapter* adapter = watched == edTitle            ? FTitleAdapter.get()
                               : watched == edTitleTranslate ? FTitleTranslateAdapter.get()
                                                             : nullptr;
    return adapter && !static_cast<QLineEdit*>(watched)->isUndoAvailable() && adapter->undoEarlierVisit();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PanelCenter && event->type() == QEvent::Resize)
        updateLayout();
    const bool isEditor = watched == edTitle || watched == edValue || watched == edTitleTranslate ||
                          watched == edValueTranslate;
    if (isEditor) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == edValue || watched == edValueTranslate)
                memoAutoFormat->setMemo(static_cast<QPlainTextEdit*>(watched));
            // The preview shows the text of the language being edited.
            if (FPreviewEditor && activeEditor() != FPreviewEditor)
                schedulePreview();
            break;
        case QEvent::FocusOut:
            editorFocusLeft(static_cast<QWidget*>(watched));
            break;
        case QEvent::KeyPress: {
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) && undoTitleEarlierVisit(watched))
                return true;
            // Tab is a character in the texts; Ctrl+Tab and Ctrl+Shift+Tab leave them along the
            // focus chain, so the keyboard reaches every editor.
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && (key->modifiers() & Qt::ControlModifier) &&
                (watched == edValue || watched == edValueTranslate)) {
                focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
            break;
        }
        case QEvent::ShortcutOverride: {
            // Moving items up and down works wherever the focus is, so the editors must not
            // claim these keys; Ctrl+Left/Right and Shift+Insert stay with the editors.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::ControlModifier &&
                (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                event->ignore();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    const bool translationEditor = watched == edTitleTranslate || watched == edValueTranslate;
    const bool translationHeader = watched == LayoutHeaderRight || watched->parent() == LayoutHeaderRight;
    if (event->type() == QEvent::MouseButtonRelease &&
        (translationHeader || (translationEditor && isDocumentOpened() && !isActiveTranslationLanguage()))) {
        if (showLanguages && isDocumentOpened())
            runCommand(showLanguages);
        // Taken here, so a click on a header label does not reach the header and open it twice.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
