// The main window's start-up and the project lifecycle seen from the window: open, edit, switch
// items, save, close with each answer, the window close request and the state kept at shutdown.

#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/layout_rules.h"
#include "app/welcome_panel.h"
#include "main_window_fixture.h"
#include "settings/app_paths.h"
#include "settings/engine_options.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// With no project open the window is in welcome mode: project commands are off, Export stays on,
// and Open Demo is off because the folder holds no demo.
TEST_F(MainWindowTest, startUp_welcomeModeWithoutProjectCommands) {
    TFormMain& w = window();
    EXPECT_TRUE(w.welcomeModeUI());
    EXPECT_EQ(caption(), QStringLiteral("Lexiweave 1.0"));
    EXPECT_FALSE(w.edTitle->isEnabled());
    for (const char* name : {"actSaveChanges", "actCloseDoc", "actEditBold", "actEditHeader1",
                             "actInsertImage", "actEditorPreviewHTML", "actInsertItem", "actDeleteItem",
                             "actMoveUp", "actMoveRight", "actLanguages", "actModeTranslator"})
        EXPECT_FALSE(w.action(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(w.action(QStringLiteral("actExport"))->isEnabled());
    EXPECT_FALSE(w.action(QStringLiteral("actOpenDemoDocument"))->isEnabled());
    EXPECT_EQ(w.lblStats->text(), QStringLiteral("..."));
    EXPECT_EQ(w.lblHeaderTranslate->text(), QStringLiteral("[Click here to select/add language]"));
    EXPECT_TRUE(w.pnlWelcome->wbWelcome()->pageHtml().contains(QStringLiteral("<li>Fast generation</li>")));
}

// A second window on the same folder must not greet again, so the first start is expected to be
// remembered in that folder.
TEST_F(MainWindowTest, firstStartOnly_showsTheWelcomeWindow) {
    window();
    EXPECT_EQ(dialogs.dialogs, QStringList{QStringLiteral("TFormWelcome")});
    FWindow.reset();
    dialogs.dialogs.clear();
    window();
    EXPECT_TRUE(dialogs.dialogs.isEmpty());
}

// A file named at the very first start opens without the welcome dialog over it; the greeting is
// put off to the next start without a file, and is then shown only once.
TEST_F(MainWindowTest, firstStartWithAFile_opensItUncovered_andGreetsAtTheNextStart) {
    startFile = makeProject();
    TFormMain& w = window();
    EXPECT_TRUE(w.isDocumentOpened());
    EXPECT_TRUE(dialogs.dialogs.isEmpty());
    FWindow.reset();
    startFile.clear();
    window();
    EXPECT_EQ(dialogs.dialogs, QStringList{QStringLiteral("TFormWelcome")});
    FWindow.reset();
    dialogs.dialogs.clear();
    window();
    EXPECT_TRUE(dialogs.dialogs.isEmpty());
}

TEST_F(MainWindowTest, greetingsOpenDemoButton_opensTheDemo) {
    const QString shipped = makeProject(QStringLiteral("shipped.lwdoc"));
    QDir(folder.path()).mkpath(QStringLiteral("demo"));
    ASSERT_TRUE(QFile::copy(shipped, folder.filePath(QStringLiteral("demo/demo.lwdoc"))));
    // The scripted dialog clicks the welcome dialog's demo button; the Group-1 title afterwards
    // shows that the demo was the project that opened.
    dialogs.onDialog = [](QDialog& dialog) {
        auto* demo = dialog.findChild<QPushButton*>(QStringLiteral("btnOpenDemo"));
        EXPECT_NE(demo, nullptr);
        if (demo)
            demo->click();
        return dialog.result();
    };
    TFormMain& w = window();
    EXPECT_EQ(dialogs.dialogs, QStringList{QStringLiteral("TFormWelcome")});
    EXPECT_TRUE(w.isDocumentOpened());
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Group-1"));
}

// The copy under demo/ in the folder plays the shipped demo, which the window is expected to copy
// to getDemoFilename() as it starts.
TEST_F(MainWindowTest, shippedDemo_isCopiedOnceAndOpens) {
    const QString shipped = makeProject(QStringLiteral("shipped.lwdoc"));
    QDir(folder.path()).mkpath(QStringLiteral("demo"));
    ASSERT_TRUE(QFile::copy(shipped, folder.filePath(QStringLiteral("demo/demo.lwdoc"))));
    TFormMain& w = window();
    ASSERT_TRUE(QFile::exists(getDemoFilename()));
    EXPECT_TRUE(w.action(QStringLiteral("actOpenDemoDocument"))->isEnabled());
    w.action(QStringLiteral("actOpenDemoDocument"))->trigger();
    EXPECT_TRUE(w.isDocumentOpened());
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Group-1"));
    trigger("actCloseDoc");

    // An existing demo is never overwritten.
    FWindow.reset();
    // The copied demo is replaced by a file of its own bytes; the next window must leave those
    // bytes as they are.
    QFile::remove(getDemoFilename());
    QFile own(getDemoFilename());
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    window();
    EXPECT_EQ(fileBytes(getDemoFilename()), QByteArray("mine"));
}

TEST_F(MainWindowTest, open_showsTreeSelectsFirstItemAndHeaders) {
    openSample();
    TFormMain& w = window();
    EXPECT_FALSE(w.welcomeModeUI());
    ContentTreeModel* model = w.treeModel();
    // The sample has three top-level rows; the third holds the four project variables.
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Group-1"));
    EXPECT_EQ(model->index(0, 0, model->index(0, 0)).data().toString(), QStringLiteral("Document-1"));
    EXPECT_EQ(model->index(2, 0).data().toString(), QStringLiteral("[Project variables]"));
    EXPECT_EQ(model->rowCount(model->index(2, 0)), 4);
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Group-1"));
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Group 1 information"));
    EXPECT_EQ(w.lblHeaderSource->text(), QStringLiteral("English"));
    // The first item is selected and loaded on open, so the selection label shows its anchor,
    // #doc1.
    EXPECT_EQ(w.lblStatSelection->text(), QStringLiteral("#doc1"));
    EXPECT_NE(w.lblStats->text(), QStringLiteral("..."));
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc - Lexiweave 1.0"));
    EXPECT_TRUE(w.action(QStringLiteral("actSaveChanges"))->isEnabled());
}

TEST_F(MainWindowTest, openNonProject_keepsTheOpenProject) {
    openSample();
    const QString junk = folder.filePath(QStringLiteral("junk.lwdoc"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    // The queued file name answers the next file chooser, here the one opened by actOpen.
    dialogs.fileNames.push_back(junk);
    trigger("actOpen");
    // A file that is not a project gives exactly this message and leaves the open project and its
    // editors as they were.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Can not open file: ") + junk + QStringLiteral(" (not a project)")});
    EXPECT_TRUE(window().isDocumentOpened());
    EXPECT_EQ(window().edTitle->text(), QStringLiteral("Group-1"));
}

TEST_F(MainWindowTest, editSwitchAndSave_writesTheFileAndClearsTheStar) {
    openSample();
    TFormMain& w = window();
    focus(w.edValue);
    w.edValue->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.edValue, QStringLiteral(" more"));
    // Typing alone adds the star to the caption.
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc* - Lexiweave 1.0"));
    select(QStringLiteral("Document-1"));
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-1"));
    EXPECT_EQ(w.lblStatSelection->text(), QStringLiteral("#doc3"));
    // After switching items the file on disk still has the old text; the edit is written only by
    // the save below.
    EXPECT_EQ(readValue(projectFile, 1), QStringLiteral("Group 1 information"));
    trigger("actSaveChanges");
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc - Lexiweave 1.0"));
    EXPECT_EQ(readValue(projectFile, 1), QStringLiteral("Group 1 information more"));
}

TEST_F(MainWindowTest, theTreeViewAndTheSessionFollowEachOther_eachChangeLoadsOnce) {
    openSample();
    TFormMain& w = window();
    int loads = 0;
    QObject listener;
    // The counter proves that each change of item is announced once, whichever side makes it.
    QObject::connect(&w.session(), &ContentSession::currentItemChanged, &listener, [&loads] { ++loads; });

    // Selected through the session: the view's current item and the editors follow.
    w.session().selectItem(item(QStringLiteral("Document-2")));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(ContentTreeModel::itemOf(w.treeView()->currentIndex()), item(QStringLiteral("Document-2")));
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-2"));
    EXPECT_EQ(w.lblStatSelection->text(), QStringLiteral("#doc4"));

    // Picked in the view: the session selects it and the editors load it once.
    select(QStringLiteral("Group-2"));
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(w.session().tree().selected(), item(QStringLiteral("Group-2")));
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Group-2"));
    EXPECT_EQ(w.lblStatSelection->text(), QStringLiteral("#doc2"));

    // Deleting it leaves the view on a neighbour, which the editors and the label show.
    dialogs.answers.push_back(DialogAnswer::Yes);
    trigger("actDeleteItem");
    TreeItem* shown = ContentTreeModel::itemOf(w.treeView()->currentIndex());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(w.session().currentItem(), shown);
    EXPECT_EQ(w.edTitle->text(), shown->caption());
    // Which neighbour is shown is not fixed, so the label is checked against the session's own
    // statistic rather than a literal.
    EXPECT_EQ(w.lblStatSelection->text(), w.session().values().GetSelectionStatistics());
}

TEST_F(MainWindowTest, pasteAndToolbarEdits_areTrackedToo) {
    openSample();
    TFormMain& w = window();
    focus(w.edValue);
    // A toolbar edit marks the document modified; the save below clears it, so the second star can
    // only come from the pasted text.
    trigger("actEditBold");
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc* - Lexiweave 1.0"));
    trigger("actSaveChanges");
    w.edValue->insertPlainText(QStringLiteral("pasted"));
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc* - Lexiweave 1.0"));
}

TEST_F(MainWindowTest, leavingTheTitleEditor_savesAndRenamesTheItem) {
    openSample();
    TFormMain& w = window();
    focus(w.edTitle);
    w.edTitle->selectAll();
    QTest::keyClicks(w.edTitle, QStringLiteral("Chapter"));
    // Return commits the title: the first tree row is renamed and the document becomes modified.
    QTest::keyClick(w.edTitle, Qt::Key_Return);
    EXPECT_EQ(w.treeModel()->index(0, 0).data().toString(), QStringLiteral("Chapter"));
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc* - Lexiweave 1.0"));
}

TEST_F(MainWindowTest, nonBreakingSpaceAndLineSeparator_surviveAVisit) {
    projectFile = makeProject();
    // A non-breaking space, a line separator and a CRLF; the text is put into row 3, the item
    // opened as Document-1, straight through SQL, so the editor never wrote it.
    const QString stored = QStringLiteral("a\u00A0b\u2028c\r\nd");
    execute(projectFile, QStringLiteral("UPDATE content SET value = \"%1\" WHERE id = 3").arg(stored));
    openSample();
    select(QStringLiteral("Document-1"));
    EXPECT_EQ(window().session().values().SourceValue(), stored);
    select(QStringLiteral("Group-2"));
    // Visiting the item and leaving it must not mark the document modified, and after a save the
    // stored text must still be identical.
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc - Lexiweave 1.0"));
    trigger("actSaveChanges");
    EXPECT_EQ(readValue(projectFile, 3), stored);
}

// One answer to the save question and what it should leave: whether the document stays open and
// whether the edit reaches the file.
struct CloseCase {
    const char* name;
    DialogAnswer answer;
    bool staysOpen;
    bool editSaved;
};

// Every case works on its own file named after the case, all in the same window.
TEST_F(MainWindowTest, closeModified_eachAnswer) {
    const CloseCase cases[] = {{"yes", DialogAnswer::Yes, false, true},
                               {"no", DialogAnswer::No, false, false},
                               {"cancel", DialogAnswer::Cancel, true, false}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        projectFile = makeProject(QString::fromLatin1(c.name) + QStringLiteral(".lwdoc"));
        ASSERT_TRUE(window().openDocument(projectFile));
        // Kept so the No case can show that the file is byte for byte unchanged.
        const QByteArray before = fileBytes(projectFile);
        focus(window().edValue);
        // The x goes in front of item 1's text, so a value starting with x means the edit was
        // saved.
        QTest::keyClicks(window().edValue, QStringLiteral("x"));
        // Cleared so only this close's question is compared.
        dialogs.questions.clear();
        dialogs.answers.push_back(c.answer);
        trigger("actCloseDoc");
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".lwdoc");
        EXPECT_EQ(dialogs.questions,
                  QStringList{QStringLiteral("Save changes to ") + name + QLatin1Char('?')});
        EXPECT_EQ(window().isDocumentOpened(), c.staysOpen);
        EXPECT_EQ(window().welcomeModeUI(), !c.staysOpen);
        EXPECT_EQ(caption(),
                  c.staysOpen ? name + QStringLiteral("* - Lexiweave 1.0") : QStringLiteral("Lexiweave 1.0"));
        if (!c.staysOpen) {
            // After a close, whichever the answer, no backup file with a trailing ~ may remain
            // beside the project.
            EXPECT_FALSE(QFile::exists(projectFile + QLatin1Char('~')));
            EXPECT_EQ(readValue(projectFile, 1).startsWith(QLatin1Char('x')), c.editSaved);
            if (!c.editSaved) {
                EXPECT_EQ(fileBytes(projectFile), before);
            }
        } else {
            // The cancelled case is closed with No so that the next case starts with no document
            // open.
            dialogs.answers.push_back(DialogAnswer::No);
            trigger("actCloseDoc");
        }
    }
}

TEST_F(MainWindowTest, closeUnmodified_asksNothing) {
    openSample();
    trigger("actCloseDoc");
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_FALSE(window().isDocumentOpened());
    EXPECT_EQ(window().edTitle->text(), QString());
    EXPECT_EQ(window().treeModel()->rowCount(), 0);
    EXPECT_FALSE(window().action(QStringLiteral("actSaveChanges"))->isEnabled());
}

// Removing the file and making a folder, with a child, at its path makes writing the project fail.
TEST_F(MainWindowTest, yesWhoseSaveFails_actsAsCancel) {
    openSample();
    // A folder in the project file's place makes the save fail.
    ASSERT_TRUE(QFile::remove(projectFile));
    ASSERT_TRUE(QDir().mkpath(projectFile + QStringLiteral("/blocker")));
    focus(window().edValue);
    QTest::keyClicks(window().edValue, QStringLiteral("x"));
    dialogs.answers.push_back(DialogAnswer::Yes);
    trigger("actCloseDoc");
    // The message starts with the file name and then gives a reason in brackets; only the start is
    // checked.
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith(
        QStringLiteral("Can not save changes!\nCan not write file: ") + projectFile + QStringLiteral(" (")));
    EXPECT_TRUE(window().isDocumentOpened());
    // After the failed save the backup file with a trailing ~ is still there and the caption keeps
    // its star.
    EXPECT_TRUE(QFile::exists(projectFile + QLatin1Char('~')));
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc* - Lexiweave 1.0"));

    // The window close request with the same answer keeps the window.
    dialogs.answers.push_back(DialogAnswer::Yes);
    // close() returns false and the window stays shown, as it would after Cancel.
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());
    // Once the folder is gone the same Yes saves, and the edit is found in the file.
    QDir(projectFile).removeRecursively();
    dialogs.answers.push_back(DialogAnswer::Yes);
    trigger("actCloseDoc");
    EXPECT_FALSE(window().isDocumentOpened());
    EXPECT_TRUE(readValue(projectFile, 1).startsWith(QLatin1Char('x')));
}

