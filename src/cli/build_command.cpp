// "build": makes a project file from a text source, so that projects shipped with the program
// (the demo, the help) live in the repository as readable text. The source is a sequence of
// blocks, each opened by a line starting with "@@ ":
//
//   @@ project                      key: value lines: title, description, copyright, url,
//                                   language (the source language id), languages (further ids)
//   @@ image PATH | ALT TEXT        an image; ids count from 1 in the order of these lines
//   @@ topic TITLE                  a root item; the block's text is its Markdown body
//   @@ subtopic TITLE               a child of the last topic
//   @@ variable NAME                a project variable; the block's text is its value
//   @@ translation ID TITLE         the translation of the last topic or variable into language ID
//
// Leading and trailing empty lines of a block's text are dropped. Relative image paths are taken
// inside --image-folder (default: the source file's folder) and stored as absolute paths.

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "content/project_languages.h"
#include "languages/language_library.h"
#include "project/document_properties.h"
#include "project/project_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

namespace {

struct SourceBlock {
    int line = 0;
    QString kind;
    QString argument;
    QString text;
};

struct Translation {
    int language = 0;
    QString title;
    QString text;
};

struct Entry {
    bool variable = false;
    int parent = -1; // index of the parent topic, -1 for a root item or a variable
    QString title;
    QString text;
    std::vector<Translation> translations;
};

QString blockText(const QStringList& lines) {
    qsizetype first = 0;
    qsizetype last = lines.size();
    while (first < last && lines[first].trimmed().isEmpty())
        ++first;
    while (last > first && lines[last - 1].trimmed().isEmpty())
        --last;
    return lines.mid(first, last - first).join(QLatin1Char('\n'));
}

std::vector<SourceBlock> readBlocks(const QString& source) {
    std::vector<SourceBlock> blocks;
    QStringList lines;
    const QStringList all = source.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < all.size(); ++i) {
        QString line = all[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.startsWith(QLatin1String("@@ "))) {
            lines << line;
            continue;
        }
        if (!blocks.empty())
            blocks.back().text = blockText(lines);
        lines.clear();
        const QString head = line.mid(3).trimmed();
        const qsizetype space = head.indexOf(QLatin1Char(' '));
        blocks.push_back({static_cast<int>(i + 1),
                          space < 0 ? head : head.left(space),
                          space < 0 ? QString() : head.mid(space + 1).trimmed(),
                          {}});
    }
    if (!blocks.empty())
        blocks.back().text = blockText(lines);
    return blocks;
}

class ProjectSource {
public:
    QString error;
    TDocumentProperties properties;
    QString url;
    std::vector<int> languages;
    std::vector<std::pair<QString, QString>> images; // path, alt text
    std::vector<Entry> entries;

    bool parse(const QString& source, const QDir& imageFolder) {
        const std::vector<SourceBlock> blocks = readBlocks(source);
        int lastTopic = -1;
        for (const SourceBlock& block : blocks) {
            if (block.kind == QLatin1String("project")) {
                if (!readProject(block))
                    return false;
            } else if (block.kind == QLatin1String("image")) {
                const qsizetype bar = block.argument.indexOf(QLatin1Char('|'));
                const QString path = (bar < 0 ? block.argument : block.argument.left(bar)).trimmed();
                if (path.isEmpty())
                    return fail(block, QStringLiteral("an image needs a path"));
                images.emplace_back(QDir::cleanPath(imageFolder.absoluteFilePath(path)),
                                    bar < 0 ? QString() : block.argument.mid(bar + 1).trimmed());
            } else if (block.kind == QLatin1String("topic") || block.kind == QLatin1String("subtopic")) {
                const bool child = block.kind == QLatin1String("subtopic");
                if (child && lastTopic < 0)
                    return fail(block, QStringLiteral("a subtopic needs a topic before it"));
                entries.push_back({false, child ? lastTopic : -1, block.argument, block.text, {}});
                if (!child)
                    lastTopic = static_cast<int>(entries.size()) - 1;
            } else if (block.kind == QLatin1String("variable")) {
                entries.push_back({true, -1, block.argument, block.text, {}});
            } else if (block.kind == QLatin1String("translation")) {
                if (entries.empty())
                    return fail(block, QStringLiteral("a translation needs a topic or variable before it"));
                const qsizetype space = block.argument.indexOf(QLatin1Char(' '));
                bool isNumber = false;
                const int language =
                    block.argument.left(space < 0 ? block.argument.size() : space).toInt(&isNumber);
                if (!isNumber || !TLanguageLibrary::isKnownLanguage(language))
                    return fail(block, QStringLiteral("unknown language: ") + block.argument);
                Entry& entry = entries.back();
                const QString title = entry.variable ? entry.title : block.argument.mid(space + 1).trimmed();
                entry.translations.push_back({language, title, block.text});
            } else {
                return fail(block, QStringLiteral("unknown block: ") + block.kind);
            }
        }
        if (properties.DocumentTitle().isEmpty())
            return fail({}, QStringLiteral("the source has no project block with a title"));
        return true;
    }

private:
    bool fail(const SourceBlock& block, const QString& message) {
        error = block.line > 0 ? QStringLiteral("line %1: %2").arg(block.line).arg(message) : message;
        return false;
    }

