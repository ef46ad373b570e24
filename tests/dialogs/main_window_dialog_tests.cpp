/*
 * Drives the main window through the commands that open dialogs: new document, export, languages,
 * image manager, and translation export and import. MainWindowTest supplies window(), trigger,
 * select, focus, item, caption, a temporary folder and the scripted dialog service. Each test
 * installs an onDialog script that recognizes the dialog by dynamic_cast, operates it, and returns
 * its result. The test then checks files on disk, window state, and the messages, questions and
 * opened URLs that were recorded. Export completion is reported through exportFinished, so export
 * tests wait up to twenty seconds for that signal before checking output.
 */
#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/dialogs/export_summary_dialog.h"
#include "app/dialogs/form_export.h"
#include "app/dialogs/form_img_manager.h"
#include "app/dialogs/form_lang_library.h"
#include "app/dialogs/form_languages.h"
#include "app/dialogs/form_new_document.h"
#include "app/dialogs/style_picker.h"
#include "app/main_window_fixture.h"
#include "content/content_tree.h"
#include "content/tree_item_data.h"
#include "export/export_styles.h"
#include "settings/app_paths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <optional>

namespace {

// Selects each row carrying the id, so the last match wins; if none matches, the current selection
// is left as it was.
void selectEntry(QListWidget& list, int idLanguage) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(Qt::UserRole).toInt() == idLanguage)
            list.setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Returns an empty string when the file cannot be opened, so a later contains check fails instead
// of the test stopping.
QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class MainWindowDialogTest : public MainWindowTest {
protected:
    // Scripts the languages window: optionally adds the language through the picker, then
    // chooses it (or closes the window when choose is false).
    void scriptLanguages(int idLanguage, bool add, bool choose = true) {
        // The languages window opens the picker from within its own run when add clicks
        // btnNewLanguage, so the same script sees both dialogs. The picker is tested first with a
        // pointer cast, because the reference cast below throws for any other type.
        dialogs.onDialog = [this, idLanguage, add, choose](QDialog& dialog) {
            if (auto* picker = dynamic_cast<TFormLangLibrary*>(&dialog)) {
                selectEntry(*picker->treeLanguages, idLanguage);
                // The int cast gives both return statements the same type, which the lambda's
                // deduced return type requires.
                return int(QDialog::Accepted);
            }
            auto& languages = dynamic_cast<TFormLanguages&>(dialog);
            if (add)
                QTest::mouseClick(languages.btnNewLanguage, Qt::LeftButton);
            selectEntry(*languages.treeLanguages, idLanguage);
            QTest::mouseClick(choose ? languages.btnChooseLanguage : languages.btnClose, Qt::LeftButton);
            // Accepted after Choose, Rejected after Close; the main window acts on this value.
            return languages.result();
        };
    }

    // The current translations the status bar counts, -1 when it shows none.
    int currentTranslations() const {
        // For a status text such as "3 of 10 current" this yields 3; with no match it yields -1.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("(\\d+) of \\d+ current")).match(FWindow->lblStats->text());
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // The dialogs run through the service, leaving out the welcome window of the first start.
    QStringList dialogsRun() const {
        // Works on a copy so the recorded list itself is left intact.
        QStringList names = dialogs.dialogs;
        names.removeAll(QStringLiteral("TFormWelcome"));
        return names;
    }

    // Focus comes first so the simulated keys go to this editor.
    void typeInto(QWidget* editor, const QString& text) {
        focus(editor);
        QTest::keyClicks(editor, text);
    }

    // Writes an 8 by 6 blue PNG into the temporary folder and returns its path. EXPECT is used
    // because ASSERT cannot appear in a function that returns a value.
    QString picture(const QString& name) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
};

// Index 16 is German, so the new project's source header reads German, and a new project starts
// with one group, Group-1. The second New reuses the same file name and gets the exists message;
// the cancelled third run adds no message and leaves the open project alone.
TEST_F(MainWindowDialogTest, newCommand_createsAndOpensTheProjectDescribedInTheDialog) {
    window();
    QDir(folder.path()).mkpath(QStringLiteral("docs"));
    const QString file = folder.filePath(QStringLiteral("docs/manual.lwdoc"));
    QStringList startFolders;
    bool cancel = false;
    // Captured by reference so setting cancel later changes how the next run behaves.
    dialogs.onDialog = [&](QDialog& dialog) {
        auto& form = dynamic_cast<TFormNewDocument&>(dialog);
        startFolders << form.defaultFolder();
        if (cancel)
            return int(QDialog::Rejected);
        form.edTitle->setText(QStringLiteral(" Manual "));
        form.edDescription->setText(QStringLiteral("All about it"));
        form.edDefLanguage->setCurrentIndex(16);
        form.edFilename->setText(file);
        QTest::mouseClick(form.btnOk, Qt::LeftButton);
        return form.result();
    };
    trigger("actNew");
    ASSERT_TRUE(window().isDocumentOpened());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(window().lblHeaderSource->text(), QStringLiteral("German"));
    EXPECT_EQ(window().edTitle->text(), QStringLiteral("Group-1"));
    EXPECT_EQ(startFolders.first(), getDocumentsFolder(false));

    // The next New starts in the folder of the file just made; the same name is refused.
    trigger("actNew");
    // The folder is remembered with a trailing slash.
    EXPECT_EQ(startFolders.last(), folder.filePath(QStringLiteral("docs")) + QLatin1Char('/'));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("File exists! Please choose new filename.")});
    cancel = true;
    trigger("actNew");
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(window().isDocumentOpened());
}

