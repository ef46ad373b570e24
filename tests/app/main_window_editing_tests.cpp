// The main window's editing commands, tree commands, shortcuts, layout, preview and export.

#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/export_job.h"
#include "app/views/form_html_viewer.h"
#include "app/views/preview_panel.h"
#include "app/views/viewer_page.h"
#include "content/tree_item_data.h"
#include "export/export_data.h"
#include "main_window_fixture.h"
#include "settings/app_paths.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <optional>

namespace {

QString readFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty string, so a later contains() check on it is
    // simply false.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(MainWindowTest, menus_listTheCommandsInOrder) {
    TFormMain& w = window();
    // Separators become "-" and ampersands are removed, so the lists compare menu text without
    // access keys.
    auto texts = [](QMenu* menu) {
        QStringList result;
        for (QAction* act : menu->actions())
            result << (act->isSeparator() ? QStringLiteral("-") : act->text().remove(u'&'));
        return result;
    };
    auto* file = w.findChild<QMenu*>(QStringLiteral("menuFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(texts(file), QString("New|Open|Recent Projects|-|Save|Close|-|Export to HTML|Extended Markdown")
                               .split(QLatin1Char('|')));
    EXPECT_EQ(
        texts(w.findChild<QMenu*>(QStringLiteral("menuTranslation"))),
        QString("Show Languages|Translator mode|-|Mark translation as current|-|Export for translation...|"
                "Import translation...")
            .split(QLatin1Char('|')));
    EXPECT_EQ(texts(w.PopupMenuTree),
              QString("Insert Item|Delete|Rename|-|Move Up|Move Down|Move Left|Move Right")
                  .split(QLatin1Char('|')));
    EXPECT_EQ(texts(w.findChild<QMenu*>(QStringLiteral("menuEditorMore"))),
              QString("H1|H2|H3|H4|H5|H6|Quote 1|Quote 2|Table|Code").split(QLatin1Char('|')));
    EXPECT_EQ(w.action(QStringLiteral("actEditorPreviewHTML"))->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(w.action(QStringLiteral("actEditTable"))->toolTip(), QStringLiteral("Add table"));
    EXPECT_EQ(w.ToolBarEditor->iconSize(), QSize(24, 24));
}

// Each case puts the caret at the start, triggers the action and checks the session's source text,
// then one undo must restore the original, which shows each insertion is a single undo step.
TEST_F(MainWindowTest, editingCommands_actOnTheFocusedMemoInOneUndoStep) {
    openSample();
    TFormMain& w = window();
    struct Case {
        const char* action;
        const char* expected;
    };
    const Case cases[] = {{"actEditHeader3", "### Group 1 information"},
                          {"actEditQuote2", ">> Group 1 information"},
                          {"actEditListOrdered", "1. Group 1 information"},
                          {"actEditListUnordered", "- Group 1 information"},
                          {"actEditHorizontalLine", "\n---\nGroup 1 information"},
                          {"actEditCode", "``Group 1 information"},
                          {"actEditLink", "[link text](https://example.com)Group 1 information"}};
    focus(w.edValue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        w.edValue->moveCursor(QTextCursor::Start);
        trigger(c.action);
        EXPECT_EQ(w.session().values().SourceValue().toStdString(), std::string(c.expected));
        w.edValue->undo();
        EXPECT_EQ(w.session().values().SourceValue(), QStringLiteral("Group 1 information"));
    }
    // With the fixture's ctrlDown flag set and the caret at the end, the image template must land
    // after the existing text.
    ctrlDown = true;
    w.edValue->moveCursor(QTextCursor::End);
    trigger("actEditImage");
    EXPECT_EQ(w.session().values().SourceValue(),
              QStringLiteral("Group 1 information![alt text](/path/to/img.jpg)"));
}

TEST_F(MainWindowTest, listContinuation_inTheWindowsMemo) {
    openSample();
    TFormMain& w = window();
    focus(w.edValue);
    w.edValue->moveCursor(QTextCursor::End);
    // Return at the end first starts a new line; after "- one" the next Return carries the "- "
    // marker on, so typing "two" yields "- two".
    QTest::keyClick(w.edValue, Qt::Key_Return);
    QTest::keyClicks(w.edValue, QStringLiteral("- one"));
    QTest::keyClick(w.edValue, Qt::Key_Return);
    QTest::keyClicks(w.edValue, QStringLiteral("two"));
    EXPECT_EQ(w.session().values().SourceValue(), QStringLiteral("Group 1 information\n- one\n- two"));
}

TEST_F(MainWindowTest, autoFormatFollowsTheFocusToTheTranslationMemo) {
    openSample();
    TFormMain& w = window();
    // A translation language is set before translator mode so the translation memo is in use; the
    // header action must then go to the focused translation memo and leave the source untouched.
    w.setIdLanguageTranslate(260);
    trigger("actModeTranslator");
    focus(w.edValueTranslate);
    trigger("actEditHeader1");
    EXPECT_EQ(w.edValueTranslate->toPlainText(), QStringLiteral("# "));
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Group 1 information"));
}

TEST_F(MainWindowTest, layout_translatorModeSplitsTheCentreIntoTwoColumns) {
    openSample();
    TFormMain& w = window();
    // The widths match editorColumns(610, 10, ...) in the layout rules tests: one 595 column
    // alone, two 295 columns 305 apart in translator mode.
    w.PanelCenter->resize(610, 400);
    w.updateLayout();
    EXPECT_EQ(w.edTitle->width(), 595);
    EXPECT_EQ(w.edValue->width(), 595);
    EXPECT_FALSE(w.edValueTranslate->isVisible());
    trigger("actModeTranslator");
    w.PanelCenter->resize(610, 400);
    w.updateLayout();
    EXPECT_EQ(w.edTitle->width(), 295);
    EXPECT_EQ(w.edTitleTranslate->width(), 295);
    EXPECT_EQ(w.edTitleTranslate->x() - w.edTitle->x(), 305);
    EXPECT_EQ(w.edValueTranslate->y(), w.edValue->y());
    EXPECT_TRUE(w.edValueTranslate->isVisible());
    // No translation language yet: the button lies exactly over the translation memo.
    EXPECT_TRUE(w.btnChooseLanguage->isVisible());
    EXPECT_EQ(w.btnChooseLanguage->geometry(), w.edValueTranslate->geometry());
    // The window follows the session's new translation language without being told.
    w.session().setIdLanguageTranslate(260);
    EXPECT_FALSE(w.btnChooseLanguage->isVisible());
    EXPECT_EQ(w.lblHeaderTranslate->text(), QStringLiteral("German"));
}

// Either dimension set below 500 is raised back to 500.
TEST_F(MainWindowTest, resizeBelowTheMinimum_snapsBackTo500) {
    TFormMain& w = window();
    w.resize(300, 800);
    EXPECT_EQ(w.width(), 500);
    w.resize(800, 200);
    EXPECT_EQ(w.height(), 500);
}

TEST_F(MainWindowTest, insertDeleteAndMoves) {
    openSample();
    TFormMain& w = window();
    // The new item goes right after the selected Group-1, and its caption shows in the title
    // editor at once.
    trigger("actInsertItem");
    EXPECT_EQ(rootCaptions(w),
              QString("Group-1|Untitled-4|Group-2|[Project variables]").split(QLatin1Char('|')));
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Untitled-4"));

    select(QStringLiteral("Untitled-4"));
    // The question names the item and No leaves all four rows; the following Yes deletes it and
    // the window caption gains the modified star.
    dialogs.answers.push_back(DialogAnswer::No);
    trigger("actDeleteItem");
    EXPECT_EQ(dialogs.questions.last(),
              QStringLiteral("Do you really want to delete: Untitled-4? (No undo)"));
    EXPECT_EQ(rootCaptions(w).size(), 4);
    dialogs.answers.push_back(DialogAnswer::Yes);
    trigger("actDeleteItem");
    EXPECT_EQ(rootCaptions(w), QString("Group-1|Group-2|[Project variables]").split(QLatin1Char('|')));
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc* - Lexiweave 1.0"));

    select(QStringLiteral("Group-1"));
    // Moving down swaps Group-1 with Group-2 and the current index follows the moved item; moving
    // up restores the order.
    trigger("actMoveDown");
    EXPECT_EQ(rootCaptions(w), QString("Group-2|Group-1|[Project variables]").split(QLatin1Char('|')));
    EXPECT_EQ(w.treeView()->currentIndex().data().toString(), QStringLiteral("Group-1"));
    trigger("actMoveUp");
    EXPECT_EQ(rootCaptions(w), QString("Group-1|Group-2|[Project variables]").split(QLatin1Char('|')));

    select(QStringLiteral("Group-2"));
    // Moving right makes Group-2 a child of Group-1, leaving Group-1 with two child rows; moving
    // left brings it back as a root after Group-1.
    trigger("actMoveRight");
    EXPECT_EQ(rootCaptions(w), QString("Group-1|[Project variables]").split(QLatin1Char('|')));
    EXPECT_EQ(w.treeModel()->rowCount(w.treeModel()->index(0, 0)), 2);
    trigger("actMoveLeft");
    EXPECT_EQ(rootCaptions(w), QString("Group-1|Group-2|[Project variables]").split(QLatin1Char('|')));
}

// The same keys act by focus: Ctrl+Down moves the item even from the memo, while in the title
// editor Ctrl+Right only moves the caret by a word and Shift+Insert pastes instead of inserting an
// item.
TEST_F(MainWindowTest, shortcuts_ctrlUpDownEverywhere_ctrlLeftRightAndShiftInsertInEditors) {
    openSample();
    TFormMain& w = window();
    focus(w.edValue);
    QTest::keyClick(w.edValue, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(rootCaptions(w).first(), QStringLiteral("Group-2"));

    focus(w.edTitle);
    w.edTitle->setCursorPosition(0);
    QTest::keyClick(w.edTitle, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(w.edTitle->cursorPosition(), 0);
    EXPECT_EQ(rootCaptions(w).size(), 3);
    QApplication::clipboard()->setText(QStringLiteral("Clip"));
    w.edTitle->setCursorPosition(0);
    QTest::keyClick(w.edTitle, Qt::Key_Insert, Qt::ShiftModifier);
    // The paste is checked only when the clipboard really holds the text, as some headless
    // platforms have none.
    if (QApplication::clipboard()->text() == QStringLiteral("Clip")) {
        EXPECT_TRUE(w.edTitle->text().startsWith(QStringLiteral("Clip")));
    }
    EXPECT_EQ(rootCaptions(w).size(), 3);
    // Restores the title text the paste may have changed before the tree steps select Group-1 by
    // its caption.
    w.edTitle->setText(QStringLiteral("Group-1"));

    focus(w.treeView());
    // In the tree the same keys act on items: Shift+Insert adds a fourth root and Ctrl+Right
    // demotes Group-1 to level 2.
    QTest::keyClick(w.treeView(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(rootCaptions(w).size(), 4);
    select(QStringLiteral("Group-1"));
    focus(w.treeView());
    QTest::keyClick(w.treeView(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(item(QStringLiteral("Group-1"))->level(), 2);
}

TEST_F(MainWindowTest, preview_ofATopicWithAnImage) {
    projectFile = makeProject();
    // A small file whose name has a space is written and recorded in images with its absolute
    // path; the topic with id 3 then refers to it as {img-id:1}.
    const QString image = folder.filePath(QStringLiteral("pic one.png"));
    QFile png(image);
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("png");
    png.close();
    execute(projectFile,
            QStringLiteral("INSERT INTO images (filename, altText, title) VALUES (\"%1\", \"a\", \"p\")")
                .arg(image));
    execute(projectFile,
            QStringLiteral("UPDATE content SET value = \"Look\n\n![pic]({img-id:1})\" WHERE id = 3"));
    openSample();
    select(QStringLiteral("Document-1"));
    PreviewPanel* preview = window().previewPanel();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->title(), QStringLiteral("Document-1 (#doc3)"));
    const QString page = preview->view()->pageHtml();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html>\n<header>")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<p data-source-line=\"1\">Look</p>"))); // for following the caret
    // The image reference must be turned into a file URL, and the view's base URL must be a local
    // file.
    EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"file:///"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("pic"))) << page.toStdString();
    EXPECT_TRUE(static_cast<MemoryHtmlView*>(preview->view())->baseUrl().isLocalFile());

    // Selecting PROJECT_TITLE gives a title with "(...)" in place of a document id.
    select(QStringLiteral("PROJECT_TITLE"));
    EXPECT_EQ(preview->title(), QStringLiteral("PROJECT_TITLE (...)"));
}

TEST_F(MainWindowTest, preview_ofAnImageStoredRelative_findsItInTheMovedProjectFolder) {
    // The image is stored relative to the project folder and the whole folder is renamed before
    // opening, so the preview must resolve the path from where the project now is; the space comes
    // out as %20.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("first/images")));
    const QString made = makeProject(QStringLiteral("first/guide.lwdoc"));
    QFile png(folder.filePath(QStringLiteral("first/images/pic one.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("png");
    png.close();
    execute(made,
            QStringLiteral(
                "INSERT INTO images (filename, altText, title) VALUES ('images/pic one.png', '', 'p')"));
    execute(made, QStringLiteral("UPDATE content SET value = '![pic]({img-id:1})' WHERE id = 3"));
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("first"), QStringLiteral("moved")));
    projectFile = folder.filePath(QStringLiteral("moved/guide.lwdoc"));
    openSample();
    select(QStringLiteral("Document-1"));
    const QString page = window().previewPanel()->view()->pageHtml();
    EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"file://") + folder.path() +
                              QStringLiteral("/moved/images/pic%20one.png\"")))
        << page.toStdString();
}

