#pragma once
// A main window in a private portable folder (settings, documents, demo and styles all inside
// it), with scripted dialogs, in-memory HTML views and a sample project made by the code itself.

#include "app/form_main.h"
#include "gui_test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TreeItem;

class MainWindowTest : public ::testing::Test, public WithApplication {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Makes the window (once); the folder may be prepared before.
    TFormMain& window();
    // A new project "guide.lwdoc" with the sample content, English as its language.
    QString makeProject(const QString& name = QStringLiteral("guide.lwdoc"));
    // Opens the sample project in the window and checks it opened.
    void openSample();
    // Runs a statement on a project file outside the window.
    static void execute(const QString& projectFile, const QString& sql);
    static QString readValue(const QString& projectFile, int id);

    TreeItem* item(const QString& caption);
    void select(const QString& caption);
    void trigger(const char* actionName);
    void focus(QWidget* widget);
    QString caption() const;
    // The captions of the tree view's top level, in order.
    static QStringList rootCaptions(TFormMain& w);

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    // The HTML views the window makes; may be replaced before the window is made.
    HtmlViewFactory htmlViews = memoryHtmlViews();
    QList<QUrl> openedUrls;
    bool urlOpensSucceed = true;
    bool ctrlDown = false;
    QString projectFile;
    // A project named on the command line, opened as the window first shows.
    QString startFile;
    std::unique_ptr<TFormMain> FWindow;
};
