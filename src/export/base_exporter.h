#pragma once
// The export run as a template method: for the default language and then every further language
// of the project, walk the content tree twice (table of contents, then topic bodies), calling
// render events a concrete exporter fills, and save one page per language. Reads go to the open
// project (its working copy); the tree, the data access object and the export record belong to
// the caller and must not change during the run.

#include "export/export_data.h"
#include "export/export_tree_scanner.h"
#include "export/template_variables.h"
#include "export/topic_render.h"
#include "export/var_parcer.h"
#include "languages/language_library.h"
#include "project/translation_repository.h"

#include <QHash>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class MessageSink;
class TEngineDatabase;
class TTreeItemData;
class TopicPrerenderer;

// Where a run stands, reported after every topic body.
struct ExportProgress {
    int languageIndex = 0; // 0 for the default language
    int languageCount = 0;
    QString languageTitle;
    int topicsDone = 0;
    int topicsTotal = 0;
};

// Hears the progress of a run; returning false stops the run before the next topic. Pages
// written by then stay.
using ExportProgressCallback = std::function<bool(const ExportProgress&)>;

class TBaseExporter : public TExportTreeScanner {
public:
    TBaseExporter(const ContentTree& srcTree, TExportData& exportData, TEngineDatabase& DB);
    ~TBaseExporter() override;

    const QString& exportFolder() const { return FexportFolder; }
    void setExportFolder(const QString& value) { FexportFolder = value; }
    const QString& filenameForPreview() const { return FfilenameForPreview; }
    int idStyle() const { return FidStyle; }
    void setIdStyle(int value) { FidStyle = value; }
    bool useMarkdown() const { return FuseMarkdown; }
    // The project file, whose name names the default export folder.
    void setProjectFilename(const QString& value) { FProjectFilename = value; }
    void setProgressCallback(ExportProgressCallback callback) { FProgress = std::move(callback); }
    // Hears warnings that do not stop the run (not owned, may be null).
    void setMessageSink(MessageSink* messages) { FMessages = messages; }
    // The pages written by the run, in order.
    const QStringList& writtenPages() const { return FWrittenPages; }
    // How many pages the run wrote, the listed ones and those a format writes beside them.
    int pageCount() const { return FPageCount; }
    // How many images the run put into the export's images folder.
    int imageCount() const { return FImages.imagesInPlace(); }

    // The whole run. False when the progress callback stopped it; errors throw (ExportError,
    // DatabaseError) after the pages written so far.
    bool generateHTML();

    bool isDefaultLanguage() const;
    // The title and text of a row in the language being exported; empty when it has no row.
    std::unique_ptr<TTreeItemData> readDoc(int iddb);

    void addTemplateVar(const QString& idKey, const QString& Value);
    virtual void prepareDynamicTemplateVars();
    QString getSourceTitle(int id, const QString& defValue);
    static QString getHiddefFiend(const QString& sName, const QString& sValue);

protected:
    void onStartLevel(const ContentTreeNode& node) override;
    void onEndLevel(const ContentTreeNode& node) override;
    void onLevelItem(const ContentTreeNode& node) override;
    void onScanStart() override;
    void onScanComplete() override;

    virtual void clearRenderedData() {}
    virtual void doRenderGlobalStart() {}
    virtual void doRenderGlobalEnd() {}
    virtual void doRenderContentStart() {}
    virtual void doRenderContentEnd() {}
    virtual void doRenderContentLevelStart(int /*iddb*/) {}
    virtual void doRenderContentLevelItem(int /*iddb*/) {}
    virtual void doRenderContentLevelEnd() {}
    virtual void doRenderDocsStart() {}
    virtual void doRenderDocsEnd() {}
    virtual void doRenderDocsLevelStart(int /*iddb*/) {}
    virtual void doRenderDocsLevelItem(int /*iddb*/) {}
    virtual void doRenderDocsLevelEnd() {}
    virtual void doRenderLngNaviStart() {}
    virtual void doRenderLngNaviEnd() {}
    virtual void doRenderLngNaviItem(int /*languageIndex*/) {}
    virtual void doRenderStyle(QStringList& /*css*/) {}
    virtual void onInitVariables();
    virtual void onSaveStyle();

    void initDefaultExportFolder();
    void readLanguagesFromDB();
    void generateOneLanguage();
    void renderLanguageNavigation();
    // Completes the language's page or pages after the topic pass.
    virtual void saveCurrentLanguage() = 0;
    // Adds a written file to writtenPages(); the first one becomes filenameForPreview().
    void recordWrittenPage(const QString& path);
    // Counts a page that is not listed in writtenPages(); safe from the format's page workers.
    void countUnlistedPage() { ++FPageCount; }
    // The sink for warnings that do not stop the run; may be null.
    MessageSink* messages() const { return FMessages; }
    // The HTML of one topic text through the topic pipeline, its images copied into the export.
    QString renderDocValue(const QString& text);
    // The same for a text without images, which has nothing to copy: safe on any thread.
    QString renderPlainDocValue(const QString& text) const { return renderTopicMarkdown(text, FProfile); }
    // True for a format whose own workers convert the texts without images (renderPlainDocValue)
    // while it writes their pages: the run then converts none of them ahead.
    virtual bool convertsOnItsWorkers() const { return false; }
    // Image links of rendered texts start with this (for pages in a folder below the export's).
    void setImageLinkPrefix(const QString& prefix) { FImageLinkPrefix = prefix; }

    // Joined text of a list of lines: every line followed by CR LF.
    static QString joinLines(const QStringList& lines);
    // Writes text to path as it stands, replacing any file; throws ExportError on failure.
    static void writeFile(const QString& path, const QByteArray& bytes);

    TExportData& exportConfig;
    TEngineDatabase& EngineDB;
    TLanguageLibrary languagesLibrary;
    std::vector<TLanguageItem> listLanguages;
    TemplateVariables templateVariables;
    int idLanguage = 0;
    bool isModeContent = false;
    int defaultIdLanguage = 0;
    bool needCreateImagesFolder = true;

private:
    // The language's rows: its topics' titles and texts, and (of a translation) its variables.
    void loadDocRows();
    // The language's variables, of a translation from the rows loadDocRows read.
    void readTemplateVars();
    void countTopic();
    // The texts the topic pass will convert, in its order, that may be converted ahead of it.
    std::vector<QString> textsToPrerender() const;

    QString FexportFolder;
    QString FfilenameForPreview;
    int FidStyle = 0;
    bool FuseMarkdown = true;
    // The project's Markdown profile, read once when the exporter is made.
    TopicProfile FProfile;
    QString FProjectFilename;
    QString FImageLinkPrefix;
    ExportImageCache FImages;
    ExportProgressCallback FProgress;
    ExportProgress FProgressState;
    MessageSink* FMessages = nullptr;
    QStringList FWrittenPages;
    std::atomic<int> FPageCount = 0;
    int FLanguagePosition = 0;
    // Title and text of every row of the language being exported, by row id; read once per language.
    QHash<int, std::pair<QString, QString>> FDocRows;
    std::vector<TranslationRecord> FVariableRows; // of the translation being exported
    TopicPrerenderer* FPrerenderer = nullptr;     // converts ahead during the topic pass, null otherwise
};
