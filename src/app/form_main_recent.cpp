// The main window's memory of work: a project named on the command line, File > Recent
// Projects, and each recent project's selected topic, translation language and translator mode
// taken up again when it is opened.

#include "app/form_main.h"

#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/recent_projects.h"
#include "content/project_languages.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

// The name is made absolute, so the path the session and the recent list get does not depend on
// the working directory.
void TFormMain::openStartFile(const QString& fileName) {
    FStartFileGiven = true;
    runCommand([this, fileName] { openDocument(QFileInfo(fileName).absoluteFilePath()); });
}

// Rebuilt from entries(), which also drops files that no longer exist.
void TFormMain::fillRecentMenu() {
    menuRecent->clear();
    const QList<RememberedProject> projects = FRecentProjects->entries();
    for (int i = 0; i < projects.size(); ++i) {
        const QFileInfo file(projects[i].path);
        // The number is the access key; the folder tells apart projects of the same name.
        const QString text = QStringLiteral("&%1 %2  (%3)")
                                 .arg(i + 1 == 10 ? 0 : i + 1)
                                 .arg(file.fileName().replace(QLatin1Char('&'), QStringLiteral("&&")),
                                      QDir::toNativeSeparators(file.absolutePath())
                                          .replace(QLatin1Char('&'), QStringLiteral("&&")));
        const QString path = projects[i].path;
        menuRecent->addAction(text, this, [this, path] { runCommand([this, path] { openDocument(path); }); });
    }
    if (projects.isEmpty())
        menuRecent->addAction(QStringLiteral("(none)"))->setEnabled(false);
}

// Starts from the remembered state, or from the defaults for a project never listed.
void TFormMain::takeUpRememberedWork(const QString& fileName) {
    RememberedProject memory{fileName};
    if (const std::optional<RememberedProject> found = FRecentProjects->find(fileName))
        memory = *found;
    memory.path = fileName;
    for (TreeItem* item : FSession->tree().allItems())
        if (memory.topic != 0 && item->tag() == memory.topic) {
            contentTree->setCurrentIndex(FTreeModel->indexOf(item));
            break;
        }
    bool languageThere = false;
    for (const TLanguageItem& language : FSession->projectLanguages())
        languageThere = languageThere || language.idLanguage() == memory.translationLanguage;
    // The language is applied only if the project still has it.
    if (languageThere)
        setIdLanguageTranslate(memory.translationLanguage);
    // Translator mode is only switched on here, never off.
    if (memory.translatorMode && !isTranslatorMode())
        action(QStringLiteral("actModeTranslator"))->trigger();
    // Puts the project first in the list, which also adds one opened for the first time.
    FRecentProjects->remember(memory);
}

// closeDocument calls this before the session closes, while the tree and its selection still
// exist.
void TFormMain::rememberProjectWork() {
    if (!isDocumentOpened())
        return;
    const TreeItem* selected = FSession->tree().selected();
    FRecentProjects->remember({FSession->fileHelper().sourceFilename(), selected ? selected->tag() : 0,
                               idLanguageTranslate(), isTranslatorMode()});
}