// A plain file named not-a-folder makes any path beneath it impossible to create. In round one the
// first Return, with only a title, lists the three missing fields and keeps the form open; the
// second Return fails at file creation. The main window then opens the dialog again with the
// earlier typing, and round two rejects it.
TEST_F(MainWindowDialogTest, newCommand_listsWhatIsMissingAndKeepsTheTypingWhenCreationFails) {
    window();
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = blocker.fileName() + QStringLiteral("/manual.lwdoc");
    int rounds = 0;
    QStringList shownAgain;
    dialogs.onDialog = [&](QDialog& dialog) {
        auto& form = dynamic_cast<TFormNewDocument&>(dialog);
        form.show();
        if (++rounds == 1) {
            form.edTitle->setFocus();
            QTest::keyClicks(form.edTitle, QStringLiteral("Manual"));
            QTest::keyClick(&form, Qt::Key_Return);
            EXPECT_TRUE(form.isVisible());
            form.edDefLanguage->setCurrentIndex(16);
            form.edDescription->setFocus();
            QTest::keyClicks(form.edDescription, QStringLiteral("All about it"));
            form.edFilename->setText(unwritable);
            QTest::keyClick(&form, Qt::Key_Return);
        } else {
            shownAgain << form.edTitle->text() << form.edDescription->text()
                       << form.edDefLanguage->currentText() << form.edFilename->text();
            form.reject();
        }
        return form.result();
    };
    trigger("actNew");
    EXPECT_EQ(rounds, 2);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("Empty description.\nNo default language.\nEmpty filename."));
    EXPECT_TRUE(dialogs.messages[1].startsWith(QStringLiteral("Can not create file: ") + unwritable))
        << dialogs.messages[1].toStdString();
    EXPECT_EQ(shownAgain, (QStringList{QStringLiteral("Manual"), QStringLiteral("All about it"),
                                       QStringLiteral("German (Germany)"), unwritable}));
    EXPECT_FALSE(window().isDocumentOpened());
}

// Adding 260 makes the export write a page per language with cross links. The click at the centre
// of the dark picture chooses the dark style, and the summary dialog's labels are copied so they
// can be checked after the export ends.
TEST_F(MainWindowDialogTest, exportCommand_writesTheDarkPagesWithLanguageLinksChosenInTheDialog) {
    openSample();
    window().session().addProjectLanguage(260);
    QString folderShown;
    std::optional<ExportReport> summary;
    dialogs.onDialog = [&](QDialog& dialog) {
        if (auto* shown = dynamic_cast<ExportSummaryDialog*>(&dialog)) {
            summary = ExportReport{};
            summary->folder = shown->lblFolder->text();
            summary->warnings << shown->lblCounts->text();
            return int(QDialog::Accepted);
        }
        auto& form = dynamic_cast<TFormExport&>(dialog);
        folderShown = form.edFolder->text();
        form.show();
        QTest::mouseClick(form.stylePicker, Qt::LeftButton, {},
                          form.stylePicker->pictureRect(styleDark).center());
        QTest::mouseClick(form.btnOk, Qt::LeftButton);
        return form.result();
    };
    std::optional<bool> completed;
    QObject::connect(&window(), &TFormMain::exportFinished, [&completed](bool value) { completed = value; });
    trigger("actExport");
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.has_value(); }, 20000));
    ASSERT_TRUE(*completed);
    EXPECT_EQ(folderShown, defaultExportFolder(projectFile));
    const QString english = readFile(folderShown + QStringLiteral("index-en-us.html"));
    EXPECT_TRUE(english.contains(QStringLiteral("index-de-de.html")));
    EXPECT_TRUE(QFile::exists(folderShown + QStringLiteral("index-de-de.html")));
    // Renders both styles and looks for the first non-blank line that appears only in the dark
    // one; that line must be in style.css. The break means only one such line is checked, and if
    // none differs nothing is checked.
    QStringList dark;
    renderStyle(dark, styleDark);
    QStringList light;
    renderStyle(light, styleLight);
    const QString css = readFile(folderShown + QStringLiteral("style.css"));
    for (const QString& line : dark)
        if (!light.contains(line) && !line.trimmed().isEmpty()) {
            EXPECT_TRUE(css.contains(line)) << line.toStdString();
            break;
        }
    ASSERT_TRUE(summary.has_value()) << "a summary follows the export";
    EXPECT_EQ(summary->folder, QStringLiteral("Folder: ") + folderShown);
    // Two pages: one for English and one for the added German.
    EXPECT_TRUE(summary->warnings.first().startsWith(QStringLiteral("2 pages written, 0 images copied in ")))
        << summary->warnings.first().toStdString();
}