    bool readProject(const SourceBlock& block) {
        for (const QString& line : block.text.split(QLatin1Char('\n'))) {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (line.trimmed().isEmpty())
                continue;
            if (colon < 0)
                return fail(block, QStringLiteral("expected \"key: value\": ") + line);
            const QString key = line.left(colon).trimmed();
            const QString value = line.mid(colon + 1).trimmed();
            if (key == QLatin1String("title"))
                properties.setDocumentTitle(value);
            else if (key == QLatin1String("description"))
                properties.setDocumentDescription(value);
            else if (key == QLatin1String("copyright"))
                properties.setCopyright(value);
            else if (key == QLatin1String("url"))
                url = value;
            else if (key == QLatin1String("language") || key == QLatin1String("languages")) {
                for (const QString& id : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    bool isNumber = false;
                    const int language = id.toInt(&isNumber);
                    if (!isNumber || !TLanguageLibrary::isKnownLanguage(language))
                        return fail(block, QStringLiteral("unknown language: ") + id);
                    if (key == QLatin1String("language"))
                        properties.setDefaultLanguageID(language);
                    else
                        languages.push_back(language);
                }
            } else
                return fail(block, QStringLiteral("unknown key: ") + key);
        }
        return true;
    }
};

int lastContentId(TEngineDatabase& db) {
    db.sqlQuery(QStringLiteral("SELECT id FROM content ORDER BY id DESC LIMIT 1"));
    const int id = db.getInteger(QStringLiteral("id"));
    db.query().close();
    return id;
}

int variableId(TEngineDatabase& db, const QString& name) {
    db.sqlQuery(QStringLiteral("SELECT id FROM content WHERE idOwner = -1 AND title = \"%1\"")
                    .arg(TEngineDatabase::sqlFilter(name)));
    const int id = db.isEmptyRecords() ? 0 : db.getInteger(QStringLiteral("id"));
    db.query().close();
    return id;
}

void writeContent(TEngineDatabase& db, const ProjectSource& source) {
    // The sample rows of a new project go; the variables it made stay and get the source's values.
    db.sqlExecute(QStringLiteral("DELETE FROM content WHERE idOwner >= 0"));
    db.sqlExecute(
        QStringLiteral("UPDATE content SET value = \"%1\" WHERE idOwner = -1 AND title = \"PROJECT_URL\"")
            .arg(TEngineDatabase::sqlFilter(source.url)));
    for (const int language : source.languages)
        insertLanguageRow(db, language);
    for (const auto& [path, alt] : source.images)
        db.addImageFile(path, QFileInfo(path).fileName(), alt);

    std::vector<int> ids(source.entries.size(), 0);
    std::vector<int> childCount(source.entries.size(), 0);
    int rootCount = 0;
    int variableCount = 4;
    for (size_t i = 0; i < source.entries.size(); ++i) {
        const Entry& entry = source.entries[i];
        int id = 0;
        if (entry.variable) {
            id = variableId(db, entry.title);
            if (id > 0)
                db.sqlExecute(TEngineDatabase::BuildSQLUpdate1(QStringLiteral("content"),
                                                               QStringLiteral("value"), entry.text, id,
                                                               QStringLiteral("id")));
            else {
                db.addProjectVar(entry.title, entry.text, ++variableCount);
                id = lastContentId(db);
            }
        } else {
            const int owner = entry.parent >= 0 ? ids[static_cast<size_t>(entry.parent)] : 0;
            const int position =
                entry.parent >= 0 ? ++childCount[static_cast<size_t>(entry.parent)] : ++rootCount;
            TSQLHelper& sql = db.sql();
            sql.reset();
            sql.add(QStringLiteral("title"), entry.title);
            sql.add(QStringLiteral("value"), entry.text);
            sql.add(QStringLiteral("sortPosition"), position);
            sql.add(QStringLiteral("idOwner"), owner);
            const QString statement = sql.asInsert(QStringLiteral("content"));
            sql.reset();
            db.sqlExecute(statement);
            id = lastContentId(db);
        }
        ids[i] = id;
        for (const Translation& translation : entry.translations) {
            db.insertTranslation(translation.title, translation.text, id, translation.language,
                                 entry.variable ? 1 : 0);
            db.translationBasis().record(translation.language, id, entry.title, entry.text);
        }
    }
}

} // namespace

int runBuildCommand(const QStringList& args) {
    QString error;
    const auto line =
        CommandLine::parse(args, {QStringLiteral("image-folder")}, {QStringLiteral("replace")}, error);
    if (!line || line->positional().size() != 2) {
        printError(
            line ? QStringLiteral("usage: lexiweave-cli build SOURCE FILE [--image-folder DIR] [--replace]")
                 : error);
        return exitUsage;
    }
    const QString sourceFile = line->positional().at(0);
    const QString projectFile = QFileInfo(line->positional().at(1)).absoluteFilePath();
    QFile file(sourceFile);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("Can not open file: ") + sourceFile);
        return exitFailure;
    }
    const QDir imageFolder(line->has(QStringLiteral("image-folder"))
                               ? line->value(QStringLiteral("image-folder"))
                               : QFileInfo(sourceFile).absolutePath());
    ProjectSource source;
    if (!source.parse(QString::fromUtf8(file.readAll()), imageFolder)) {
        printError(sourceFile + QStringLiteral(": ") + source.error);
        return exitFailure;
    }
    if (QFileInfo::exists(projectFile)) {
        if (!line->has(QStringLiteral("replace"))) {
            printError(QStringLiteral("File exists! Please choose new filename."));
            return exitFailure;
        }
        QFile::remove(projectFile);
    }

    source.properties.setFilename(projectFile);
    StderrMessages messages;
    ProjectSession session(&messages);
    if (!session.createDocument(source.properties) || !session.openDocument(projectFile))
        return exitFailure;
    try {
        writeContent(session.database(), source);
    } catch (...) {
        // No half-built project stays behind.
        session.closeDocument();
        QFile::remove(projectFile);
        throw;
    }
    const bool saved = session.saveDocument();
    session.closeDocument();
    if (!saved)
        return exitFailure;
    printOut(projectFile);
    return 0;
}