TEST_F(MainWindowTest, preview_ofTheTranslationWhenItHasTheFocus) {
    openSample();
    TFormMain& w = window();
    w.setIdLanguageTranslate(260);
    trigger("actModeTranslator");
    // Typing into both translation editors makes them the preview's source; qWaitFor allows up to
    // 2 seconds for the preview title to catch up.
    focus(w.edTitleTranslate);
    QTest::keyClicks(w.edTitleTranslate, QStringLiteral("Gruppe"));
    focus(w.edValueTranslate);
    QTest::keyClicks(w.edValueTranslate, QStringLiteral("*Text*"));
    PreviewPanel* preview = w.previewPanel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->title() == QStringLiteral("Gruppe (#doc1)"); }, 2000));
    EXPECT_TRUE(preview->view()->pageHtml().contains(QStringLiteral("<em>Text</em>")));
}

TEST_F(MainWindowTest, livePreview_followsEditsInPlaceAndTheSelection_helpKeepsItsOwnWindow) {
    openSample();
    TFormMain& w = window();
    PreviewPanel* preview = w.previewPanel();
    auto* view = static_cast<MemoryHtmlView*>(preview->view());
    // Typing in the memo must update the page in place, so keptPlace is true; choosing another
    // topic shows a fresh page, so it turns false.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->title() == QStringLiteral("Group-1 (#doc1)"); }, 2000));
    focus(w.edValue);
    w.edValue->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.edValue, QStringLiteral(" LIVE"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->pageHtml().contains(QStringLiteral("LIVE")); }, 2000));
    EXPECT_TRUE(view->keptPlace());
    select(QStringLiteral("Group-2"));
    EXPECT_EQ(preview->title(), QStringLiteral("Group-2 (#doc2)"));
    EXPECT_TRUE(view->pageHtml().contains(QStringLiteral("Group 2 information")));
    EXPECT_FALSE(view->keptPlace());

    // Help opens its own viewer and leaves the preview on Group-2; its page must hold no byte
    // order mark (U+FEFF), memo edits still reach the preview afterwards, and Markdown info reuses
    // that viewer.
    trigger("actHelp");
    ASSERT_NE(w.viewer(), nullptr);
    EXPECT_EQ(w.viewer()->windowTitle(), QStringLiteral("Markdown"));
    EXPECT_FALSE(w.viewer()->webBrowser()->pageHtml().contains(QChar(0xFEFF)));
    EXPECT_EQ(preview->title(), QStringLiteral("Group-2 (#doc2)"));
    focus(w.edValue);
    QTest::keyClicks(w.edValue, QStringLiteral(" more"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->pageHtml().contains(QStringLiteral("more")); }, 2000));
    trigger("actMarkdownInfo");
    EXPECT_TRUE(w.viewer()->webBrowser()->pageHtml().contains(QStringLiteral("Headings")));
}

