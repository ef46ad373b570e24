/*
 * Builds the project languages window and ties it to the content session. readLanguages copies the
 * session's project languages into FItems and fills the list in the same order, so a row indexes
 * FItems; it runs whenever the session reports languagesChanged. Add opens the language picker
 * and, after OK, asks the session for a refusal before adding; Delete asks for confirmation before
 * removing the language from the session. Neither touches the list itself, and both run through
 * runGuarded, so a thrown error becomes a message. Choose accepts the window and is enabled only
 * while an entry is selected.
 */
#include "app/dialogs/form_languages.h"

#include "app/access_keys.h"
#include "app/dialog_service.h"
#include "app/dialogs/dialog_header.h"
#include "app/dialogs/form_lang_library.h"
#include "app/dialogs/guarded_action.h"
#include "content/content_session.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Also the caption restored whenever nothing is selected.
const QString chooseCaption = QStringLiteral("Choose");

} // namespace

TFormLanguages::TFormLanguages(ContentSession& session, DialogService& dialogs, QWidget* parent)
    : QDialog(parent), FSession(session), FDialogs(dialogs) {
    setObjectName(QStringLiteral("TFormLanguages"));
    setWindowTitle(QStringLiteral("Languages"));
    setWindowFlag(Qt::Tool);
    resize(420, 400);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* header = createDialogHeader(QStringLiteral("Languages"), 65, this);
    btnNewLanguage = new QPushButton(QStringLiteral("Add"), header);
    btnNewLanguage->setObjectName(QStringLiteral("btnNewLanguage"));
    btnNewLanguage->setToolTip(QStringLiteral("Add new language"));
    Button1 = new QPushButton(QStringLiteral("Delete"), header);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Delete selected language"));
    header->layout()->addWidget(btnNewLanguage);
    header->layout()->addWidget(Button1);
    layout->addWidget(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    treeLanguages = new QListWidget(this);
    treeLanguages->setObjectName(QStringLiteral("treeLanguages"));
    treeLanguages->setSelectionMode(QAbstractItemView::SingleSelection);
    body->addWidget(treeLanguages);

    btnChooseLanguage = new QPushButton(chooseCaption, this);
    btnChooseLanguage->setObjectName(QStringLiteral("btnChooseLanguage"));
    btnChooseLanguage->setMinimumWidth(220);
    btnChooseLanguage->setEnabled(false);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnChooseLanguage);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    body->addLayout(buttons);
    layout->addLayout(body);
    // None of the buttons becomes the default on focus, so Enter does not press one of them.
    for (QPushButton* button : {btnNewLanguage, Button1, btnChooseLanguage, btnClose})
        button->setAutoDefault(false);

    // A failing statement is shown and the window stays open.
    connect(btnNewLanguage, &QPushButton::clicked, this,
            [this] { runGuarded(FDialogs, this, [this] { actAddNewLanguageExecute(); }); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { runGuarded(FDialogs, this, [this] { actDeleteLanguageExecute(); }); });
    // Choose only accepts; the selected entry stays readable through getSelectedLanguage.
    connect(btnChooseLanguage, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(treeLanguages, &QListWidget::itemSelectionChanged, this, &TFormLanguages::updateButton);
    // The list is rebuilt whenever the session reports a change to its languages, which keeps
    // FItems and the rows in step.
    connect(&FSession, &ContentSession::languagesChanged, this, &TFormLanguages::readLanguages);
    assignAccessKeys(*this);
}

void TFormLanguages::readLanguages() {
    treeLanguages->clear();
    // Replacing FItems makes any pointer handed out by getSelectedLanguage before this call
    // invalid.
    FItems = FSession.projectLanguages();
    for (const TLanguageItem& language : FItems) {
        auto* entry = new QListWidgetItem(language.getFullTitle(), treeLanguages);
        entry->setData(Qt::UserRole, language.idLanguage());
    }
    // Clearing the list dropped the selection, so this disables Choose and restores its caption.
    updateButton();
}

void TFormLanguages::actAddNewLanguageExecute() {
    // The picker lives only for this call; its selected item is used by reference before the
    // picker goes away.
    TFormLangLibrary picker(this);
    picker.init();
    if (FDialogs.execDialog(picker) != QDialog::Accepted)
        return;
    // An accepted picker with nothing selected adds nothing.
    if (const TLanguageItem* language = picker.getSelectedLanguage())
        addNewLanguageToDB(*language);
}

void TFormLanguages::addNewLanguageToDB(const TLanguageItem& newLng) {
    // The session gives its reason as text; an empty text means the language may be added, a
    // non-empty one is shown and nothing changes.
    if (const QString refusal = FSession.addProjectLanguageRefusal(newLng.idLanguage()); !refusal.isEmpty()) {
        FDialogs.showMessage(this, refusal);
        return;
    }
    FSession.addProjectLanguage(newLng.idLanguage());
}

void TFormLanguages::actDeleteLanguageExecute() {
    const TLanguageItem* selected = getSelectedLanguage();
    // Without a selected entry Delete does nothing.
    if (!selected)
        return;
    // Only the language leaves the list: its translations stay in the file and come back with it.
    const QString question = QStringLiteral("Remove %1 from the languages of this project?\n"
                                            "Its translations stay in the project file and return "
                                            "when the language is added again.")
                                 .arg(selected->getFullTitle());
    // Any answer but Yes, including closing the box, keeps the language.
    if (FDialogs.ask(this, question, false) != DialogAnswer::Yes)
        return;
    FSession.deleteProjectLanguage(selected->idLanguage());
}

void TFormLanguages::updateButton() {
    // Only a selected entry can be chosen; the current item alone is not a choice.
    const TLanguageItem* selected = getSelectedLanguage();
    // Only a selected entry enables Choose; the current item without a selection does not.
    btnChooseLanguage->setEnabled(selected != nullptr);
    // With a language selected the button reads "Choose: " followed by that language's full title.
    btnChooseLanguage->setText(selected ? QStringLiteral("Choose: ") + selected->getFullTitle()
                                        : chooseCaption);
}

const TLanguageItem* TFormLanguages::getSelectedLanguage() const {
    const QList<QListWidgetItem*> selected = treeLanguages->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    // Same indexing as in the picker: the row of the single selected entry is its position in
    // FItems.
    return &FItems[static_cast<size_t>(treeLanguages->row(selected.first()))];
}
