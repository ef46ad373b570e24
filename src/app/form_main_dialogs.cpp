// The main window's commands that run a dialog of their own: new project, export, the project
// languages with the choice of the translation language, the image manager and the project check.

#include "app/form_main.h"

#include "app/dialogs/check_report_dialog.h"
#include "app/dialogs/form_export.h"
#include "app/dialogs/form_img_manager.h"
#include "app/dialogs/form_languages.h"
#include "app/dialogs/form_new_document.h"
#include "app/editor/auto_format_helper.h"
#include "check/check_report_text.h"
#include "content/translation_gaps.h"
#include "export/export_choices.h"
#include "project/project_rows.h"
#include "settings/app_paths.h"
#include "settings/engine_options.h"

#include <QAction>
#include <QFileInfo>

bool TFormMain::runNewDocumentDialog(TDocumentProperties& properties) {
    TFormNewDocument dialog(dialogs(), this);
    // The default folder comes from the folder-docs option, falling back to
    // getDocumentsFolder(false). The caller's properties prefill the dialog and are overwritten
    // only on Accept.
    dialog.formDefaultFolder(FOptions->readString(QStringLiteral("folder-docs"), getDocumentsFolder(false)));
    dialog.setDocumentProperties(properties);
    if (dialogs().execDialog(dialog) != QDialog::Accepted)
        return false;
    properties = dialog.DocumentProperties();
    return true;
}

bool TFormMain::runExportDialog(TExportData& data, const QString& projectFilename) {
    TFormExport dialog(dialogs(), this);
    dialog.setupForm(QFileInfo(projectFilename).fileName());
    // Without an open document the dialog gets only the file name. With one, it also gets the
    // stored export choices and one line per translation gap.
    if (isDocumentOpened()) {
        // A translation typed but not yet stored counts.
        saveCurrentItem(true, true);
        dialog.setChoices(readExportChoices(FSession->projectOptions()));
        QStringList gaps;
        for (const TranslationGap& gap : translationGaps(FSession->tree(), FSession->database()))
            gaps << gap.text();
        dialog.setTranslationGaps(gaps);
    }
    if (dialogs().execDialog(dialog) != QDialog::Accepted)
        return false;
    data = dialog.ExportData();
    // The next export of this project starts from these choices.
    if (isDocumentOpened() && storeExportChoices(FSession->projectOptions(), dialog.choices()))
        FSession->setProjectModified(true);
    return true;
}

void TFormMain::actLanguagesExecute() {
    if (!isDocumentOpened())
        return;
    // chosen stays 0 when the window is cancelled or no language is selected, leaving the
    // translation language unchanged. The window's scope ends before any language or mode change.
    int chosen = 0;
    {
        TFormLanguages window(*FSession, dialogs(), this);
        window.readLanguages();
        if (dialogs().execDialog(window) == QDialog::Accepted)
            if (const TLanguageItem* selected = window.getSelectedLanguage())
                chosen = selected->idLanguage();
    }
    // A language deleted in the window has ended the translation language already.
    if (chosen > 0)
        setIdLanguageTranslate(chosen);
    // Triggering the action runs the mode switch, and that switch reloads the item itself. Only
    // the other case needs the explicit reload.
    if (isActiveTranslationLanguage() && !isTranslatorMode())
        action(QStringLiteral("actModeTranslator"))->trigger();
    else
        reloadCurrentItem();
}

void TFormMain::actInsertImageExecute() {
    if (!isDocumentOpened())
        return;
    // id stays -1 unless the manager is accepted, and only a positive id inserts markup.
    int id = -1;
    QString altText;
    {
        TFormImgManager manager(dialogs(), this);
        manager.setupForm(FSession->database(),
                          QFileInfo(FSession->fileHelper().sourceFilename()).absolutePath());
        // Any project change the manager reports marks the project modified, whether or not the
        // dialog is later accepted.
        manager.onProjectChanged = [this] { FSession->setProjectModified(true); };
        if (dialogs().execDialog(manager) != QDialog::Accepted)
            return;
        id = manager.SelectedImageID();
        altText = manager.formImageAltText();
    }
    if (id > 0)
        runEditCommand([&](TAutoFormatHelper& helper) {
            helper.InsertAtStart(QStringLiteral("![") + altText + QStringLiteral("]({img-id:") +
                                     QString::number(id) + QStringLiteral("})"),
                                 true);
        });
}

void TFormMain::actCheckProjectExecute() {
    if (!isDocumentOpened())
        return;
    // The check reads rows from the database, so the editors' texts are stored first.
    saveCurrentItem(true, true);
    const ProjectRows rows = readProjectRows(FSession->database().connection());
    const CheckReport report =
        checkProject(rows, QFileInfo(FSession->fileHelper().sourceFilename()).absolutePath());
    CheckReportDialog dialog(report, checkTopicTitles(rows), this);
    // Activating a topic in the report selects that item in the main tree while the report is
    // open.
    dialog.onTopicActivated = [this](int id) { selectItemById(id); };
    dialogs().execDialog(dialog);
}
