/*
 * Builds Qt Help input beside a finished website export. HelpProjectWriter indexes the rows once:
 * children of each owner in sort order, and translations by language and row. For each language
 * whose folder exists, it then writes the .qhp table of contents, keywords and file list.
 * collectionProject wraps each .qhp in a .qhcp naming its .qch. writeQtHelpProjects writes these
 * per language and ends with help-map.json, which maps row ids to page paths. runQHelpGenerator
 * then compiles each .qhcp.
 */
#include "export/qthelp/qt_help_project.h"

#include "languages/language_library.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamWriter>
#include <map>

namespace {

// Written into each .qhp and into each language's entry of help-map.json, so both name the same
// folder.
const QString virtualFolder = QStringLiteral("doc");

struct HelpLanguage {
    int id = 0;
    QString code;
    QString folder; // of the website export
};

class HelpProjectWriter {
public:
    // Rows with a negative owner are left out of the tree. Where several translations share a
    // language and row, try_emplace keeps the first.
    HelpProjectWriter(const ProjectRows& rows, const QString& folder) : FRows(rows), FFolder(folder) {
        for (const ContentRow& row : rows.content)
            if (row.idOwner >= 0)
                FChildren[row.idOwner].push_back(&row);
        for (auto& [owner, children] : FChildren)
            std::stable_sort(children.begin(), children.end(), [](const ContentRow* a, const ContentRow* b) {
                // Siblings are ordered by sortPosition, ties by id, so equal positions still give
                // a fixed order.
                return a->sortPosition != b->sortPosition ? a->sortPosition < b->sortPosition : a->id < b->id;
            });
        for (const TranslationRecord& row : rows.translations)
            FTranslations.try_emplace({row.idLanguage, row.idOwner}, &row);
    }

    std::vector<HelpLanguage> languages() const {
        // A defLanguage option replaces the list with its value, and the last such option wins.
        // The default language therefore comes first and is the one treated as source, with the
        // listed languages after it. Unknown ids, a folder already taken and languages without an
        // exported folder are skipped, so a language listed twice appears once.
        std::vector<int> ids;
        for (const OptionRow& option : FRows.options)
            if (option.idKey == QLatin1String("defLanguage"))
                ids.assign(1, option.intValue);
        for (const LanguageRow& row : FRows.languages)
            ids.push_back(row.idLanguage);
        std::vector<HelpLanguage> result;
        for (const int id : ids) {
            if (!TLanguageLibrary::isKnownLanguage(id))
                continue;
            const QString code = QString::fromUtf16(TLanguageLibrary().findLanguage(id).idFile);
            const QString folder = code.toLower();
            const bool listed = std::any_of(result.begin(), result.end(), [&](const HelpLanguage& known) {
                return known.folder == folder;
            });
            if (!listed && QFileInfo(QDir(FFolder).filePath(folder)).isDir())
                result.push_back({id, code, folder});
        }
        return result;
    }

