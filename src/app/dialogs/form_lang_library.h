#pragma once
// The modal picker over the 42 built-in languages. The window owns the language items its list
// entries stand for.

#include "languages/language_library.h"

#include <QDialog>
#include <vector>

class QListWidget;
class QPushButton;

class TFormLangLibrary : public QDialog {
    Q_OBJECT
public:
    explicit TFormLangLibrary(QWidget* parent = nullptr);

    // Fills the list in the table's order.
    void init();
    // The item of the selected entry (owned by the window), or null when nothing is selected.
    const TLanguageItem* getSelectedLanguage() const;

    QListWidget* treeLanguages = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    std::vector<TLanguageItem> FItems;
};
