/*
 * Builds the export dialog and turns its widgets into TExportData. It has a format combo, a folder
 * field with a chooser, a style picker that gets one picture per style, the format switches, a
 * safe-mode notice and a hidden row for translation gaps. The caller first calls setupForm with
 * the project file to show the default folder. It may then call setChoices with remembered choices
 * and setTranslationGaps. After the dialog is accepted, it reads choices() to remember and
 * ExportData() to run. formatChanged keeps the switches that can be used in step with the format,
 * and FidExportStyle follows the style picked. OK is refused while the folder field is blank.
 */
#include "app/dialogs/form_export.h"

#include "app/access_keys.h"
#include "app/dialog_service.h"
#include "app/dialogs/dialog_header.h"
#include "app/dialogs/style_picker.h"
#include "export/safe_page_text.h"
#include "settings/app_paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

TFormExport::TFormExport(DialogService& dialogs, QWidget* parent) : QDialog(parent), FDialogs(dialogs) {
    setObjectName(QStringLiteral("TFormExport"));
    setWindowTitle(QStringLiteral("Export to HTML"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createDialogHeader(QStringLiteral("Export"), 73, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 16);
    body->setSpacing(4);
    auto* formatLabel = new QLabel(QStringLiteral("&Format"), this);
    body->addWidget(formatLabel);
    cbFormat = new QComboBox(this);
    cbFormat->setObjectName(QStringLiteral("cbFormat"));
    // Each item stores its ExportFormat as an int in the item data. The lookups below go by that
    // data, not by row position.
    cbFormat->addItem(QStringLiteral("Single page per language"), static_cast<int>(ExportFormat::SinglePage));
    cbFormat->addItem(QStringLiteral("Website: a page per topic, search, phone layout"),
                      static_cast<int>(ExportFormat::Website));
    formatLabel->setBuddy(cbFormat);
    body->addWidget(cbFormat);
    body->addSpacing(10);
    auto* folderLabel = new QLabel(QStringLiteral("Folder for export"), this);
    body->addWidget(folderLabel);
    auto* folderRow = new QHBoxLayout;
    edFolder = new QLineEdit(this);
    edFolder->setObjectName(QStringLiteral("edFolder"));
    folderLabel->setBuddy(edFolder);
    btnChooseFolder = new QPushButton(QStringLiteral("..."), this);
    btnChooseFolder->setObjectName(QStringLiteral("btnChooseFolder"));
    btnChooseFolder->setFixedWidth(40);
    btnChooseFolder->setAutoDefault(false);
    folderRow->addWidget(edFolder);
    folderRow->addWidget(btnChooseFolder);
    body->addLayout(folderRow);
    body->addSpacing(10);

    lblStyle = new QLabel(QStringLiteral("&Style"), this);
    lblStyle->setObjectName(QStringLiteral("lblStyle"));
    body->addWidget(lblStyle);
    stylePicker = new StylePicker(this);
    // The resource name of each picture comes from the lower-cased style title, so a title "Dark"
    // would load ":/export-styles/dark.png".
    for (const int idStyle : {styleLight, styleDark, styleGray, styleBlue})
        stylePicker->addStyle(idStyle, styleTitle(idStyle),
                              QPixmap(QStringLiteral(":/export-styles/") + styleTitle(idStyle).toLower() +
                                      QStringLiteral(".png")));
    lblStyle->setBuddy(stylePicker);
    body->addWidget(stylePicker);
    body->addSpacing(10);

    cbPreviewAfterExport = new QCheckBox(QStringLiteral("Show after export"), this);
    cbPreviewAfterExport->setObjectName(QStringLiteral("cbPreviewAfterExport"));
    cbIncludeCSS = new QCheckBox(QStringLiteral("Include CSS styles in HTML code"), this);
    cbIncludeCSS->setObjectName(QStringLiteral("cbIncludeCSS"));
    cbAddLanguagesLinks = new QCheckBox(QStringLiteral("Add links to languages"), this);
    cbAddLanguagesLinks->setObjectName(QStringLiteral("cbAddLanguagesLinks"));
    // Links to languages start on and the other switches start off, until setChoices says
    // otherwise.
    cbAddLanguagesLinks->setChecked(true);
    cbFollowReaderTheme = new QCheckBox(QStringLiteral("Follow the reader's light or dark setting"), this);
    cbFollowReaderTheme->setObjectName(QStringLiteral("cbFollowReaderTheme"));
    for (QCheckBox* box : {cbPreviewAfterExport, cbIncludeCSS, cbAddLanguagesLinks, cbFollowReaderTheme})
        body->addWidget(box);
    body->addSpacing(10);
    lblSafeMode = new QLabel(safeModeNotice(), this);
    lblSafeMode->setObjectName(QStringLiteral("lblSafeMode"));
    lblSafeMode->setWordWrap(true);
    body->addWidget(lblSafeMode);
    body->addSpacing(10);
    // Icon and text sit in one widget, so one setVisible call shows or hides them together.
    FGapsRow = new QWidget(this);
    auto* gapsLayout = new QHBoxLayout(FGapsRow);
    gapsLayout->setContentsMargins(0, 0, 0, 0);
    auto* gapsIcon = new QLabel(FGapsRow);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    gapsIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
    gapsIcon->setAlignment(Qt::AlignTop);
    lblTranslationGaps = new QLabel(FGapsRow);
    lblTranslationGaps->setObjectName(QStringLiteral("lblTranslationGaps"));
    lblTranslationGaps->setTextFormat(Qt::PlainText);
    lblTranslationGaps->setWordWrap(true);
    gapsLayout->addWidget(gapsIcon);
    gapsLayout->addWidget(lblTranslationGaps, 1);
    // Stays hidden until setTranslationGaps gets a non-empty list.
    FGapsRow->hide();
    body->addWidget(FGapsRow);
    body->addSpacing(16);
    body->addStretch();

    body->addLayout(createOkCancelRow(QStringLiteral("Export"), this, btnOk, btnCancel));
    layout->addLayout(body);
    // SetFixedSize makes the dialog's size follow its size hint. Showing the gaps row enlarges the
    // window, and hiding it shrinks the window back.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnChooseFolder, &QPushButton::clicked, this, &TFormExport::btnChooseFolderClick);
    connect(btnOk, &QPushButton::clicked, this, &TFormExport::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbFormat, &QComboBox::currentIndexChanged, this, &TFormExport::formatChanged);
    connect(stylePicker, &StylePicker::styleChosen, this, &TFormExport::styleChosen);
    // styleChosen is called directly, so the caption and FidExportStyle are set whether or not
    // setCurrentStyle emits styleChosen.
    stylePicker->setCurrentStyle(styleLight);
    styleChosen(styleLight);
    // No index change has happened yet, so the switches are set here for the first format.
    formatChanged();
    assignAccessKeys(*this);
}

void TFormExport::setupForm(const QString& docFile) {
    // completeBaseName drops only the last extension, so "notes.v2.lwdoc" gives "notes.v2".
    FdocumentFilename = QFileInfo(docFile).completeBaseName();
    initDefaultExportFolder();
}

void TFormExport::initDefaultExportFolder() {
    // defaultExportFolder drops the last extension itself; the name is given with a stand-in one.
    // Only shown: the export makes it, so a cancelled dialog leaves nothing behind.
    FDefaultFolder = asPath(defaultExportFolder(FdocumentFilename + QStringLiteral(".lwdoc")));
    edFolder->setText(FDefaultFolder);
}

void TFormExport::setChoices(const TExportData& choices) {
    // An empty remembered folder leaves the default from setupForm in the field.
    if (!choices.FolderExport().isEmpty())
        edFolder->setText(choices.FolderExport());
    // findData gives -1 for a format not in the combo, and max turns that into the first item.
    cbFormat->setCurrentIndex(std::max(0, cbFormat->findData(static_cast<int>(choices.Format()))));
    stylePicker->setCurrentStyle(choices.ExportStyle());
    // The style is read back from the picker instead of using the given id, so the caption and
    // FidExportStyle match whatever the picker ends up showing.
    styleChosen(stylePicker->currentStyle());
    cbPreviewAfterExport->setChecked(choices.ShowAfterExport());
    cbIncludeCSS->setChecked(choices.IncludeCssInHtml());
    cbAddLanguagesLinks->setChecked(choices.AddLanguagesLinks());
    cbFollowReaderTheme->setChecked(choices.FollowReaderColorScheme());
}

void TFormExport::setTranslationGaps(const QStringList& gaps) {
    // The text is always replaced and only the visibility depends on the list. For example,
    // {"German", "French"} shows the heading followed by one language per line, while an empty
    // list hides the row.
    lblTranslationGaps->setText(QStringLiteral("Not fully translated (you may export anyway):\n") +
                                gaps.join(QLatin1Char('\n')));
    FGapsRow->setVisible(!gaps.isEmpty());
}

// The default folder is kept in this form both in the field and in FDefaultFolder, so choices()
// can compare the two as plain strings.
QString TFormExport::asPath(const QString& path) {
    return includeTrailingBackslash(path);
}

void TFormExport::setIdExportStyle(int value) {
    FidExportStyle = value;
}

// Sets the caption and the stored id together. The ampersand keeps the access key on the caption
// after the title is appended.
void TFormExport::styleChosen(int idStyle) {
    lblStyle->setText(QStringLiteral("&Style: ") + styleTitle(idStyle));
    FidExportStyle = idStyle;
}

void TFormExport::btnChooseFolderClick() {
    // The current text is the starting folder. An empty result, as from a cancelled chooser,
    // leaves the field unchanged.
    const QString chosen =
        FDialogs.chooseFolder(this, QStringLiteral("Select a directory"), edFolder->text());
    if (!chosen.isEmpty())
        edFolder->setText(chosen);
}

void TFormExport::btnOkClick() {
    // Text made only of whitespace counts as empty. The message is also kept for errorMessage(),
    // and the dialog stays open.
    if (edFolder->text().trimmed().isEmpty()) {
        FerrorMessage = QStringLiteral("Export folder is empty.");
        FDialogs.showMessage(this, FerrorMessage);
        return;
    }
    accept();
}

void TFormExport::formatChanged() {
    // Compares the item data, not the index, so the order of the combo items does not matter.
    const bool website = cbFormat->currentData().toInt() == static_cast<int>(ExportFormat::Website);
    cbIncludeCSS->setEnabled(!website);
    cbFollowReaderTheme->setEnabled(website);
}

TExportData TFormExport::choices() const {
    TExportData data;
    data.setFormat(static_cast<ExportFormat>(cbFormat->currentData().toInt()));
    data.setFollowReaderColorScheme(cbFollowReaderTheme->isChecked());
    data.setExportStyle(FidExportStyle);
    // The default folder is left out, so it keeps following the project's file name.
    if (edFolder->text() != FDefaultFolder)
        data.setFolderExport(edFolder->text());
    data.setShowAfterExport(cbPreviewAfterExport->isChecked());
    data.setAddLanguagesLinks(cbAddLanguagesLinks->isChecked());
    data.setIncludeCssInHtml(cbIncludeCSS->isChecked());
    // The title is derived from the same id, so the two cannot disagree.
    data.setStyleTitle(styleTitle(FidExportStyle));
    return data;
}

TExportData TFormExport::ExportData() const {
    TExportData data = choices();
    // Unlike choices(), the run always gets a folder, including the default one.
    data.setFolderExport(edFolder->text());
    const bool website = data.Format() == ExportFormat::Website;
    // For example, for a website with the CSS box checked, IncludeCssInHtml becomes false while
    // FollowReaderColorScheme keeps its box. For a single page it is the other way round.
    data.setFollowReaderColorScheme(website && data.FollowReaderColorScheme());
    data.setIncludeCssInHtml(!website && data.IncludeCssInHtml());
    return data;
}