    QByteArray helpProject(const HelpLanguage& language, const QString& nameSpace, bool isSource) {
        QByteArray out;
        QXmlStreamWriter xml(&out);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("QtHelpProject"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        xml.writeTextElement(QStringLiteral("namespace"), nameSpace);
        xml.writeTextElement(QStringLiteral("virtualFolder"), virtualFolder);
        xml.writeStartElement(QStringLiteral("filterSection"));
        xml.writeStartElement(QStringLiteral("toc"));
        xml.writeStartElement(QStringLiteral("section"));
        xml.writeAttribute(QStringLiteral("title"),
                           variable(language, isSource, QStringLiteral("PROJECT_TITLE")));
        xml.writeAttribute(QStringLiteral("ref"), language.folder + QStringLiteral("/index.html"));
        // Rows owned by 0 form the top level. operator[] on the map adds an empty list when there
        // are none and needs a non-const method.
        for (const ContentRow* root : FChildren[0])
            writeSection(xml, *root, language, isSource);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("keywords"));
        // Every row in the tree gets keywords, its title first. A translation's keywords replace
        // the row's whole. Example: title "Setup" with keywords "install; setup,\nInstall" gives
        // Setup, install, setup, Install, because only exactly equal words are removed. An empty
        // title is dropped, and the first keyword then carries the topic id.
        for (const ContentRow& row : FRows.content) {
            if (row.idOwner < 0)
                continue;
            const QString ref = page(language, row.id);
            QStringList words{title(row, language, isSource)};
            const TranslationRecord* translation = isSource ? nullptr : find(language.id, row.id);
            for (const QString& word :
                 (translation ? translation->keywords : row.keywords)
                     .split(QRegularExpression(QStringLiteral("[,;\\n]")), Qt::SkipEmptyParts))
                words << word.trimmed();
            words.removeAll(QString());
            words.removeDuplicates();
            for (qsizetype i = 0; i < words.size(); ++i) {
                xml.writeStartElement(QStringLiteral("keyword"));
                xml.writeAttribute(QStringLiteral("name"), words[i]);
                // The first keyword of a topic carries its row id, the context id applications ask for.
                if (i == 0)
                    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("topic.%1").arg(row.id));
                xml.writeAttribute(QStringLiteral("ref"), ref);
                xml.writeEndElement();
            }
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("files"));
        // Files are listed recursively, relative to the export folder, and sorted, so the same
        // export gives the same .qhp.
        for (const QString& sub : {language.folder, QStringLiteral("assets"), QStringLiteral("images")}) {
            QStringList files;
            for (QDirIterator it(QDir(FFolder).filePath(sub), QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext();)
                files << QDir(FFolder).relativeFilePath(it.next());
            files.sort();
            for (const QString& file : files)
                xml.writeTextElement(QStringLiteral("file"), file);
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        return out;
    }

    // Maps each tree row's id, as a string key, to its page path; for example 12 gives
    // "de-de/topic-12.html".
    QJsonObject pages(const HelpLanguage& language) const {
        QJsonObject result;
        for (const ContentRow& row : FRows.content)
            if (row.idOwner >= 0)
                result.insert(QString::number(row.id), page(language, row.id));
        return result;
    }

private:
    static QString page(const HelpLanguage& language, int id) {
        return language.folder + QStringLiteral("/topic-%1.html").arg(id);
    }

    const TranslationRecord* find(int language, int id) const {
        const auto found = FTranslations.find({language, id});
        return found == FTranslations.end() ? nullptr : found->second;
    }

    QString title(const ContentRow& row, const HelpLanguage& language, bool isSource) const {
        const TranslationRecord* translation = isSource ? nullptr : find(language.id, row.id);
        // An empty translated title falls back to the source title.
        return translation && !translation->title.isEmpty() ? translation->title : row.title;
    }

    // Variables are the rows with owner -1, matched by name in their title, and the first match
    // wins. An unknown name is returned as it stands, so a project without PROJECT_TITLE gets that
    // word as its title.
    QString variable(const HelpLanguage& language, bool isSource, const QString& name) const {
        for (const ContentRow& row : FRows.content)
            if (row.idOwner == -1 && row.title == name) {
                const TranslationRecord* translation = isSource ? nullptr : find(language.id, row.id);
                return translation && !translation->value.isEmpty() ? translation->value : row.value;
            }
        return name;
    }

    void writeSection(QXmlStreamWriter& xml, const ContentRow& row, const HelpLanguage& language,
                      bool isSource) {
        xml.writeStartElement(QStringLiteral("section"));
        xml.writeAttribute(QStringLiteral("title"), title(row, language, isSource));
        xml.writeAttribute(QStringLiteral("ref"), page(language, row.id));
        // Recursion follows the owner links, and each section nests its children in sort order.
        for (const ContentRow* child : FChildren[row.id])
            writeSection(xml, *child, language, isSource);
        xml.writeEndElement();
    }

    const ProjectRows& FRows;
    QString FFolder;
    std::map<int, std::vector<const ContentRow*>> FChildren;
    std::map<std::pair<int, int>, const TranslationRecord*> FTranslations;
};

// The .qhp and .qch are named by file name only, relative to the collection's own folder, which is
// where runQHelpGenerator starts the generator.
QByteArray collectionProject(const QString& helpProject, const QString& compressed) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("QHelpCollectionProject"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("docFiles"));
    xml.writeStartElement(QStringLiteral("generate"));
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeTextElement(QStringLiteral("input"), helpProject);
    xml.writeTextElement(QStringLiteral("output"), compressed);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("register"));
    xml.writeTextElement(QStringLiteral("file"), compressed);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Fails when the file cannot be opened or fewer bytes than given were written. error then names
// the path and Qt's reason.
bool writeFile(const QString& path, const QByteArray& bytes, QString& error) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    error = QStringLiteral("Can not write file: %1 (%2)").arg(path, file.errorString());
    return false;
}

} // namespace