// A rejected export dialog must not create the default export folder or mark the project modified.
TEST_F(MainWindowDialogTest, exportCancelled_exportsNothingAndMakesNoFolder) {
    openSample();
    dialogs.onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    trigger("actExport");
    EXPECT_EQ(dialogsRun(), QStringList{QStringLiteral("TFormExport")});
    EXPECT_FALSE(QDir(defaultExportFolder(projectFile)).exists());
    EXPECT_FALSE(window().session().isModifedProject());
}

// Key_Down moves the format combo to the website format, and Key_End in the style picker chooses
// its last style, Blue. Return accepts the form. Both summary buttons record their URLs in
// openedUrls. The choices are stored in the project, so after save, close and reopen the dialog
// starts from them, and merely showing it leaves the project unmodified.
TEST_F(MainWindowDialogTest, exportDialog_remembersItsChoicesInTheProjectAndWarnsOfMissingTranslations) {
    openSample();
    window().session().addProjectLanguage(260);
    window().session().setProjectModified(false);
    const QString chosenFolder = folder.filePath(QStringLiteral("site"));
    QStringList gapsShown;
    bool summaryShown = false;
    QStringList summaryWarnings;
    dialogs.onDialog = [&](QDialog& dialog) {
        if (auto* summary = dynamic_cast<ExportSummaryDialog*>(&dialog)) {
            for (int row = 0; row < summary->lstWarnings->count(); ++row)
                summaryWarnings << summary->lstWarnings->item(row)->text();
            QTest::mouseClick(summary->btnOpenFolder, Qt::LeftButton);
            QTest::mouseClick(summary->btnOpenBrowser, Qt::LeftButton);
            summaryShown = true;
            return int(QDialog::Accepted);
        }
        auto& form = dynamic_cast<TFormExport&>(dialog);
        form.show();
        // The gaps text is recorded only when its label is visible; an empty string keeps the four
        // recorded slots aligned.
        gapsShown << (form.lblTranslationGaps->isVisible() ? form.lblTranslationGaps->text() : QString());
        gapsShown << form.lblStyle->text() << form.cbFormat->currentText() << form.edFolder->text();
        form.cbFormat->setFocus();
        QTest::keyClick(form.cbFormat, Qt::Key_Down); // the website
        form.edFolder->setFocus();
        form.edFolder->selectAll();
        QTest::keyClicks(form.edFolder, chosenFolder);
        form.stylePicker->setFocus();
        QTest::keyClick(form.stylePicker, Qt::Key_End); // Blue
        form.cbAddLanguagesLinks->setChecked(false);
        QTest::keyClick(&form, Qt::Key_Return);
        return form.result();
    };
    std::optional<bool> completed;
    QObject::connect(&window(), &TFormMain::exportFinished, [&completed](bool value) { completed = value; });
    trigger("actExport");
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.has_value(); }, 20000));
    ASSERT_TRUE(*completed);
    ASSERT_EQ(gapsShown.size(), 4);
    EXPECT_TRUE(gapsShown[0].contains(QStringLiteral("German (Germany): ")));
    EXPECT_TRUE(gapsShown[0].contains(QStringLiteral("not translated")));
    EXPECT_EQ(gapsShown[1], QStringLiteral("&Style: Light"));
    EXPECT_TRUE(summaryShown);
    ASSERT_FALSE(summaryWarnings.isEmpty());
    EXPECT_TRUE(summaryWarnings.first().startsWith(QStringLiteral("German (Germany): ")));
    EXPECT_EQ(openedUrls, (QList<QUrl>{QUrl::fromLocalFile(chosenFolder + QLatin1Char('/')),
                                       QUrl::fromLocalFile(chosenFolder + QStringLiteral("/index.html"))}));
    EXPECT_TRUE(window().session().isModifedProject()) << "the choices are part of the project";

    // Saved, closed and opened again, the dialog starts from the choices made.
    trigger("actSaveChanges");
    trigger("actCloseDoc");
    ASSERT_TRUE(window().openDocument(projectFile));
    QStringList reopened;
    dialogs.onDialog = [&](QDialog& dialog) {
        auto& form = dynamic_cast<TFormExport&>(dialog);
        reopened << form.lblStyle->text() << form.cbFormat->currentText() << form.edFolder->text()
                 << (form.cbAddLanguagesLinks->isChecked() ? "links" : "no links");
        return int(QDialog::Rejected);
    };
    trigger("actExport");
    EXPECT_EQ(reopened, (QStringList{QStringLiteral("&Style: Blue"),
                                     QStringLiteral("Website: a page per topic, search, phone layout"),
                                     chosenFolder, QStringLiteral("no links")}));
    EXPECT_FALSE(window().session().isModifedProject());
}

