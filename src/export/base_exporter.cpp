#include "export/base_exporter.h"

#include "content/tree_item_data.h"
#include "export/export_error.h"
#include "export/safe_page_text.h"
#include "export/topic_prerenderer.h"
#include "export/topic_render.h"
#include "project/engine_database.h"
#include "project/project_options.h"
#include "settings/app_paths.h"
#include "settings/atomic_file.h"
#include "settings/message_sink.h"
#include "settings/product_identity.h"
#include "settings/text_utils.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimeZone>

namespace {

// Today's date for the generator fields; SOURCE_DATE_EPOCH (seconds since 1970, UTC) makes
// builds reproducible.
QString exportDate() {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok)
        return QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc())
            .date()
            .toString(QStringLiteral("yyyy-MM-dd"));
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

class ExportCancelled {};

// The rows in the order the topic pass meets them: a level's own row, then each item in turn.
class RenderOrder : public TExportTreeScanner {
public:
    using TExportTreeScanner::TExportTreeScanner;
    std::vector<int> ids;

protected:
    void onStartLevel(const ContentTreeNode& node) override { ids.push_back(nodeId(node)); }
    void onLevelItem(const ContentTreeNode& node) override { ids.push_back(nodeId(node)); }
    void onEndLevel(const ContentTreeNode&) override {}
    void onScanStart() override {}
    void onScanComplete() override {}
};

} // namespace

TBaseExporter::TBaseExporter(const ContentTree& srcTree, TExportData& exportData, TEngineDatabase& DB)
    : TExportTreeScanner(srcTree), exportConfig(exportData),
      EngineDB(DB), FProfile{TProjectOptions(DB.options()).readOptionInt(extendedMarkdownKey, 0) != 0} {}

TBaseExporter::~TBaseExporter() = default;

QString TBaseExporter::joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TBaseExporter::writeFile(const QString& path, const QByteArray& bytes) {
    const QString error = writeWholeFile(path, bytes);
    if (!error.isEmpty())
        throw ExportError(error);
}

bool TBaseExporter::isDefaultLanguage() const {
    // The first page of a run is the default language's, whatever its id: a default id missing
    // from the language table must not send the first page to another language's translations.
    return idLanguage == 0 || FLanguagePosition == 0;
}

void TBaseExporter::initDefaultExportFolder() {
    if (!FexportFolder.isEmpty())
        return;
    FexportFolder = FProjectFilename.isEmpty() ? getDocumentsFolder(false) + QStringLiteral("export")
                                               : defaultExportFolder(FProjectFilename);
    QDir().mkpath(FexportFolder);
}

bool TBaseExporter::generateHTML() {
    initDefaultExportFolder();
    // Pages and the style sheet go straight into the folder; a failure to make it shows in the
    // first write.
    QDir().mkpath(FexportFolder);
    idLanguage = 0;
    templateVariables.clear();
    FfilenameForPreview.clear();
    FWrittenPages.clear();
    onInitVariables();
    readLanguagesFromDB();
    if (listLanguages.size() <= 1)
        exportConfig.setAddLanguagesLinks(false);
    if (!exportConfig.IncludeCssInHtml())
        onSaveStyle();
    idLanguage = 0;
    FProgressState = {};
    FProgressState.languageCount = static_cast<int>(listLanguages.size());
    try {
        for (size_t i = 0; i < listLanguages.size(); ++i) {
            clearRenderedData();
            FLanguagePosition = static_cast<int>(i);
            idLanguage = listLanguages[i].idLanguage();
            FProgressState.languageIndex = FLanguagePosition;
            FProgressState.languageTitle = listLanguages[i].Title();
            generateOneLanguage();
        }
    } catch (const ExportCancelled&) {
        idLanguage = 0;
        return false;
    }
    idLanguage = 0;
    return true;
}

void TBaseExporter::onInitVariables() {
    if (const std::optional<int> language = EngineDB.options().lastInt(QStringLiteral("defLanguage")))
        defaultIdLanguage = *language;
}

void TBaseExporter::readLanguagesFromDB() {
    listLanguages.clear();
    if (defaultIdLanguage <= 0)
        defaultIdLanguage = 1;
    listLanguages.emplace_back(languagesLibrary.findLanguage(defaultIdLanguage));
    for (const int id : EngineDB.languages().all()) {
        const TLanguageInfoItem row = languagesLibrary.findLanguage(id);
        // A row naming no known language would otherwise export the fallback language again.
        if (!languagesLibrary.languageNotFound())
            listLanguages.emplace_back(row);
    }
}

void TBaseExporter::onSaveStyle() {
    QStringList css;
    doRenderStyle(css);
    writeFile(includeTrailingBackslash(FexportFolder) + QStringLiteral("style.css"),
              joinLines(css).toLatin1());
}

void TBaseExporter::loadDocRows() {
    FDocRows.clear();
    // One read per language instead of one query per topic; the first row of an owner wins,
    // as a per-topic query would return it.
    if (isDefaultLanguage()) {
        EngineDB.content().forEachText([this](int id, QString&& title, QString&& value) {
            if (!FDocRows.contains(id))
                FDocRows.insert(id, {std::move(title), std::move(value)});
        });
        return;
    }
    // The variables come from the same read: the table has no index by language, so every read
    // of a language's rows goes through the rows of all languages.
    FVariableRows.clear();
    for (TranslationRecord& row : EngineDB.translations().forLanguage(idLanguage)) {
        if (row.idType == 1)
            FVariableRows.push_back(row);
        if (!FDocRows.contains(row.idOwner))
            FDocRows.insert(row.idOwner, {std::move(row.title), std::move(row.value)});
    }
}

