/*
 * Implements ContentSession. Opening makes a working copy through ProjectFile and reads it into
 * the content tree; closing unloads the tree and editors before the file. Editors not handed in
 * are replaced by in-memory ones, so TEngineValues always works on four editors. Every selection
 * change runs through treeSelectionChanged, which hands the item id to the editing state, recounts
 * when pending edits were written, and announces the item only when it changed or was reloaded.
 * Switching the translation language re-reads the translation marks, recounts and reloads the
 * current item.
 */
#include "content/content_session.h"

#include "content/clear_tag_objects.h"
#include "content/engine_tree.h"
#include "content/project_languages.h"
#include "content/translation_status.h"
#include "settings/message_sink.h"

namespace {

template <class Editor> Editor* orMemory(Editor* given, Editor& memory) {
    return given ? given : &memory;
}

} // namespace

// The member order matters here: FMemoryEditors is built before FEditors takes its addresses, and
// FTree before FValues and FStatistics, which are given it.
ContentSession::ContentSession(MessageSink* messages, const ContentEditors& editors)
    : FFile(messages),
      FEditors{
          orMemory(editors.sourceTitle, static_cast<OneLineEditor&>(FMemoryEditors.sourceTitle)),
          orMemory(editors.sourceValue, static_cast<MultiLineEditor&>(FMemoryEditors.sourceValue)),
          orMemory(editors.translateTitle, static_cast<OneLineEditor&>(FMemoryEditors.translateTitle)),
          orMemory(editors.translateValue, static_cast<MultiLineEditor&>(FMemoryEditors.translateValue))},
      FValues(std::make_unique<TEngineValues>(*this, *FEditors.sourceTitle, *FEditors.sourceValue,
                                              *FEditors.translateTitle, *FEditors.translateValue, FTree)),
      FStatistics(FTree), FCommands(*this) {
    // The translation editors stay disabled until a known translation language is set.
    enableTranslationEditors(false);
}

ContentSession::~ContentSession() {
    // Closing here, while the content layer still exists, removes the working copy.
    if (isDocumentOpened())
        closeDocument();
}

void ContentSession::enableTranslationEditors(bool value) {
    FEditors.translateTitle->setEnabled(value);
    FEditors.translateValue->setEnabled(value);
}

// Another open project is closed only after the working copy was made, so a failed copy leaves it
// open. FDocumentOpened stays false while the tree is read, so editor changes made then are not
// taken for edits.
bool ContentSession::openDocument(const QString& fileName) {
    if (!FFile.checkOpenable(fileName))
        return false;
    if (FFile.isOpenFile(fileName))
        closeDocument();
    const std::optional<TFileOpenHelper> copy = FFile.makeWorkingCopy(fileName);
    if (!copy)
        return false;
    if (FDocumentOpened)
        closeDocument();

    try {
        FFile.openWorkingCopy(*copy);
        FValues->setDatabaseOpenedAndActive(true);
        TEngineTree(FTree).readFromDB(database().content());
    } catch (const DatabaseError& error) {
        unloadContent();
        FFile.abandonOpen(fileName, error);
        return false;
    }
    FDocumentOpened = true;
    FValues->updateNodesIcons();
    emit treeChanged();
    emit languagesChanged();
    updateStatistics();
    selectFirstItem();
    // Cleared after the first item is selected, so an open always ends unmodified.
    setProjectModified(false);
    emit documentChanged();
    return true;
}

bool ContentSession::saveDocument() {
    if (!FDocumentOpened)
        return false;
    // The current item's pending edits go first (this also recounts); if the file save then fails,
    // the project stays modified.
    if (FValues->CurrentIDDB() >= 0)
        saveCurrentItem(true, true);
    if (!FFile.saveDocument())
        return false;
    setProjectModified(false);
    return true;
}

void ContentSession::closeDocument() {
    // Cleared first, so emptying the editors in unloadContent is not taken for an edit; the
    // content is unloaded before the file is closed.
    FDocumentOpened = false;
    unloadContent();
    FFile.closeDocument();
    setProjectModified(false);
    emit documentChanged();
    emit statisticsChanged();
    announceCurrentItem(false);
    emit treeChanged();
    emit languagesChanged();
}

