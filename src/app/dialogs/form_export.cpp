#include "app/dialogs/form_export.h"

#include "app/access_keys.h"
#include "app/dialog_service.h"
#include "app/dialogs/dialog_header.h"
#include "export/safe_page_text.h"
#include "settings/app_paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char styleIdProperty[] = "styleId";
constexpr int pictureWidth = 100;
constexpr int pictureHeight = 120;
constexpr int pictureMargin = 5;

// The yellow frame behind the chosen picture.
class SelectionMarker : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xD6, 0x0F));
        painter.drawRoundedRect(rect(), 10, 10);
    }
};

} // namespace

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

    lblStyle = new QLabel(QStringLiteral("Style"), this);
    lblStyle->setObjectName(QStringLiteral("lblStyle"));
    lblStyle->setTextFormat(Qt::PlainText);
    body->addWidget(lblStyle);

    // The marker lies behind the flowing row of pictures, so it is made first.
    const int rowWidth = 4 * (pictureWidth + 2 * pictureMargin);
    const int rowHeight = pictureHeight + 2 * pictureMargin;
    auto* styleArea = new QWidget(this);
    styleArea->setFixedSize(rowWidth + 6, rowHeight + 4);
    selectionMarker = new SelectionMarker(styleArea);
    selectionMarker->setObjectName(QStringLiteral("selectionMarker"));
    selectionMarker->resize(110, 129);
    FStyleRow = new QWidget(styleArea);
    FStyleRow->setObjectName(QStringLiteral("styleRow"));
    FStyleRow->setGeometry(3, 0, rowWidth, rowHeight);
    auto* row = new QHBoxLayout(FStyleRow);
    row->setContentsMargins(pictureMargin, pictureMargin, pictureMargin, pictureMargin);
    row->setSpacing(2 * pictureMargin);
    ImageLight = createPicture(styleLight, QStringLiteral(":/export-styles/light.png"));
    ImageDark = createPicture(styleDark, QStringLiteral(":/export-styles/dark.png"));
    ImageGray = createPicture(styleGray, QStringLiteral(":/export-styles/gray.png"));
    ImageBlue = createPicture(styleBlue, QStringLiteral(":/export-styles/blue.png"));
    for (QLabel* picture : {ImageLight, ImageDark, ImageGray, ImageBlue})
        row->addWidget(picture);
    row->addStretch();
    // The user picks Light or Dark; the other two styles stay for the command line.
    ImageGray->hide();
    ImageBlue->hide();
    // Behind the first picture until a click moves it.
    selectionMarker->move(FStyleRow->x() + pictureMargin - 3, FStyleRow->y() + pictureMargin - 4);
    body->addWidget(styleArea);
    body->addSpacing(10);

    cbPreviewAfterExport = new QCheckBox(QStringLiteral("Show after export"), this);
    cbPreviewAfterExport->setObjectName(QStringLiteral("cbPreviewAfterExport"));
    cbIncludeCSS = new QCheckBox(QStringLiteral("Include CSS styles in HTML code"), this);
    cbIncludeCSS->setObjectName(QStringLiteral("cbIncludeCSS"));
    cbAddLanguagesLinks = new QCheckBox(QStringLiteral("Add links to languages"), this);
    cbAddLanguagesLinks->setObjectName(QStringLiteral("cbAddLanguagesLinks"));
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
    body->addSpacing(16);
    body->addStretch();

    body->addLayout(createOkCancelRow(QStringLiteral("Export"), this, btnOk, btnCancel));
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnChooseFolder, &QPushButton::clicked, this, &TFormExport::btnChooseFolderClick);
    connect(btnOk, &QPushButton::clicked, this, &TFormExport::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbFormat, &QComboBox::currentIndexChanged, this, &TFormExport::formatChanged);
    setIdExportStyle(styleLight);
    formatChanged();
    assignAccessKeys(*this);
}

QLabel* TFormExport::createPicture(int idStyle, const QString& resource) {
    auto* picture = new QLabel(FStyleRow);
    picture->setObjectName(QStringLiteral("Image") + styleTitle(idStyle));
    picture->setFixedSize(pictureWidth, pictureHeight);
    picture->setPixmap(
        QPixmap(resource).scaled(picture->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    picture->setToolTip(styleTitle(idStyle));
    picture->setCursor(Qt::PointingHandCursor);
    picture->setProperty(styleIdProperty, idStyle);
    picture->installEventFilter(this);
    return picture;
}

void TFormExport::setupForm(const QString& docFile) {
    FdocumentFilename = QFileInfo(docFile).completeBaseName();
    initDefaultExportFolder();
}

void TFormExport::initDefaultExportFolder() {
    // defaultExportFolder drops the last extension itself; the name is given with a stand-in one.
    edFolder->setText(asPath(defaultExportFolder(FdocumentFilename + QStringLiteral(".lwdoc"))));
    // A folder that cannot be made is not reported here: the export reports its failing writes.
    // Without a project nothing will be exported, so no folder is made for it.
    if (!FdocumentFilename.isEmpty())
        QDir().mkpath(edFolder->text());
}

QString TFormExport::asPath(const QString& path) {
    return includeTrailingBackslash(path);
}

void TFormExport::setIdExportStyle(int value) {
    updatingClick = true;
    FidExportStyle = value;
    updatingClick = false;
}

bool TFormExport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ImageLightClick(watched);
    return QDialog::eventFilter(watched, event);
}

void TFormExport::ImageLightClick(QObject* sender) {
    auto* picture = qobject_cast<QLabel*>(sender);
    if (updatingClick || !picture || !picture->property(styleIdProperty).isValid())
        return;
    const int idStyle = picture->property(styleIdProperty).toInt();
    selectionMarker->move(FStyleRow->x() + picture->x() - 3, selectionMarker->y());
    lblStyle->setText(QStringLiteral("Style: ") + styleTitle(idStyle));
    FidExportStyle = idStyle;
}

void TFormExport::btnChooseFolderClick() {
    const QString chosen =
        FDialogs.chooseFolder(this, QStringLiteral("Select a directory"), edFolder->text());
    if (!chosen.isEmpty())
        edFolder->setText(chosen);
}

void TFormExport::btnOkClick() {
    if (edFolder->text().trimmed().isEmpty()) {
        FerrorMessage = QStringLiteral("Export folder is empty.");
        FDialogs.showMessage(this, FerrorMessage);
        return;
    }
    accept();
}

void TFormExport::formatChanged() {
    const bool website = cbFormat->currentData().toInt() == static_cast<int>(ExportFormat::Website);
    cbIncludeCSS->setEnabled(!website);
    cbFollowReaderTheme->setEnabled(website);
}

TExportData TFormExport::ExportData() const {
    TExportData data;
    const auto format = static_cast<ExportFormat>(cbFormat->currentData().toInt());
    data.setFormat(format);
    data.setFollowReaderColorScheme(format == ExportFormat::Website && cbFollowReaderTheme->isChecked());
    data.setExportStyle(FidExportStyle);
    data.setFolderExport(edFolder->text());
    data.setShowAfterExport(cbPreviewAfterExport->isChecked());
    data.setAddLanguagesLinks(cbAddLanguagesLinks->isChecked());
    data.setIncludeCssInHtml(format == ExportFormat::SinglePage && cbIncludeCSS->isChecked());
    data.setStyleTitle(styleTitle(FidExportStyle));
    return data;
}