// An unmodified project lets the window close with no question and no backup file left behind.
TEST_F(MainWindowTest, windowClose_unmodifiedEndsWithoutQuestion) {
    openSample();
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_FALSE(window().isDocumentOpened());
    EXPECT_FALSE(QFile::exists(projectFile + QLatin1Char('~')));
}

// Cancel on the window close keeps both the window and the project; closing the project afterwards
// leaves the application running.
TEST_F(MainWindowTest, windowCloseCancelled_laterCloseKeepsTheApplication) {
    openSample();
    focus(window().edValue);
    QTest::keyClicks(window().edValue, QStringLiteral("x"));
    dialogs.answers.push_back(DialogAnswer::Cancel);
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isDocumentOpened());
    dialogs.answers.push_back(DialogAnswer::No);
    trigger("actCloseDoc");
    EXPECT_FALSE(window().isDocumentOpened());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(MainWindowTest, shutdown_storesGeometryAndTreeWidth) {
    window();
    EXPECT_TRUE(window().close());
    TEngineOptions options(getOptionsFilename(), nullptr);
    // The tree panel's width is stored under content-width; -1 is only the fallback and must not
    // be read back.
    EXPECT_EQ(options.readInt(QStringLiteral("content-width"), -1), window().PanelLeft->width());
    IniFile ini(getOptionsFilename());
    EXPECT_EQ(ini.readValue(QStringLiteral("TFORMMAIN"), QStringLiteral("exists"), {}), QStringLiteral("1"));
    // The key is spelled widht, so that is the spelling checked here.
    EXPECT_TRUE(ini.hasValue(QStringLiteral("TFORMMAIN"), QStringLiteral("widht")));
}