void ContentSession::setProjectModified(bool value) {
    // Only a real change is announced, so setting the same value twice emits once.
    if (FModified == value)
        return;
    FModified = value;
    emit modifiedChanged(value);
}

void ContentSession::selectFirstItem() {
    if (FTree.rootCount() > 0)
        selectItem(FTree.rootItem(0));
}

void ContentSession::selectItem(TreeItem* item) {
    FTree.select(item);
    treeSelectionChanged();
}

void ContentSession::treeSelectionChanged() {
    TreeItem* selected = FTree.selected();
    if (!isDocumentOpened() || !selected)
        return;
    FValues->setLanguages(idLanguageSource(), FidLanguageTranslate);
    // Leaving an item writes its pending edits, which may change the counts.
    const bool loads = selected->tag() != FValues->CurrentIDDB() || FValues->NeedReload();
    // The modified flags are read before setCurrentIDDB, which writes pending edits. Selecting the
    // loaded item again without a reload gives loads false, so there is no recount and
    // announceCurrentItem emits only if the item or id differ from the last announced.
    const bool pendingEdits = loads && (FValues->isModifedSource() || FValues->isModifedTranslate());
    FValues->setCurrentIDDB(selected->tag());
    if (pendingEdits)
        updateStatistics();
    announceCurrentItem(loads);
}

void ContentSession::announceCurrentItem(bool reloaded) {
    TreeItem* item = FValues->edNode();
    const int id = FValues->CurrentIDDB();
    // A reload always emits; otherwise the same item with the same id emits nothing.
    if (!reloaded && item == FAnnouncedItem && id == FAnnouncedId)
        return;
    FAnnouncedItem = item;
    FAnnouncedId = id;
    emit currentItemChanged();
}

void ContentSession::treeEdited() {
    emit treeChanged();
    announceCurrentItem(false);
}

void ContentSession::saveCurrentItem(bool source, bool translation) {
    if (!isDocumentOpened())
        return;
    if (source)
        FValues->saveSource();
    // A translation is written only under a chosen language (id above 0).
    if (translation && FidLanguageTranslate > 0)
        FValues->saveTranslation();
    updateStatistics();
}

void ContentSession::reloadCurrentItem() {
    // Forcing a reload makes treeSelectionChanged treat the same item as loaded again, so
    // currentItemChanged is emitted.
    FValues->setNeedReload(true);
    treeSelectionChanged();
}

void ContentSession::setIdLanguageTranslate(int value) {
    if (value == FidLanguageTranslate)
        return;
    switchTranslationLanguage(value);
    emit languagesChanged();
}

void ContentSession::switchTranslationLanguage(int value) {
    FidLanguageTranslate = value;
    FValues->setLanguages(idLanguageSource(), value);
    // Editors are enabled only for a language the library knows, so a positive but unknown id
    // leaves them disabled.
    enableTranslationEditors(TLanguageLibrary::isKnownLanguage(value));
    // Without an open document, only the id and the editing state change.
    if (isDocumentOpened()) {
        updateTranslationImages();
        updateStatistics();
        reloadCurrentItem();
    }
}

void ContentSession::updateTranslationImages() {
    if (!isDocumentOpened())
        return;
    const bool wasKnown = database().translationBasis().isAvailable();
    // The damage message appears only when the basis was available before, reading now fails and a
    // message sink exists; the icons and treeChanged follow either way.
    if (!readTranslationStatus(database(), FTree, FidLanguageTranslate) && wasKnown && messages())
        messages()->showMessage(ProjectFile::translationBasisDamaged(QStringLiteral("it can not be read")));
    FValues->updateNodesIcons();
    emit treeChanged();
}

void ContentSession::updateStatistics() {
    FStatistics.updateStatistics(idLanguageSource(), FidLanguageTranslate);
    emit statisticsChanged();
}

std::vector<TLanguageItem> ContentSession::projectLanguages() {
    if (!isDocumentOpened())
        return {};
    return readLanguages(database().languages());
}

