#pragma once
// The project languages window: lists the open project's further languages, adds one picked
// from the built-in table, deletes one, and lets the user choose the translation language.
// Changes reach the project's working copy at once and mark it modified; the list follows the
// session's languages. The session and the dialog service are not owned.

#include "languages/language_library.h"

#include <QDialog>
#include <vector>

class ContentSession;
class DialogService;
class QListWidget;
class QPushButton;

class TFormLanguages : public QDialog {
    Q_OBJECT
public:
    TFormLanguages(ContentSession& session, DialogService& dialogs, QWidget* parent = nullptr);

    // Rebuilds the list; nothing is selected afterwards, so "Choose" is disabled again. Runs
    // whenever the session's languages change.
    void readLanguages();
    void actAddNewLanguageExecute();
    void addNewLanguageToDB(const TLanguageItem& newLng);
    void actDeleteLanguageExecute();
    void updateButton();
    // The item of the selected entry (owned by the window), or null when nothing is selected.
    const TLanguageItem* getSelectedLanguage() const;

    QPushButton* btnNewLanguage = nullptr;
    QPushButton* Button1 = nullptr;
    QListWidget* treeLanguages = nullptr;
    QPushButton* btnChooseLanguage = nullptr;
    QPushButton* btnClose = nullptr;

private:
    ContentSession& FSession;
    DialogService& FDialogs;
    std::vector<TLanguageItem> FItems;
};