TEST_F(MainWindowTest, exportWithDefaults_writesLightPagesWithLinksAndStyleFile) {
    openSample();
    // askExportData is replaced so no export dialog shows; the lambda fills the settings and
    // returns true to go on.
    window().askExportData = [](TExportData& data, const QString& project) {
        data.setExportStyle(styleLight);
        data.setStyleTitle(styleTitle(styleLight));
        data.setAddLanguagesLinks(true);
        data.setFolderExport(defaultExportFolder(project));
        return true;
    };
    std::optional<bool> completed;
    // The export finishes on its own time, so the result is caught from exportFinished and waited
    // for up to 20 seconds.
    QObject::connect(&window(), &TFormMain::exportFinished, [&completed](bool value) { completed = value; });
    trigger("actExport");
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.has_value(); }, 20000));
    EXPECT_TRUE(*completed);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    // The folder returned by defaultExportFolder is joined directly with file names, so it ends
    // with a separator.
    const QString out = defaultExportFolder(projectFile);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("index-en-us.html")));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("style.css")));
}

// The export runs on its worker while the window goes on: each case holds the worker at its first
// topic (the gate), acts on the window, then lets the worker go.
class MainWindowExportTest : public MainWindowTest {
protected:
    // Starts the export with the gate closed: each job announced by exportStarted gets its
    // progressed signal wired to take a permit, and the progress dialog must be showing when
    // trigger returns.
    void startHeldExport() {
        openSample();
        window().askExportData = [](TExportData& data, const QString& project) {
            data.setFolderExport(defaultExportFolder(project));
            return true;
        };
        QObject::connect(&window(), &TFormMain::exportStarted, [this](ExportJob* job) {
            QObject::connect(
                job, &ExportJob::progressed, job, [this] { gate.acquire(); }, Qt::DirectConnection);
        });
        QObject::connect(&window(), &TFormMain::exportFinished, [this](bool value) { completed = value; });
        trigger("actExport");
        progress = window().findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
        ASSERT_TRUE(progress && progress->isVisible());
    }
    void releaseAndWait() {
        // Lets up to 1000 progress signals through, then waits up to 20 seconds for
        // exportFinished.
        gate.release(1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return completed.has_value(); }, 20000));
    }
    // Releasing again on destruction keeps a test that failed before releaseAndWait from leaving
    // the worker blocked.
    ~MainWindowExportTest() override { gate.release(1000); }

    // Starts with no permits, so the worker stops at its first progress signal.
    QSemaphore gate;
    std::optional<bool> completed;
    QProgressDialog* progress = nullptr;
};