QString ContentSession::addProjectLanguageRefusal(int idLanguage) {
    if (!isDocumentOpened())
        return QStringLiteral("No project is open.");
    // Checks run in order (open project, known id, not the source, not yet listed); the first that
    // fails gives the message, for example "Unknown language: 9999".
    if (!TLanguageLibrary::isKnownLanguage(idLanguage))
        return QStringLiteral("Unknown language: ") + QString::number(idLanguage);
    const QString title = TLanguageItem(TLanguageLibrary().findLanguage(idLanguage)).getFullTitle();
    if (idLanguage == idLanguageSource())
        return title + QStringLiteral(" is the source language of this project.");
    for (const TLanguageItem& language : projectLanguages())
        if (language.idLanguage() == idLanguage)
            return title + QStringLiteral(" is already a language of this project.");
    return {};
}

bool ContentSession::addProjectLanguage(int idLanguage) {
    if (!addProjectLanguageRefusal(idLanguage).isEmpty())
        return false;
    // Inserted only after addProjectLanguageRefusal returned an empty string.
    database().languages().insert(idLanguage);
    setProjectModified(true);
    emit languagesChanged();
    return true;
}

bool ContentSession::deleteProjectLanguage(int idLanguage) {
    if (!isDocumentOpened())
        return false;
    // A deleted language takes no more edits: when it is the translation language, that ends.
    if (idLanguage == FidLanguageTranslate)
        switchTranslationLanguage(0);
    database().languages().remove(idLanguage);
    setProjectModified(true);
    emit languagesChanged();
    return true;
}

void ContentSession::unloadContent() {
    // The translation language belongs to the window and starts again from none.
    FidLanguageTranslate = 0;
    // The editing state is made inactive before the editors are emptied. TClearTagObjects frees
    // each item's data before the tree is cleared, and the forgotten histories keep edits of the
    // closed project from being undone in the next one.
    FValues->setDatabaseOpenedAndActive(false);
    FEditors.sourceTitle->setEnabled(false);
    FEditors.sourceValue->setEnabled(false);
    enableTranslationEditors(false);
    TClearTagObjects(FTree).ScanRootLevel();
    FTree.clear();
    FEditors.sourceTitle->setText(QString());
    FEditors.sourceValue->setText(QString());
    FEditors.translateTitle->setText(QString());
    FEditors.translateValue->setText(QString());
    for (TextEditorField* editor : {static_cast<TextEditorField*>(FEditors.sourceTitle),
                                    static_cast<TextEditorField*>(FEditors.sourceValue),
                                    static_cast<TextEditorField*>(FEditors.translateTitle),
                                    static_cast<TextEditorField*>(FEditors.translateValue)})
        editor->forgetHistories();
    FValues->ResetOnClose();
    // Counted with no source and no translation language, so the status line shows empty counts
    // after a close.
    FStatistics.updateStatistics(0, 0);
}

TTreeItemData* ContentSession::currentItemData() const {
    TreeItem* node = FValues->edNode();
    // An item counts only with an id above 0; otherwise this is null.
    return node && FValues->CurrentIDDB() > 0 ? node->data() : nullptr;
}

TranslationState ContentSession::currentTranslationState() const {
    const TTreeItemData* data = currentItemData();
    return data && isActiveTranslationLanguage() ? data->translationState() : TranslationState::Untranslated;
}

std::optional<ContentSession::SourceChange> ContentSession::currentSourceChange() {
    const TTreeItemData* data = currentItemData();
    // Only an outdated current item gives a change. When no basis is recorded for it, recorded
    // stays false and the old title and value stay empty.
    if (!data || currentTranslationState() != TranslationState::Outdated)
        return std::nullopt;
    SourceChange change;
    change.newTitle = data->title();
    change.newValue = data->Value();
    if (const auto basis = database().translationBasis().find(FidLanguageTranslate, data->id())) {
        change.recorded = true;
        change.oldTitle = basis->sourceTitle;
        change.oldValue = basis->sourceValue;
    }
    return change;
}

bool ContentSession::markCurrentTranslationCurrent() {
    if (!isDocumentOpened() || !isActiveTranslationLanguage())
        return false;
    // Saved first, so the basis recorded is the stored source including any pending edits.
    saveCurrentItem(true, true);
    TTreeItemData* data = currentItemData();
    if (!data || !data->translated() || !markTranslationCurrent(database(), *data, FidLanguageTranslate))
        return false;
    setProjectModified(true);
    FValues->updateNodesIcons();
    updateStatistics();
    return true;
}