QStringList writeQtHelpProjects(const ProjectRows& rows, const QString& folder, const QString& baseName,
                                QString& error) {
    HelpProjectWriter writer(rows, folder);
    // Runs of anything but lower-case letters and digits become one hyphen: "My Guide 2" gives
    // "my-guide-2", and "Guide!" gives "guide-".
    const QString slug =
        baseName.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    QStringList collections;
    QJsonObject languages;
    // Only the first language from languages() writes source titles, keywords and variables; each
    // later one reads translations.
    bool isSource = true;
    for (const HelpLanguage& language : writer.languages()) {
        const QString name = slug + QLatin1Char('-') + language.folder;
        const QString nameSpace = QStringLiteral("lexiweave.%1.%2").arg(slug, language.folder);
        const QDir dir(folder);
        // A write failure stops at once with an empty list, and files written for earlier
        // languages stay on disk.
        if (!writeFile(dir.filePath(name + QStringLiteral(".qhp")),
                       writer.helpProject(language, nameSpace, isSource), error) ||
            !writeFile(dir.filePath(name + QStringLiteral(".qhcp")),
                       collectionProject(name + QStringLiteral(".qhp"), name + QStringLiteral(".qch")),
                       error))
            return {};
        collections << dir.filePath(name + QStringLiteral(".qhcp"));
        // Keyed by the language code as the library gives it, not lower-cased, together with the
        // page map used for context help.
        languages.insert(language.code, QJsonObject{{QStringLiteral("language"), language.id},
                                                    {QStringLiteral("namespace"), nameSpace},
                                                    {QStringLiteral("virtualFolder"), virtualFolder},
                                                    {QStringLiteral("qch"), name + QStringLiteral(".qch")},
                                                    {QStringLiteral("pages"), writer.pages(language)}});
        isSource = false;
    }
    // The map is written last, after the projects of every language.
    if (!writeFile(QDir(folder).filePath(QStringLiteral("help-map.json")),
                   QJsonDocument(QJsonObject{{QStringLiteral("languages"), languages}}).toJson(), error))
        return {};
    return collections;
}

QString findQHelpGenerator() {
    // A fixed install path is tried first, then the PATH. An empty result means none was found.
    const QString debian = QStringLiteral("/usr/lib/qt6/libexec/qhelpgenerator");
    if (QFileInfo(debian).isExecutable())
        return debian;
    return QStandardPaths::findExecutable(QStringLiteral("qhelpgenerator"));
}

bool runQHelpGenerator(const QString& generator, const QString& collection, QString& error) {
    QProcess process;
    // The generator starts in the collection's folder and gets only its file name, so the relative
    // names inside it resolve there.
    process.setWorkingDirectory(QFileInfo(collection).absolutePath());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(generator, {QFileInfo(collection).fileName()});
    // Gives up after 600000 ms, ten minutes. A crash or a non-zero exit also fails, and the merged
    // output becomes the error text.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = QStringLiteral("qhelpgenerator failed on %1: %2")
                    .arg(collection, QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}
