// The program remembers the work: a project named at start, File > Recent Projects, the folder of
// the last Open, and each project's topic, translation language and translator mode.

#include "app/content_tree_view.h"
#include "app/recent_projects.h"
#include "content/tree_item_data.h"
#include "main_window_fixture.h"
#include "settings/engine_options.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

namespace {

// Keeps only file names, so the expected lists read short and do not depend on the temporary path.
QStringList pathsOf(const QList<RememberedProject>& projects) {
    QStringList paths;
    for (const RememberedProject& project : projects)
        paths << QFileInfo(project.path).fileName();
    return paths;
}

} // namespace

TEST_F(MainWindowTest, recentProjects_newestFirstBoundedAndWithoutMissingFiles) {
    TEngineOptions options(folder.filePath(QStringLiteral("recent.ini")), nullptr);
    RecentProjects recent(options);
    // Each path is created as a file, because entries whose file is missing are dropped.
    for (int i = 0; i < RecentProjects::capacity + 2; ++i) {
        const QString path = folder.filePath(QStringLiteral("p%1.lwdoc").arg(i));
        QFile(path).open(QIODevice::WriteOnly);
        // The fields are path, topic, translation language and translator mode, as the checks on
        // p5 below read them.
        recent.remember({path, i, 0, false});
    }
    // The same file under another name moves to the front with its new state.
    recent.remember({folder.filePath(QStringLiteral("sub/../p5.lwdoc")), 77, 260, true});
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("p10.lwdoc"))));

    const QList<RememberedProject> entries = recent.entries();
    // The list is worked for a capacity of ten: twelve files leave p11 down to p2, p5 moves to the
    // front, and p10, deleted, is dropped, which leaves nine entries.
    EXPECT_EQ(pathsOf(entries), (QStringList{"p5.lwdoc", "p11.lwdoc", "p9.lwdoc", "p8.lwdoc", "p7.lwdoc",
                                             "p6.lwdoc", "p4.lwdoc", "p3.lwdoc", "p2.lwdoc"}));
    const std::optional<RememberedProject> p5 = recent.find(folder.filePath(QStringLiteral("p5.lwdoc")));
    ASSERT_TRUE(p5.has_value());
    EXPECT_EQ(p5->topic, 77);
    EXPECT_EQ(p5->translationLanguage, 260);
    EXPECT_TRUE(p5->translatorMode);
    // The missing file left the settings too.
    EXPECT_EQ(pathsOf(RecentProjects(options).entries()), pathsOf(entries));
}

TEST_F(MainWindowTest, startFile_opensTheProjectOrSaysWhyNot) {
    TFormMain& w = window();
    const QString missing = folder.filePath(QStringLiteral("gone.lwdoc"));
    w.openStartFile(missing);
    // A missing start file gives a message ending in (missing), and nothing opens.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Can not open file: ") + missing + QStringLiteral(" (missing)")});
    EXPECT_FALSE(w.isDocumentOpened());

    projectFile = makeProject();
    const QString previous = QDir::currentPath();
    // The relative name is resolved against the current folder; the old folder is restored at once
    // so later tests are not affected.
    QDir::setCurrent(folder.path());
    w.openStartFile(QStringLiteral("guide.lwdoc"));
    QDir::setCurrent(previous);
    EXPECT_TRUE(w.isDocumentOpened());
    // The session keeps the full path, not the relative name it was given.
    EXPECT_EQ(w.session().fileHelper().sourceFilename(), projectFile);
}

TEST_F(MainWindowTest, reopeningFromRecent_takesUpTopicLanguageAndTranslatorMode) {
    openSample();
    TFormMain& w = window();
    // Adding a language modifies the project, so the Yes below saves it and the close records the
    // topic, the language and the mode.
    ASSERT_TRUE(w.session().addProjectLanguage(260));
    select(QStringLiteral("Document-1"));
    w.setIdLanguageTranslate(260);
    trigger("actModeTranslator");
    dialogs.answers.push_back(DialogAnswer::Yes);
    trigger("actCloseDoc");
    ASSERT_FALSE(w.isDocumentOpened());
    EXPECT_FALSE(w.isTranslatorMode());

    // The menu builds its entries when it is about to show, so the signal is emitted by hand.
    emit w.menuRecent->aboutToShow();
    const QList<QAction*> entries = w.menuRecent->actions();
    ASSERT_EQ(entries.size(), 1);
    // The entry starts with an &1 accelerator and the file name.
    EXPECT_TRUE(entries[0]->text().startsWith(QStringLiteral("&1 guide.lwdoc")));
    entries[0]->trigger();
    ASSERT_TRUE(w.isDocumentOpened());
    EXPECT_EQ(w.edTitle->text(), QStringLiteral("Document-1"));
    EXPECT_EQ(w.idLanguageTranslate(), 260);
    EXPECT_TRUE(w.isTranslatorMode());
}

TEST_F(MainWindowTest, open_startsInTheFolderOfTheLastOpen) {
    TFormMain& w = window();
    QDir().mkpath(folder.filePath(QStringLiteral("projects")));
    const QString inside = makeProject(QStringLiteral("projects/inside.lwdoc"));
    dialogs.fileNames.push_back(inside);
    trigger("actOpen");
    ASSERT_TRUE(w.isDocumentOpened());
    trigger("actOpen");
    // The chooser starts in the folder of the last file opened, with a trailing slash.
    EXPECT_EQ(dialogs.chooserFolder, folder.filePath(QStringLiteral("projects/")));
}