std::vector<QString> TBaseExporter::textsToPrerender() const {
    RenderOrder order(contentTree());
    order.scanTree();
    std::vector<QString> texts;
    for (const int id : order.ids) {
        const auto found = FDocRows.constFind(id);
        // A text with image references is prepared with copies of images first, which stay in the
        // run's order; a blank text is not converted at all.
        if (found != FDocRows.cend() && !TVarParcer::hasImageReferences(found->second) &&
            !trimLowChars(found->second).isEmpty())
            texts.push_back(found->second);
    }
    return texts;
}

std::unique_ptr<TTreeItemData> TBaseExporter::readDoc(int iddb) {
    auto item = std::make_unique<TTreeItemData>(iddb, 0);
    const auto found = FDocRows.constFind(iddb);
    if (found != FDocRows.cend()) {
        item->setTitle(found->first);
        item->setValue(found->second);
    }
    return item;
}

void TBaseExporter::generateOneLanguage() {
    renderLanguageNavigation();
    loadDocRows();
    readTemplateVars();
    prepareDynamicTemplateVars();
    {
        // Started before the contents pass, so the workers convert while the run writes the contents.
        TopicPrerenderer prerenderer(convertsOnItsWorkers() ? std::vector<QString>() : textsToPrerender(),
                                     FProfile);
        doRenderGlobalStart();
        isModeContent = true;
        scanTree();
        FProgressState.topicsTotal = FProgressState.topicsDone;
        FProgressState.topicsDone = 0;
        isModeContent = false;
        FPrerenderer = &prerenderer;
        const auto done = qScopeGuard([this] { FPrerenderer = nullptr; });
        scanTree();
    }
    doRenderGlobalEnd();
    saveCurrentLanguage();
    FDocRows.clear();
    FVariableRows.clear();
}

void TBaseExporter::renderLanguageNavigation() {
    doRenderLngNaviStart();
    for (size_t i = 0; i < listLanguages.size(); ++i)
        doRenderLngNaviItem(static_cast<int>(i));
    doRenderLngNaviEnd();
}

void TBaseExporter::countTopic() {
    ++FProgressState.topicsDone;
    if (!isModeContent && FProgress && !FProgress(FProgressState))
        throw ExportCancelled();
}

void TBaseExporter::onScanStart() {
    isModeContent ? doRenderContentStart() : doRenderDocsStart();
}

void TBaseExporter::onScanComplete() {
    isModeContent ? doRenderContentEnd() : doRenderDocsEnd();
}

void TBaseExporter::onStartLevel(const ContentTreeNode& node) {
    isModeContent ? doRenderContentLevelStart(nodeId(node)) : doRenderDocsLevelStart(nodeId(node));
    countTopic();
}

void TBaseExporter::onLevelItem(const ContentTreeNode& node) {
    isModeContent ? doRenderContentLevelItem(nodeId(node)) : doRenderDocsLevelItem(nodeId(node));
    countTopic();
}

void TBaseExporter::onEndLevel(const ContentTreeNode& /*node*/) {
    isModeContent ? doRenderContentLevelEnd() : doRenderDocsLevelEnd();
}

void TBaseExporter::recordWrittenPage(const QString& path) {
    if (FfilenameForPreview.isEmpty())
        FfilenameForPreview = path;
    FWrittenPages << path;
    ++FPageCount;
}

QString TBaseExporter::renderDocValue(const QString& text) {
    TVarParcer parser(EngineDB.images(), &FImages);
    const bool create = needCreateImagesFolder;
    needCreateImagesFolder = false;
    parser.setBaseFolder(FexportFolder, create);
    if (!FProjectFilename.isEmpty())
        parser.setProjectFolder(QFileInfo(FProjectFilename).absolutePath());
    parser.setMessageSink(FMessages);
    parser.setLinkPrefix(FImageLinkPrefix);
    return renderTopic(text, parser, FProfile, FPrerenderer);
}

void TBaseExporter::addTemplateVar(const QString& idKey, const QString& Value) {
    templateVariables.set(idKey, Value);
}

void TBaseExporter::readTemplateVars() {
    templateVariables.clear();
    if (isDefaultLanguage()) {
        for (const ContentRecord& row : EngineDB.content().variables())
            addTemplateVar(row.title, row.value);
        return;
    }
    for (const TranslationRecord& row : FVariableRows) {
        // A translated variable without its own name goes by the source's name.
        const QString name = row.title.isEmpty() ? getSourceTitle(row.idOwner, QString()) : row.title;
        addTemplateVar(name, row.value);
    }
}

void TBaseExporter::prepareDynamicTemplateVars() {
    QString linkText = templateVariables.value(QStringLiteral("PROJECT_COPYRIGHT"));
    QString linkUrl = safeLinkAddress(templateVariables.value(QStringLiteral("PROJECT_URL")));
    if (linkText.isEmpty() || linkUrl.isEmpty()) {
        linkText = QStringLiteral("This file was created with the %1").arg(productName());
        linkUrl = productHomePage();
    }
    addTemplateVar(QStringLiteral("PROJECT_BOTTOM_LINK"),
                   QStringLiteral("<a href=\"%1\" target=\"_blank\">%2</a>").arg(linkUrl, linkText));
    addTemplateVar(QStringLiteral("LXW_INFO"), getHiddefFiend(QStringLiteral("generator"), productCaption()) +
                                                   getHiddefFiend(QStringLiteral("date"), exportDate()) +
                                                   getHiddefFiend(QStringLiteral("url"), productHomePage()));
}

QString TBaseExporter::getSourceTitle(int id, const QString& defValue) {
    return EngineDB.content().title(id).value_or(defValue);
}

QString TBaseExporter::getHiddefFiend(const QString& sName, const QString& sValue) {
    return QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">").arg(sName, sValue);
}
