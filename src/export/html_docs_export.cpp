#include "export/html_docs_export.h"

#include "content/tree_item_data.h"
#include "export/export_styles.h"
#include "export/safe_page_text.h"
#include "settings/text_utils.h"

THTMLDocsExport::THTMLDocsExport(const ContentTree& srcTree, TExportData& exportData, TEngineDatabase& DB)
    : TBaseExporter(srcTree, exportData, DB) {
    const bool splitters = exportData.AddLanguagesLinks();
    templateContentItem =
        QStringLiteral("<li id=\"content{DOC_ID}\"><a href=\"#doc{DOC_ID}\">{DOC_TITLE}</a></li>");
    templateDocItem = QStringLiteral("<div id=\"item{DOC_ID}\" class=\"doc_item\"><h3 id=\"doc{DOC_ID}\" "
                                     "class=\"doc_title\">{DOC_TITLE}</h3>"
                                     "<div class=\"doc_value\">{DOC_VALUE}</div><div class=\"tools\"><a "
                                     "href=\"#content\"> &#127968; </a></div>"
                                     "</div><br>");
    templateHTML =
        QStringLiteral("<body>") + QStringLiteral("{LNG_NAVI}") +
        ifThenStr(splitters, QStringLiteral("<hr class=\"top_splitter\">"), QString()) +
        QStringLiteral("<h1 class=\"prj_title\">{PROJECT_TITLE}</h1>"
                       "<p class=\"prj_descr\">{PROJECT_DESCR}</p>"
                       "<div id=\"content\"><ul>{CONTENT}</ul></div>"
                       "<hr class=\"main_splitter\">"
                       "<div id=\"docs\">{DOCS}</div>") +
        ifThenStr(splitters, QStringLiteral("<hr class=\"bottom_splitter\">"), QString()) +
        QStringLiteral("{LNG_NAVI}<div id=\"copyright\">{PROJECT_BOTTOM_LINK}</div>{LXW_INFO}</body>");
    setExportFolder(exportData.FolderExport());
    setIdStyle(exportData.ExportStyle());
    needCreateImagesFolder = true;
}

void THTMLDocsExport::clearRenderedData() {
    dataContent.clear();
    dataLngNavi.clear();
    dataDocs.clear();
    dataHTML.clear();
}

void THTMLDocsExport::doRenderLngNaviStart() {
    if (exportConfig.AddLanguagesLinks())
        dataLngNavi << QStringLiteral("<div id=\"lng-navi\">");
}

void THTMLDocsExport::doRenderLngNaviItem(int languageIndex) {
    if (!exportConfig.AddLanguagesLinks())
        return;
    const TLanguageItem& language = listLanguages[static_cast<size_t>(languageIndex)];
    dataLngNavi << QStringLiteral(" <a href=\"index-%1.html\"%2>%3</a> ")
                       .arg(language.idXXX().toLower(),
                            ifThenStr(language.idLanguage() == idLanguage,
                                      QStringLiteral(" class=\"active\""), QString()),
                            language.Title());
}

void THTMLDocsExport::doRenderLngNaviEnd() {
    if (exportConfig.AddLanguagesLinks())
        dataLngNavi << QStringLiteral("</div>");
}

void THTMLDocsExport::doRenderGlobalStart() {
    dataHTML << QStringLiteral("<html>") << QStringLiteral("<header>")
             << QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    if (exportConfig.IncludeCssInHtml()) {
        QStringList css;
        doRenderStyle(css);
        dataHTML << QStringLiteral("<style>") + joinLines(css) + QStringLiteral("</style>");
    } else {
        dataHTML << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>");
    }
    dataHTML << QStringLiteral("</header>");
}

void THTMLDocsExport::doRenderGlobalEnd() {
    dataHTML << parseTemplateGlobal(templateHTML) << QStringLiteral("</html>");
}

void THTMLDocsExport::doRenderContentLevelStart(int iddb) {
    dataContent << QStringLiteral("<h3 id=\"content%1\">%2</h3>")
                       .arg(QString::number(iddb), safePageText(readDoc(iddb)->title()))
                << QStringLiteral("<ul>");
}

void THTMLDocsExport::doRenderContentLevelItem(int iddb) {
    dataContent << parseTemplateItem(*readDoc(iddb), templateContentItem);
}

void THTMLDocsExport::doRenderContentLevelEnd() {
    dataContent << QStringLiteral("</ul>");
}

void THTMLDocsExport::doRenderDocsLevelStart(int iddb) {
    const std::unique_ptr<TTreeItemData> item = readDoc(iddb);
    dataDocs << QStringLiteral("<h2 id=\"doc%1\" clsss=\"level_header\">%2</h2>")
                    .arg(QString::number(iddb), safePageText(item->title()));
    if (!trimLowChars(item->Value()).isEmpty())
        dataDocs << QStringLiteral("<div class=\"level_header_value\">") + renderDocValue(item->Value()) +
                        QStringLiteral("</div>");
}

void THTMLDocsExport::doRenderDocsLevelItem(int iddb) {
    dataDocs << parseTemplateItem(*readDoc(iddb), templateDocItem);
}

void THTMLDocsExport::prepareDynamicTemplateVars() {
    const std::vector<TemplateVariables::Entry> entries = templateVariables.entries();
    for (const TemplateVariables::Entry& entry : entries)
        addTemplateVar(entry.name, safePageText(entry.value));
    // The project's address becomes a link target; any other kind of address is left out.
    const QString url = templateVariables.value(QStringLiteral("PROJECT_URL"));
    if (!url.isEmpty() && safeLinkAddress(url).isEmpty())
        addTemplateVar(QStringLiteral("PROJECT_URL"), QString());
    TBaseExporter::prepareDynamicTemplateVars();
}

void THTMLDocsExport::doRenderStyle(QStringList& css) {
    renderStyle(css, idStyle());
}

QString THTMLDocsExport::getExportValue() {
    return joinLines(dataHTML);
}

void THTMLDocsExport::writeExportValue(QByteArray& bytes) {
    // The same bytes as the joined text, without joining the page's largest line into a copy.
    for (const QString& line : dataHTML)
        appendUtf8CrLf(bytes, line, true);
}

QString THTMLDocsExport::parseTemplateItem(const TTreeItemData& item, const QString& templateText) {
    FItem.assign(templateText);
    FItem.replaceAll(u"{DOC_ID}", QString::number(item.id()));
    FItem.replaceAll(u"{DOC_TITLE}", safePageText(item.title()));
    if (FItem.text().contains(QStringLiteral("{DOC_VALUE}")))
        FItem.replaceAll(u"{DOC_VALUE}", renderDocValue(item.Value()));
    return FItem.text();
}

QString THTMLDocsExport::parseTemplateGlobal(const QString& templateText) {
    FPage.assign(templateText);
    FPage.replaceAll(u"{CONTENT}", dataContent);
    FPage.replaceAll(u"{DOCS}", dataDocs);
    FPage.replaceAll(u"{LNG_NAVI}", dataLngNavi);
    templateVariables.substitute(FPage);
    return FPage.text();
}
