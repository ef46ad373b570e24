#pragma once
// What the GUI tests share: one application object for the whole run, an HTML view that keeps
// the page text, and a dialog service that answers from a script and records every question.

#include "app/dialog_service.h"
#include "app/views/html_view.h"

#include <QStringList>
#include <deque>
#include <functional>

#include <QString>
#include <ostream>

class QApplication;

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Created on first use, before any widget; lives until the process ends.
QApplication& testApplication();

// A first base class or member that makes the application object before any widget member.
struct WithApplication {
    WithApplication() { testApplication(); }
};

class MemoryHtmlView : public HtmlView {
public:
    explicit MemoryHtmlView(QWidget* parent);
    QWidget* widget() override { return FWidget; }
    void showPage(const QString& html, const QUrl& baseUrl) override {
        FHtml = html;
        FBaseUrl = baseUrl;
        FKeptPlace = false;
    }
    void updatePage(const QString& html, const QUrl& baseUrl) override {
        showPage(html, baseUrl);
        FKeptPlace = true;
    }
    void revealSourceLine(int line) override { FRevealedLines << line; }
    QString pageHtml() const override { return FHtml; }
    void clear() override { FHtml.clear(); }
    // The lines asked to be brought into view, oldest first.
    const QList<int>& revealedLines() const { return FRevealedLines; }
    const QUrl& baseUrl() const { return FBaseUrl; }
    // Whether the page shown last kept the reader's place (an update rather than a new page).
    bool keptPlace() const { return FKeptPlace; }
    // A click on a link to "#name" in the page; true when the program took it.
    bool clickPageLink(const QString& name) const { return offerPageLink(name); }

private:
    QWidget* FWidget;
    QString FHtml;
    QUrl FBaseUrl;
    bool FKeptPlace = false;
    QList<int> FRevealedLines;
};

HtmlViewFactory memoryHtmlViews();

class ScriptedDialogs : public DialogService {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    DialogAnswer ask(QWidget* parent, const QString& text, bool withCancel) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter, const QString& defaultSuffix) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    int execDialog(QDialog& dialog) override;

    // Answers given in order; a question without a scripted answer fails the test.
    std::deque<DialogAnswer> answers;
    std::deque<QString> fileNames;
    // The folder the last file chooser started in, and its filter.
    QString chooserFolder;
    QString chooserFilter;
    // Runs instead of a modal dialog (it may fill and close it); without one the dialog is rejected.
    std::function<int(QDialog&)> onDialog;

    QStringList messages;
    QStringList questions;
    QStringList dialogs;
};
