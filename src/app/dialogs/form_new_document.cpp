#include "app/dialogs/form_new_document.h"

#include "app/access_keys.h"
#include "app/dialog_service.h"
#include "app/dialogs/dialog_header.h"
#include "languages/language_library.h"
#include "project/project_file.h"
#include "settings/text_utils.h"

#include <QFileInfo>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormNewDocument::TFormNewDocument(DialogService& dialogs, QWidget* parent)
    : QDialog(parent), FDialogs(dialogs) {
    setObjectName(QStringLiteral("TFormNewDocument"));
    setWindowTitle(QStringLiteral("New Document"));
    resize(359, 514);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createDialogHeader(QStringLiteral("New Document"), 73, this));

    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(16, 12, 16, 16);
    fields->setSpacing(4);
    // Puts the caption, the field and 10 pixels of space into the column; buddy is passed apart
    // from field because the file row is a container whose line edit must take the label's focus.
    auto addField = [this, fields](const QString& caption, QWidget* field, QWidget* buddy) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(buddy);
        fields->addWidget(label);
        fields->addWidget(field);
        fields->addSpacing(10);
    };

    edTitle = new QLineEdit(this);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    addField(QStringLiteral("Title:"), edTitle, edTitle);
    edDescription = new QLineEdit(this);
    edDescription->setObjectName(QStringLiteral("edDescription"));
    addField(QStringLiteral("Description"), edDescription, edDescription);

    // A combo box selects its first entry by itself; index -1 with a placeholder makes the user
    // choose.
    edDefLanguage = new QComboBox(this);
    edDefLanguage->setObjectName(QStringLiteral("edDefLanguage"));
    for (int index = 0; index < TLanguageLibrary::count(); ++index) {
        const TLanguageItem language(TLanguageLibrary::getByIndex(index));
        edDefLanguage->addItem(language.getFullTitle(), language.idLanguage());
    }
    edDefLanguage->setPlaceholderText(QStringLiteral("Choose a language"));
    edDefLanguage->setCurrentIndex(-1);
    edDefLanguage->setMaxVisibleItems(15);
    addField(QStringLiteral("Default Language"), edDefLanguage, edDefLanguage);

    auto* fileRow = new QWidget(this);
    auto* fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    edFilename = new QLineEdit(fileRow);
    edFilename->setObjectName(QStringLiteral("edFilename"));
    btnFilename = new QPushButton(QStringLiteral("..."), fileRow);
    btnFilename->setObjectName(QStringLiteral("btnFilename"));
    btnFilename->setFixedWidth(40);
    btnFilename->setAutoDefault(false);
    fileLayout->addWidget(edFilename);
    fileLayout->addWidget(btnFilename);
    addField(QStringLiteral("Filename"), fileRow, edFilename);

    edCopyright = new QLineEdit(this);
    edCopyright->setObjectName(QStringLiteral("edCopyright"));
    addField(QStringLiteral("Copyright"), edCopyright, edCopyright);
    fields->addStretch();

    // Must run before the connections below, which use btnOk and btnCancel.
    fields->addLayout(createOkCancelRow(QStringLiteral("Create"), this, btnOk, btnCancel));
    layout->addLayout(fields);

    connect(btnFilename, &QPushButton::clicked, this, &TFormNewDocument::btnFilenameClick);
    connect(btnOk, &QPushButton::clicked, this, &TFormNewDocument::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The title takes the focus first, so typing starts there.
    edTitle->setFocus();
    assignAccessKeys(*this);
}

void TFormNewDocument::btnFilenameClick() {
    const QString chosen =
        FDialogs.saveFileName(this, QStringLiteral("New Document"), FDefaultFolder,
                              QStringLiteral("LXW Projects (*.lwdoc)"), QStringLiteral("lwdoc"));
    // A cancelled chooser gives an empty name, which leaves the typed file name as it was.
    if (!chosen.isEmpty())
        edFilename->setText(chosen);
}

bool TFormNewDocument::isValidInput() {
    // The language counts as given only when an entry is chosen, that is at index 0 or more.
    std::vector<DocumentPropertyProblem> problems = documentPropertiesProblems(
        edTitle->text(), edDescription->text(), edDefLanguage->currentIndex() >= 0, edFilename->text());
    // Found here, before the window closes and the open project is closed, so nothing typed is lost.
    if (!trimLowChars(edFilename->text()).isEmpty() &&
        QFileInfo::exists(ProjectFile::resolveNewFilename(edFilename->text(), FDefaultFolder)))
        problems.push_back(
            {DocumentField::Filename, QStringLiteral("File exists! Please choose new filename.")});
    // The file message, when present, always comes after those from documentPropertiesProblems;
    // for example an empty title and an existing file give two lines, the title's first, and the
    // title field takes the focus.
    QStringList lines;
    for (const DocumentPropertyProblem& problem : problems)
        lines << problem.message;
    // Empty when there are no problems, so a message from an earlier failed try does not stay.
    FerrorMessage = lines.join(QLatin1Char('\n'));
    if (!problems.empty())
        fieldOf(problems.front().field)->setFocus();
    return problems.empty();
}

QWidget* TFormNewDocument::fieldOf(DocumentField field) const {
    switch (field) {
    case DocumentField::Title:
        return edTitle;
    case DocumentField::Description:
        return edDescription;
    case DocumentField::DefaultLanguage:
        return edDefLanguage;
    case DocumentField::Filename:
        // Filename falls through to the return after the switch, which also catches any value not
        // listed.
        break;
    }
    return edFilename;
}

void TFormNewDocument::btnOkClick() {
    if (isValidInput())
        accept();
    else
        FDialogs.showMessage(this, FerrorMessage);
}

TDocumentProperties TFormNewDocument::DocumentProperties() const {
    TDocumentProperties properties;
    // The file name is taken as typed, untrimmed, unlike the text fields below.
    properties.setFilename(projectFilename());
    properties.setDefaultLanguageID(projectLanguage());
    properties.setDocumentTitle(edTitle->text().trimmed());
    properties.setDocumentDescription(edDescription->text().trimmed());
    properties.setCopyright(edCopyright->text().trimmed());
    return properties;
}

void TFormNewDocument::setDocumentProperties(const TDocumentProperties& properties) {
    edTitle->setText(properties.DocumentTitle());
    edDescription->setText(properties.DocumentDescription());
    // findData gives -1 for an id not in the box, which leaves it at the placeholder with no
    // language chosen.
    edDefLanguage->setCurrentIndex(edDefLanguage->findData(properties.DefaultLanguageID()));
    edFilename->setText(properties.Filename());
    edCopyright->setText(properties.Copyright());
}

QString TFormNewDocument::projectFilename() const {
    return edFilename->text();
}

int TFormNewDocument::projectLanguage() const {
    // With an entry chosen the id comes from the data stored with that entry when the box was
    // filled; for example a language added with id 5 returns 5, and no choice returns 0.
    return edDefLanguage->currentIndex() >= 0 ? edDefLanguage->currentData().toInt() : 0;
}
