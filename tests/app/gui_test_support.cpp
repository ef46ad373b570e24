/*
 * Supplies the shared GUI test doubles: one application object made on first call and never freed,
 * an HTML view whose widget is a plain focusable QWidget, and a dialog service that replays queued
 * answers and file names while logging each message, question and dialog class name.
 */
#include "gui_test_support.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    // QApplication keeps references to argc and argv, so they are static; the attribute is set
    // inside the one-time initialiser because it only takes effect before the application is
    // constructed.
    static QApplication* app = [] {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return new QApplication(argc, argv);
    }();
    return *app;
}

MemoryHtmlView::MemoryHtmlView(QWidget* parent) : FWidget(new QWidget(parent)) {
    FWidget->setFocusPolicy(Qt::StrongFocus); // as a web view takes the focus
}

HtmlViewFactory memoryHtmlViews() {
    return [](QWidget* parent, UrlOpener) { return std::make_unique<MemoryHtmlView>(parent); };
}

void ScriptedDialogs::showMessage(QWidget*, const QString& text) {
    messages << text;
}

DialogAnswer ScriptedDialogs::ask(QWidget*, const QString& text, bool) {
    questions << text;
    // An unscripted question adds a non-fatal failure and answers Cancel, so the code under test
    // can go on.
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return DialogAnswer::Cancel;
    }
    const DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedDialogs::openFileName(QWidget*, const QString&, const QString& folder,
                                      const QString& filter) {
    chooserFolder = folder;
    chooserFilter = filter;
    if (fileNames.empty())
        return {};
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, const QString&) {
    // Save and folder choosers draw from the same fileNames queue as the open chooser, in call
    // order; the default suffix is dropped and the folder chooser records an empty filter.
    return openFileName(parent, caption, folder, filter);
}

QString ScriptedDialogs::chooseFolder(QWidget* parent, const QString& caption, const QString& folder) {
    return openFileName(parent, caption, folder, {});
}

int ScriptedDialogs::execDialog(QDialog& dialog) {
    dialogs << dialog.metaObject()->className();
    return onDialog ? onDialog(dialog) : QDialog::Rejected;
}
