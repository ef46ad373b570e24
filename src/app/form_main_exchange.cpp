// The main window's exchange with translators' tools: "Export for translation..." writes the
// translation language's units as XLIFF or PO (by the chosen file's extension), "Import
// translation..." shows what a file would change and takes it in when the user agrees.

#include "app/form_main.h"

#include "exchange/project_content.h"
#include "exchange/translation_export.h"
#include "exchange/translation_import.h"
#include "languages/language_library.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void TFormMain::actExportTranslationExecute() {
    if (!isDocumentOpened())
        return;
    // Without an active translation language, the languages window is offered first. If there is
    // still none afterwards, the export stops.
    if (!isActiveTranslationLanguage())
        actLanguagesExecute();
    if (!isActiveTranslationLanguage())
        return;
    FSession->saveCurrentItem(true, true);
    const QFileInfo project(FSession->fileHelper().sourceFilename());
    // For example, a project file /docs/guide.db with language code de suggests
    // /docs/guide-de.xlf.
    const QString suggested = project.absolutePath() + QLatin1Char('/') + project.completeBaseName() +
                              QLatin1Char('-') + TLanguageLibrary::codeOf(idLanguageTranslate()) +
                              QStringLiteral(".xlf");
    const QString fileName = dialogs().saveFileName(
        this, QStringLiteral("Export for translation"), suggested,
        QStringLiteral("XLIFF 1.2 (*.xlf *.xliff);;Gettext PO (*.po)"), QStringLiteral("xlf"));
    if (fileName.isEmpty())
        return;
    ExportOptions options;
    options.idLanguage = idLanguageTranslate();
    // Only a name ending in .po, in any case, gives PO. Every other name, including .xliff or one
    // with no extension, gives XLIFF.
    options.format = fileName.endsWith(QLatin1String(".po"), Qt::CaseInsensitive) ? ExchangeFormat::Po
                                                                                  : ExchangeFormat::Xliff;
    const ExportResult result = exportTranslation(*FSession, options);
    if (!result.error.isEmpty()) {
        showMessage(result.error);
        return;
    }
    QSaveFile file(fileName);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(result.content) != result.content.size() ||
        !file.commit()) {
        showMessage(QStringLiteral("Can not write file: %1 (%2)").arg(fileName, file.errorString()));
        return;
    }
    showMessage(QStringLiteral("%1 units of %2 items written to %3")
                    .arg(result.units)
                    .arg(result.items)
                    .arg(fileName));
}

void TFormMain::actImportTranslationExecute() {
    if (!isDocumentOpened())
        return;
    const QString fileName =
        dialogs().openFileName(this, QStringLiteral("Import translation"),
                               QFileInfo(FSession->fileHelper().sourceFilename()).absolutePath(),
                               QStringLiteral("Translation files (*.xlf *.xliff *.po);;All files (*)"));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(QStringLiteral("Can not read file: %1 (%2)").arg(fileName, file.errorString()));
        return;
    }
    const QByteArray content = file.readAll();
    // The file is read before the current item is stored, so a read failure changes nothing in the
    // project.
    FSession->saveCurrentItem(true, true);
    // The call with true yields the report shown to the user. The same content is imported by the
    // call with false only after a Yes.
    const ImportReport preview = importTranslation(*FSession, content, true);
    if (!preview.fileError.isEmpty()) {
        showMessage(preview.summary(true).join(QLatin1Char('\n')));
        return;
    }
    const QString question =
        preview.summary(true).join(QLatin1Char('\n')) + QStringLiteral("\n\nImport the translation?");
    if (dialogs().ask(this, question, false) != DialogAnswer::Yes)
        return;
    const ImportReport report = importTranslation(*FSession, content, false);
    // The reload makes the editors show the texts the import may have replaced.
    reloadCurrentItem();
    showMessage(report.summary(false).join(QLatin1Char('\n')));
}
