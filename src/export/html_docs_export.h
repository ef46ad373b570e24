#pragma once
// The HTML exporter: fills the render events with lines of four buffers (table of contents,
// language bar, topic bodies, whole page) and holds the page templates.

#include "export/base_exporter.h"
#include "export/page_text.h"

class THTMLDocsExport : public TBaseExporter {
public:
    // The templates take the record's language-links choice as it is now; the run may switch the
    // bar off later (a single language) but keeps the splitter lines.
    THTMLDocsExport(const ContentTree& srcTree, TExportData& exportData, TEngineDatabase& DB);

    QString parseTemplateGlobal(const QString& templateText);
    QString parseTemplateItem(const TTreeItemData& item, const QString& templateText);

    const QString& htmlTemplate() const { return templateHTML; }

protected:
    void clearRenderedData() override;
    void doRenderGlobalStart() override;
    void doRenderGlobalEnd() override;
    void doRenderContentLevelStart(int iddb) override;
    void doRenderContentLevelItem(int iddb) override;
    void doRenderContentLevelEnd() override;
    void doRenderDocsLevelStart(int iddb) override;
    void doRenderDocsLevelItem(int iddb) override;
    void doRenderLngNaviStart() override;
    void doRenderLngNaviEnd() override;
    void doRenderLngNaviItem(int languageIndex) override;
    void doRenderStyle(QStringList& css) override;
    // The variables enter the page as HTML, so they pass the safe-mode rules first.
    void prepareDynamicTemplateVars() override;
    QString getExportValue() override;
    void writeExportValue(QByteArray& bytes) override;

private:
    QStringList dataContent;
    QStringList dataLngNavi;
    QStringList dataDocs;
    QStringList dataHTML;
    QString templateHTML;
    QString templateContentItem;
    QString templateDocItem;
    PageText FPage; // the page body, its memory kept from language to language
    PageText FItem; // one entry of the contents or the topics, its memory kept from entry to entry
};