TEST_F(MainWindowTest, errorReachingACommand_isShownAndGoesNoFurther) {
    openSample();
    // Dropping the content table under the open project makes the next command fail while it
    // reaches the data.
    window().session().database().connection().execute(QStringLiteral("DROP TABLE content"));
    trigger("actInsertItem");
    // Exactly one message is shown, and the window goes on; the No then lets the broken project
    // close without saving.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(window().isVisible());
    dialogs.answers.push_back(DialogAnswer::No);
    trigger("actCloseDoc");
}

TEST_F(MainWindowTest, userTexts_areShownAsPlainText) {
    openSample();
    TFormMain& w = window();
    // Plain text, so any markup in project texts shows as characters and is not rendered.
    for (QLabel* label : {w.lblHeaderSource, w.lblHeaderTranslate, w.lblStats, w.lblStatSelection})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

} // namespace

namespace {

// Whether Open Demo is enabled is decided at start, so a demo copied in afterwards leaves it off.
TEST_F(MainWindowTest, demoAddedWhileRunning_keepsOpenDemoDisabled) {
    TFormMain& w = window();
    const QString shipped = makeProject(QStringLiteral("late.lwdoc"));
    ASSERT_TRUE(QFile::copy(shipped, getDemoFilename()));
    EXPECT_FALSE(w.action(QStringLiteral("actOpenDemoDocument"))->isEnabled());
}

TEST_F(MainWindowTest, welcomeButtons_followTheWidthRule) {
    TFormMain& w = window();
    w.resize(1200, 700);
    QCoreApplication::processEvents();
    QPushButton* open = w.pnlWelcome->button(1);
    // The button's width and x must be exactly what welcomeButton() gives for the width of the
    // button's parent.
    const WelcomeButton rule = welcomeButton(open->parentWidget()->width());
    EXPECT_EQ(open->width(), rule.width);
    EXPECT_EQ(open->x(), rule.x);
    EXPECT_EQ(open->text(), QStringLiteral("Open"));
}

TEST_F(MainWindowTest, variableWithTranslatorTitleFilledIn_countsAsModifiedUntilSaved) {
    openSample();
    TFormMain& w = window();
    // With translation language 260 set, the variable's translator title is filled with its name
    // and cannot be edited, yet counts as modified until the project is saved.
    w.setIdLanguageTranslate(260);
    select(QStringLiteral("PROJECT_TITLE"));
    EXPECT_EQ(w.edTitleTranslate->text(), QStringLiteral("PROJECT_TITLE"));
    EXPECT_FALSE(w.edTitleTranslate->isEnabled());
    EXPECT_TRUE(w.session().values().isModifedTranslateTitle());
    trigger("actSaveChanges");
    EXPECT_FALSE(w.session().values().isModifedTranslateTitle());
}

} // namespace