TEST_F(MainWindowExportTest, cancel_stopsTheRunAndAClosedWindowWaitsForItsEnd) {
    startHeldExport();
    // Clicking the progress dialog's button cancels; a close while stopping returns false without
    // asking, and after release the run reports failure while the export folder still exists, and
    // the window then hides itself.
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_FALSE(window().close()); // stopping already: no question
    EXPECT_TRUE(dialogs.questions.isEmpty());
    releaseAndWait();
    EXPECT_FALSE(*completed);
    EXPECT_TRUE(QDir(defaultExportFolder(projectFile)).exists());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }, 2000));
}

TEST_F(MainWindowExportTest, closeDuringTheRun_asksAndStopsItOnlyWhenAgreed) {
    startHeldExport();
    // The first close asks once and No keeps the run and its progress dialog; a second close with
    // Yes still returns false, as the window waits for the stopped run to end before hiding.
    dialogs.answers = {DialogAnswer::No};
    EXPECT_FALSE(window().close());
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(progress->isVisible());
    dialogs.answers = {DialogAnswer::Yes};
    EXPECT_FALSE(window().close());
    releaseAndWait();
    EXPECT_FALSE(*completed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }, 2000));
}

TEST_F(MainWindowExportTest, editsDuringTheRun_stayOutOfItsPagesAndInTheProject) {
    startHeldExport();
    // An edit saved while the worker is held must not appear in the exported index page, yet the
    // project stays modified.
    select(QStringLiteral("Group-1"));
    window().edValue->setPlainText(QStringLiteral("Written while the export ran"));
    window().saveCurrentItem(true, false);
    releaseAndWait();
    EXPECT_TRUE(*completed);
    EXPECT_FALSE(readFile(defaultExportFolder(projectFile) + QStringLiteral("index-en-us.html"))
                     .contains(QStringLiteral("Written while the export ran")));
    EXPECT_TRUE(window().session().isModifedProject());
}

