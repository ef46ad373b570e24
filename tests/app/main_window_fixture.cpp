/*
 * Builds the main window on demand inside a temporary folder marked as portable, handing it
 * scripted dialogs, the chosen HTML views and hooks that record URL opens and report the Ctrl key.
 * The other helpers make, change and read project files apart from the window, pick tree items by
 * caption and trigger named actions. Fields such as startFile or htmlViews only count if they are
 * set before the first window() call.
 */
#include "main_window_fixture.h"

#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "project/document_properties.h"
#include "project/project_file.h"
#include "settings/app_paths.h"

#include <QFile>
#include <QTest>

MainWindowTest::MainWindowTest() {
    // Opening for writing creates the empty marker file in the folder before the application
    // folder is pointed at it.
    QFile marker(folder.filePath(QStringLiteral("portable.ini")));
    marker.open(QIODevice::WriteOnly);
    overrideAppFolder(folder.path(), QStringLiteral("lexiweave"));
}

MainWindowTest::~MainWindowTest() {
    // The window goes first, while the override still points at the temporary folder, so whatever
    // it does as it is destroyed stays inside that folder.
    FWindow.reset();
    overrideAppFolder(QString());
}

TFormMain& MainWindowTest::window() {
    if (!FWindow) {
        AppServices services;
        services.dialogs = &dialogs;
        services.htmlViews = htmlViews;
        // Both hooks capture this and read the fields on each call, so a test may change
        // urlOpensSucceed or ctrlDown after the window exists.
        services.openUrl = [this](const QUrl& url) {
            openedUrls << url;
            return urlOpensSucceed;
        };
        services.isCtrlKeyDown = [this] { return ctrlDown; };
        FWindow = std::make_unique<TFormMain>(services);
        FWindow->show();
        // As the program does with a file named on its command line: before the first activation.
        if (!startFile.isEmpty())
            FWindow->openStartFile(startFile);
        FWindow->activateWindow();
        // EXPECT rather than ASSERT, because the function must still return the window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        // Lets events queued by showing and activating run before the test goes on.
        QCoreApplication::processEvents();
    }
    return *FWindow;
}

QString MainWindowTest::makeProject(const QString& name) {
    TDocumentProperties properties;
    properties.setDocumentTitle(QStringLiteral("Guide"));
    properties.setDocumentDescription(QStringLiteral("How to"));
    properties.setDefaultLanguageID(220);
    properties.setFilename(folder.filePath(name));
    ProjectFile session(nullptr);
    EXPECT_TRUE(session.createDocument(properties));
    return properties.Filename();
}

void MainWindowTest::openSample() {
    // A project file set earlier, for example one changed by execute(), is opened instead of a new
    // sample.
    if (projectFile.isEmpty())
        projectFile = makeProject();
    ASSERT_TRUE(window().openDocument(projectFile));
}

// The file is saved and closed again, so the change is on disk before a window opens it.
void MainWindowTest::execute(const QString& projectFile, const QString& sql) {
    ProjectFile session(nullptr);
    ASSERT_TRUE(session.openDocument(projectFile));
    session.database().connection().execute(sql);
    ASSERT_TRUE(session.saveDocument());
    session.closeDocument();
}

QString MainWindowTest::readValue(const QString& projectFile, int id) {
    // A copy of its own, so the window's working copy of the same file stays untouched.
    QTemporaryDir privateFolder;
    const QString copy = privateFolder.filePath(QStringLiteral("read.lwdoc"));
    if (!QFile::copy(projectFile, copy))
        return QStringLiteral("<cannot copy>");
    ProjectFile session(nullptr);
    if (!session.openDocument(copy))
        return QStringLiteral("<cannot open>");
    const std::optional<ContentRecord> row = session.database().content().find(id);
    // An id with no row gives an empty string; the two failures above give their own marked texts
    // instead.
    const QString value = row ? row->value : QString();
    session.closeDocument();
    return value;
}

// A linear search that returns the first item whose caption matches; with no match it records a
// non-fatal failure and returns null.
TreeItem* MainWindowTest::item(const QString& caption) {
    for (TreeItem* candidate : window().session().tree().allItems())
        if (candidate->caption() == caption)
            return candidate;
    ADD_FAILURE() << "no item " << caption.toStdString();
    return nullptr;
}

void MainWindowTest::select(const QString& caption) {
    TreeItem* target = item(caption);
    ASSERT_NE(target, nullptr);
    window().treeView()->setCurrentIndex(window().treeModel()->indexOf(target));
}

void MainWindowTest::trigger(const char* actionName) {
    QAction* act = window().action(QString::fromLatin1(actionName));
    ASSERT_NE(act, nullptr) << actionName;
    act->trigger();
}

void MainWindowTest::focus(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

// Unlike the other helpers it reads FWindow without making it, so window() must have been called
// first.
QString MainWindowTest::caption() const {
    return FWindow->windowTitle();
}

QStringList MainWindowTest::rootCaptions(TFormMain& w) {
    QStringList captions;
    for (int i = 0; i < w.treeModel()->rowCount(); ++i)
        captions << w.treeModel()->index(i, 0).data().toString();
    return captions;
}
