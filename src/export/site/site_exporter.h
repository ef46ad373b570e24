#pragma once
// The website export: for every language of the project a folder named by its code ("en-us/")
// with a home page, one page per topic named by the topic's row id ("topic-12.html", unchanged
// when the title changes), a page with every topic for printing, a search page and its index;
// beside them "assets/" (style sheet and scripts), "images/" (each image once) and a top page
// that sends the reader to their language. A topic without a translation shows the source text
// with a notice; variables without a translation take the source language's values.
//
// It rides on the single-page exporter's run (languages, variables, walks, progress, images):
// the walk of the contents builds the outline, the walk of the bodies writes the topic pages, and
// the pages that list them all follow once a language's topic pages are written.

#include "content/tree_item_data.h"
#include "export/base_exporter.h"
#include "export/site/page_jobs.h"
#include "export/site/search_index.h"
#include "export/site/serial_writes.h"
#include "export/site/site_outline.h"
#include "export/site/site_page.h"

#include <QSet>
#include <condition_variable>
#include <memory>
#include <mutex>

class SiteExporter : public TBaseExporter {
public:
    SiteExporter(const ContentTree& srcTree, TExportData& exportData, TEngineDatabase& DB);

    // The page of a topic in a language folder.
    static QString topicFileName(int id);

protected:
    void onSaveStyle() override {}
    void prepareDynamicTemplateVars() override;
    bool convertsOnItsWorkers() const override { return true; }
    void doRenderGlobalStart() override;
    void doRenderContentLevelStart(int iddb) override;
    void doRenderContentLevelItem(int iddb) override;
    void doRenderContentLevelEnd() override;
    void doRenderDocsStart() override;
    void doRenderDocsLevelStart(int iddb) override;
    void doRenderDocsLevelItem(int iddb) override;
    void doRenderGlobalEnd() override;
    void saveCurrentLanguage() override {}

private:
    enum class TopicState { Translated, Untranslated, Outdated };
    struct Topic {
        bool written = false;
        QString titleLanguage; // set when the title is the source's
        QString bodyLanguage;  // set when the body is the source's
        TopicState state = TopicState::Translated;
    };

    // One language's topic pages: what they are made from and what they make. A page's job reads and
    // writes only its language's pass, so that the next language's pages are begun while the last
    // ones of this language are written, into another folder and by another writer.
    struct LanguagePass {
        explicit LanguagePass(int language);
        const int language; // index into FLanguages
        std::vector<Topic> topics;
        std::vector<QString> titles;     // plain titles, by outline node
        std::vector<QString> titlesHtml; // the same, escaped once for the many pages that list them
        std::vector<QString> files;      // the page of every outline node
        std::vector<QByteArray> bodies;  // every written topic's body in UTF-8, links still "#docN"
        SiteContext context;
        // The search entry of every written topic, by node, until the index has the ones before it.
        std::vector<SearchIndex::Page> indexPages;
        SearchIndex index;     // its pages added in reading order
        size_t indexNext = 0;  // the first node the index waits for
        std::mutex indexMutex; // guards the three above while pages are written
        SerialWrites pageWrites;
        std::size_t pagesBeingMade = 0; // handed to the workers and not done yet
        std::mutex pagesMutex;          // guards the count
        std::condition_variable pagesDone;
    };

    void prepareLanguages();
    void prepareContext();
    void readTranslationBases();
    void writeTopic(int iddb);
    void markSourceDone(int node);
    void waitForSource(int node);
    // Writes the page of a topic around its body (HTML, its links to topics still "#docN") and
    // adds its search entry to the index. Runs on a worker: reads only what stays unchanged until
    // the language is finished, writes only the node's own body, and the index under its lock.
    void writeTopicPage(LanguagePass& pass, int node, const QString& body);
    // Adds the waiting search entries that are next in reading order to the index (with
    // toTheEnd, every entry left); called holding the pass's indexMutex.
    static void addIndexPagesInOrder(LanguagePass& pass, bool toTheEnd);
    void writeLanguagePages(LanguagePass& pass);
    // Waits for the pass's topic pages, writes the pages that list them all, and ends the pass.
    void finishPass(std::unique_ptr<LanguagePass>& pass);
    void writeAssets();
    // Writes a file of the site; listed pages (the top page and each language's home) go into
    // writtenPages(), the rest would only bury them.
    void writeText(const QString& relativePath, const QString& text, bool listed = false);
    void writeBytes(const QString& relativePath, const QByteArray& bytes);
    QString sitePath(const QString& relativePath) const;
    void makeFolderOf(const QString& relativePath);
    // Appends a topic body with its links "#docN" leading to topic N's page.
    void appendLinkedBody(QByteArray& out, const QByteArray& body) const;
    // The page with every topic of the language, in pieces to be written on a worker: takes the
    // bodies, as the language is done with them.
    struct PrintPage {
        QByteArray head;
        std::vector<QByteArray> sectionStarts; // each topic's section tag and heading
        std::vector<QByteArray> bodies;
        QByteArray end;
        std::vector<QByteArrayView> pieces() const; // in the order of the page
    };
    PrintPage printPage(LanguagePass& pass);
    static QString topicHeading(const LanguagePass& pass, int node, int level);
    const SiteLanguage& currentLanguage() const { return FLanguages[static_cast<size_t>(FLanguage)]; }

    SiteOutline FOutline;
    bool FOutlineDone = false;
    std::vector<SiteLanguage> FLanguages;
    std::vector<bool> FLanguageWritten;
    int FLanguage = -1; // index into FLanguages; -1 while a language listed twice is skipped
    std::vector<std::unique_ptr<TTreeItemData>> FSourceItems; // title and text as stored, by node
    QHash<int, QString> FBasisDigests; // what the current language's translations were made from
    bool FBasisKnown = false;
    // Rendered by the source language's workers, variables not filled in.
    std::vector<QString> FSourceBodies;
    // Which topics the source language's workers are done with (body and digest): the next
    // language's topics each wait for their own, not for the whole language.
    std::vector<char> FSourceDone;
    std::mutex FSourceDoneMutex;
    std::condition_variable FSourceDoneChanged;
    TemplateVariables FSourceVariables;
    std::shared_ptr<const TemplateVariables> FEscapedVariables;
    std::shared_ptr<const TemplateVariables> FEscapedSourceVariables;
    QSet<QString> FMadeFolders;
    std::unique_ptr<LanguagePass> FPass;     // the language whose pages the run is making
    std::unique_ptr<LanguagePass> FLastPass; // the one before, its last pages still being written
    // The workers of the whole run. Last, so that they go first: they read the members above.
    std::unique_ptr<PageJobs> FPageJobs;
    // The print page and the search index of each language, made beside later languages' pages.
    std::unique_ptr<PageJobs> FLanguageJobs;
};