TEST_F(MainWindowTest, exportFailure_reachesTheUserAsAMessage) {
    openSample();
    // An ordinary file sits where the export path needs a folder, so writing under it fails and
    // the single message must name that path.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    window().askExportData = [&](TExportData& data, const QString&) {
        data.setFolderExport(blocker.fileName() + QStringLiteral("/out/"));
        return true;
    };
    std::optional<bool> completed;
    QObject::connect(&window(), &TFormMain::exportFinished, [&completed](bool value) { completed = value; });
    trigger("actExport");
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.has_value(); }, 20000));
    EXPECT_FALSE(*completed);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(blocker.fileName()))
        << dialogs.messages.first().toStdString();
}

TEST_F(MainWindowTest, exportWithoutProject_exportsNothing) {
    // With no project open, the export command must write nothing to the default documents export
    // folder.
    window();
    trigger("actExport");
    EXPECT_FALSE(QDir(getDocumentsFolder(false) + QStringLiteral("export")).exists());
}

TEST_F(MainWindowTest, indexView_replacesCaptions) {
    openSample();
    // The debug index view replaces each caption with its internal numbers followed by the title.
    trigger("actDebugShowIndexes");
    EXPECT_TRUE(window().treeModel()->index(0, 0).data().toString().startsWith(
        QStringLiteral("lvl: 1, i: 0, g: 0, db: 1, sort: 1, title: Group-1")));
}