// The languages window runs first and the picker from inside it, which fixes the recorded order.
// Choosing German turns translator mode on and enables both translation editors, hiding the choose
// button; the count starts at zero.
TEST_F(MainWindowDialogTest, chooseGerman_switchesTranslatorModeOnWithTheTranslationEditors) {
    openSample();
    TFormMain& w = window();
    EXPECT_EQ(w.action(QStringLiteral("actLanguages"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    scriptLanguages(260, true);
    trigger("actLanguages");
    EXPECT_EQ(dialogsRun(),
              (QStringList{QStringLiteral("TFormLanguages"), QStringLiteral("TFormLangLibrary")}));
    EXPECT_EQ(w.idLanguageTranslate(), 260);
    EXPECT_TRUE(w.isTranslatorMode());
    EXPECT_EQ(w.lblHeaderTranslate->text(), QStringLiteral("German"));
    EXPECT_TRUE(w.edValueTranslate->isVisible());
    EXPECT_TRUE(w.edValueTranslate->isEnabled());
    EXPECT_TRUE(w.edTitleTranslate->isEnabled());
    EXPECT_FALSE(w.btnChooseLanguage->isVisible());
    EXPECT_EQ(currentTranslations(), 0);
    // Adding the language marked the project modified.
    EXPECT_TRUE(caption().endsWith(QLatin1Char('*')));
}

TEST_F(MainWindowDialogTest, translatingTopics_marksThemCountsThemAndSurvivesSaveAndReopen) {
    openSample();
    TFormMain& w = window();
    scriptLanguages(260, true);
    trigger("actLanguages");
    // A group's new mark leaves its branch open.
    select(QStringLiteral("Group-1"));
    // Each translation is checked only after focus has left the translation editors.
    typeInto(w.edTitleTranslate, QStringLiteral("Gruppe-1"));
    typeInto(w.edValueTranslate, QStringLiteral("Erste Gruppe"));
    focus(w.edTitle);
    EXPECT_TRUE(item(QStringLiteral("Group-1"))->data()->translated());
    EXPECT_TRUE(w.treeView()->isExpanded(w.treeModel()->indexOf(item(QStringLiteral("Group-1")))));

    select(QStringLiteral("Document-1"));
    TreeItem* document = item(QStringLiteral("Document-1"));
    const int iconBefore = document->imageIndex();
    EXPECT_FALSE(document->data()->translated());

    typeInto(w.edTitleTranslate, QStringLiteral("Dokument-1"));
    typeInto(w.edValueTranslate, QStringLiteral("Inhalt"));
    focus(w.edTitle);
    select(QStringLiteral("Document-2"));
    EXPECT_TRUE(document->data()->translated());
    EXPECT_NE(document->imageIndex(), iconBefore);
    const int afterOne = currentTranslations();
    EXPECT_GT(afterOne, 0);

    typeInto(w.edTitleTranslate, QStringLiteral("Dokument-2"));
    typeInto(w.edValueTranslate, QStringLiteral("Mehr"));
    focus(w.edTitle);
    select(QStringLiteral("Document-1"));
    EXPECT_GT(currentTranslations(), afterOne);
    EXPECT_EQ(w.edTitleTranslate->text(), QStringLiteral("Dokument-1"));

    trigger("actSaveChanges");
    trigger("actCloseDoc");
    ASSERT_TRUE(w.openDocument(projectFile));
    // The project's translation language is taken up again at reopen.
    EXPECT_EQ(w.lblHeaderTranslate->text(), QStringLiteral("German"));
    // Reopened, the window is run again without adding, only choosing 260, and the stored German
    // texts must come back.
    scriptLanguages(260, false);
    trigger("actLanguages");
    select(QStringLiteral("Document-2"));
    EXPECT_EQ(w.edTitleTranslate->text(), QStringLiteral("Dokument-2"));
    EXPECT_EQ(w.edValueTranslate->toPlainText(), QStringLiteral("Mehr"));
    EXPECT_TRUE(item(QStringLiteral("Document-1"))->data()->translated());
}

// Without a language, the choose button covers the translation value editor. Each of the three
// clicks opens the languages window, which is rejected each time.
TEST_F(MainWindowDialogTest, withoutLanguage_buttonHeaderAndTranslationEditorsOpenTheWindow) {
    openSample();
    TFormMain& w = window();
    trigger("actModeTranslator");
    ASSERT_TRUE(w.btnChooseLanguage->isVisible());
    EXPECT_EQ(w.btnChooseLanguage->geometry(), w.edValueTranslate->geometry());
    dialogs.onDialog = [](QDialog&) { return int(QDialog::Rejected); };

    QTest::mouseClick(w.btnChooseLanguage, Qt::LeftButton);
    EXPECT_EQ(dialogsRun().size(), 1);
    QTest::mouseClick(w.lblHeaderTranslate, Qt::LeftButton);
    EXPECT_EQ(dialogsRun().size(), 2);
    QTest::mouseClick(w.edTitleTranslate, Qt::LeftButton);
    EXPECT_EQ(dialogsRun().size(), 3);
    EXPECT_EQ(dialogsRun().last(), QStringLiteral("TFormLanguages"));
    // Closed without a choice: translator mode stays as it was, still without a language.
    EXPECT_TRUE(w.isTranslatorMode());
    EXPECT_EQ(w.idLanguageTranslate(), 0);
    EXPECT_TRUE(w.btnChooseLanguage->isVisible());
}

// Deleting the language in use and then closing leaves no translation language: the header asks
// for one, both editors are disabled, and the status bar shows no count.
TEST_F(MainWindowDialogTest, closingAfterDeletingTheActiveLanguage_leavesNoTranslationLanguage) {
    openSample();
    TFormMain& w = window();
    scriptLanguages(260, true);
    trigger("actLanguages");
    ASSERT_EQ(w.idLanguageTranslate(), 260);
    select(QStringLiteral("Document-1"));

    dialogs.onDialog = [](QDialog& dialog) {
        auto& languages = dynamic_cast<TFormLanguages&>(dialog);
        selectEntry(*languages.treeLanguages, 260);
        QTest::mouseClick(languages.Button1, Qt::LeftButton);
        QTest::mouseClick(languages.btnClose, Qt::LeftButton);
        return languages.result();
    };
    dialogs.answers = {DialogAnswer::Yes};
    trigger("actLanguages");
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(w.idLanguageTranslate(), 0);
    EXPECT_EQ(w.lblHeaderTranslate->text(), QStringLiteral("[Click here to select/add language]"));
    EXPECT_FALSE(w.edValueTranslate->isEnabled());
    EXPECT_FALSE(w.edTitleTranslate->isEnabled());
    EXPECT_TRUE(w.btnChooseLanguage->isVisible());
    EXPECT_EQ(currentTranslations(), -1);
}

TEST_F(MainWindowDialogTest, insertImage_putsTheReferenceAtTheStartOfTheCurrentLine) {
    openSample();
    TFormMain& w = window();
    select(QStringLiteral("Document-1"));
    const QString line = w.edValue->document()->firstBlock().text();
    focus(w.edValue);
    QTextCursor cursor = w.edValue->textCursor();
    // The cursor is placed inside the first line to show that the reference goes to the start of
    // the line, not to the cursor; {img-id:1} is the id given to the first image added.
    cursor.setPosition(4);
    w.edValue->setTextCursor(cursor);
    dialogs.fileNames = {picture(QStringLiteral("logo.png"))};
    dialogs.onDialog = [](QDialog& dialog) {
        auto& manager = dynamic_cast<TFormImgManager&>(dialog);
        manager.show();
        QTest::mouseClick(manager.btnAdd, Qt::LeftButton);
        manager.ListViewImages->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        manager.edAltText->setText(QStringLiteral("The logo"));
        QTest::mouseClick(manager.btnOk, Qt::LeftButton);
        return manager.result();
    };
    trigger("actInsertImage");
    EXPECT_EQ(w.edValue->document()->firstBlock().text(), QStringLiteral("![The logo]({img-id:1})") + line);
    EXPECT_TRUE(caption().endsWith(QLatin1Char('*')));
}

// The image is added and the manager cancelled; the text stays unchanged, but the project is
// marked modified.
TEST_F(MainWindowDialogTest, imageAddedInTheManager_marksTheProjectModifiedEvenWhenCancelled) {
    openSample();
    ASSERT_FALSE(caption().endsWith(QLatin1Char('*')));
    dialogs.fileNames = {picture(QStringLiteral("logo.png"))};
    dialogs.onDialog = [](QDialog& dialog) {
        auto& manager = dynamic_cast<TFormImgManager&>(dialog);
        manager.show();
        QTest::mouseClick(manager.btnAdd, Qt::LeftButton);
        QTest::mouseClick(manager.btnCancel, Qt::LeftButton);
        return manager.result();
    };
    trigger("actInsertImage");
    EXPECT_TRUE(caption().endsWith(QLatin1Char('*')));
    EXPECT_EQ(window().edValue->toPlainText(), QStringLiteral("Group 1 information"));
}

TEST_F(MainWindowDialogTest, imageCommand_opensTheManagerWithoutCtrlOnly) {
    openSample();
    select(QStringLiteral("Document-1"));
    focus(window().edValue);
    trigger("actEditImage");
    EXPECT_EQ(dialogsRun(), QStringList{QStringLiteral("TFormImgManager")});
    // With Ctrl held, the command opens no manager, so the count stays at one.
    ctrlDown = true;
    trigger("actEditImage");
    EXPECT_EQ(dialogsRun().size(), 1);
}

} // namespace

// Writes a PO file for German, fills every empty msgstr, and imports it again; the import asks one
// question, then reports success, and the texts appear in the translation editors.
TEST_F(MainWindowDialogTest, exportAndImportForTranslation_writesPoAndTakesItsTranslationsBackAfterASummary) {
    openSample();
    TFormMain& w = window();
    scriptLanguages(260, true);
    trigger("actLanguages");
    const QString po = QFileInfo(projectFile).absolutePath() + QStringLiteral("/de.po");
    dialogs.fileNames = {po};
    trigger("actExportTranslation");
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().endsWith(QStringLiteral(" written to ") + po))
        << dialogs.messages.last().toStdString();

    // The translator's tool answers every entry with its text and " (de)".
    QString translated;
    QString msgid;
    for (const QString& line : readFile(po).split(QLatin1Char('\n'))) {
        // mid(7, size - 8) drops the leading msgid and quote and the closing quote, so msgid
        // "Document-1" gives Document-1.
        if (line.startsWith(QLatin1String("msgid \"")))
            msgid = line.mid(7, line.size() - 8);
        // The header entry has an empty msgid, so its msgstr is left as it was.
        if (line == QLatin1String("msgstr \"\"") && !msgid.isEmpty()) {
            translated += QStringLiteral("msgstr \"%1 (de)\"\n").arg(msgid);
            continue;
        }
        translated += line + QLatin1Char('\n');
    }
    QFile file(po);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(translated.toUtf8());
    file.close();

    dialogs.fileNames = {po};
    // The Yes answers the import preview question, which starts with would import.
    dialogs.answers = {DialogAnswer::Yes};
    trigger("actImportTranslation");
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions.last().startsWith(QStringLiteral("would import: ")))
        << dialogs.questions.last().toStdString();
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("imported: ")))
        << dialogs.messages.last().toStdString();
    select(QStringLiteral("Document-1"));
    EXPECT_EQ(w.edTitleTranslate->text(), QStringLiteral("Document-1 (de)"));
    EXPECT_EQ(w.edValueTranslate->toPlainText(), QStringLiteral("Information for doc-1 (de)"));
    EXPECT_TRUE(item(QStringLiteral("Document-1"))->data()->translated());
    EXPECT_TRUE(caption().endsWith(QLatin1Char('*')));
}
