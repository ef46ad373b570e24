/*
 * Builds the language picker: a header, a single-selection list and OK and Cancel, where a
 * double-click on an entry accepts like OK. init copies each item of the built-in language table
 * into FItems and adds one list entry per item in the same order, so a list row is also an index
 * into FItems. getSelectedLanguage depends on that order to return a pointer into FItems. Call
 * init before showing the window; a returned pointer is valid only until the next init or the
 * window's end.
 */
#include "app/dialogs/form_lang_library.h"

#include "app/access_keys.h"
#include "app/dialogs/dialog_header.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormLangLibrary::TFormLangLibrary(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormLangLibrary"));
    setWindowTitle(QStringLiteral("Languages"));
    resize(360, 480);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createDialogHeader(QStringLiteral("Languages"), 73, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    treeLanguages = new QListWidget(this);
    treeLanguages->setObjectName(QStringLiteral("treeLanguages"));
    treeLanguages->setSelectionMode(QAbstractItemView::SingleSelection);
    body->addWidget(treeLanguages);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    body->addLayout(buttons);
    layout->addLayout(body);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click both selects the entry and accepts, so the caller finds a selection
    // afterwards.
    connect(treeLanguages, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    assignAccessKeys(*this);
}

// Clearing both the list and FItems first keeps rows and items in step when init runs again; each
// entry also carries the language id under Qt::UserRole.
void TFormLangLibrary::init() {
    treeLanguages->clear();
    FItems.clear();
    for (int index = 0; index < TLanguageLibrary::count(); ++index) {
        FItems.emplace_back(TLanguageLibrary::getByIndex(index));
        auto* entry = new QListWidgetItem(FItems.back().getFullTitle(), treeLanguages);
        entry->setData(Qt::UserRole, FItems.back().idLanguage());
    }
}

const TLanguageItem* TFormLangLibrary::getSelectedLanguage() const {
    const QList<QListWidgetItem*> selected = treeLanguages->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    // The row of the first selected entry indexes FItems directly, which holds only while init
    // alone fills the list; single selection leaves at most one selected entry.
    return &FItems[static_cast<size_t>(treeLanguages->row(selected.first()))];
}
