#pragma once
// The HTML exporter: one page per language, written to its file while the topic pass runs. The
// table of contents and the language bar are gathered first (they come before the topics on the
// page); every topic is written as soon as it is rendered.

#include "export/base_exporter.h"
#include "export/page_stream.h"
#include "export/page_text.h"

#include <optional>

class THTMLDocsExport : public TBaseExporter {
public:
    // The templates take the record's language-links choice as it is now; the run may switch the
    // bar off later (a single language) but keeps the splitter lines.
    THTMLDocsExport(const ContentTree& srcTree, TExportData& exportData, TEngineDatabase& DB);

    QString parseTemplateItem(const TTreeItemData& item, const QString& templateText);

    const QString& htmlTemplate() const { return templateHTML; }

protected:
    void clearRenderedData() override;
    void doRenderGlobalStart() override;
    void doRenderGlobalEnd() override;
    void doRenderContentLevelStart(int iddb) override;
    void doRenderContentLevelItem(int iddb) override;
    void doRenderContentLevelEnd() override;
    void doRenderDocsStart() override;
    void doRenderDocsLevelStart(int iddb) override;
    void doRenderDocsLevelItem(int iddb) override;
    void doRenderLngNaviStart() override;
    void doRenderLngNaviEnd() override;
    void doRenderLngNaviItem(int languageIndex) override;
    void doRenderStyle(QStringList& css) override;
    // The variables enter the page as HTML, so they pass the safe-mode rules first.
    void prepareDynamicTemplateVars() override;
    void saveCurrentLanguage() override;

private:
    QString languagePagePath();
    // Writes a part of the page template, its contents and language bar placeholders filled.
    void writeTemplatePart(QStringView part);
    void writeBodyLines(const QStringList& lines);
    void writeBodyLine(QStringView line);
    void writeBody(QStringView text);
    void writeSubstituted(QStringView text);

    QStringList dataContent;
    QStringList dataLngNavi;
    QStringList dataHead; // the lines before the body
    QString templateHTML;
    QString templateContentItem;
    QString templateDocItem;
    std::optional<PageStream> FStream; // the page being written; none for a language's second page
    // Set when a variable's placeholder could reach across two parts of the body; the body is then
    // gathered whole and filled at once.
    bool FWholeBody = false;
    QString FBody;
    PageText FPart; // a part being filled, its memory kept from part to part
    PageText FItem; // one entry of the contents or the topics, its memory kept from entry to entry
};