TEST_F(MainWindowTest, styles_onlyPresentFilesAreOffered) {
    // Only Dark.Style exists, so it is the only visible style entry; applying it sets the
    // application style sheet, and loading a missing file reports its path.
    QDir(folder.path()).mkpath(QStringLiteral("styles"));
    QFile style(folder.filePath(QStringLiteral("styles/Dark.Style")));
    ASSERT_TRUE(style.open(QIODevice::WriteOnly));
    style.write("QWidget { color: #123456; }");
    style.close();
    TFormMain& w = window();
    EXPECT_TRUE(w.menuStyle->menuAction()->isVisible());
    QStringList visible;
    for (QAction* act : w.menuStyle->actions())
        if (act->isVisible())
            visible << act->text();
    EXPECT_EQ(visible, QStringList{QStringLiteral("Dark.Style")});
    trigger("actStyleDark");
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#123456")));
    w.loadStyleFromFile(folder.filePath(QStringLiteral("styles/None.style")));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Style file not exists: ") +
                                           folder.filePath(QStringLiteral("styles/None.style")));
    // The application object lives for the whole test run, so the style sheet is reset for the
    // tests that follow.
    qApp->setStyleSheet(QString());
}

TEST_F(MainWindowTest, webLinks_videoFailureIsReported_homepageFailureIsNot) {
    // Every URL open fails here: the homepage failure stays silent, the video failure gives one
    // message, and both opens are still attempted.
    urlOpensSucceed = false;
    trigger("actVisitHomepage");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    trigger("actVideoTutorial");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Can not open URL: https://")));
    EXPECT_EQ(openedUrls.size(), 2);
}

} // namespace
