// The short form gives the rows the build command has always made: those of a new project (its
// sample items removed, ids 1 to 4 used up, the variables PROJECT_TITLE, PROJECT_DESCR,
// PROJECT_COPYRIGHT and PROJECT_URL as ids 5 to 8) followed by the source's items in file order,
// so the "#docN" links of existing sources keep their targets.

#include "languages/language_library.h"
#include "source/source_forms.h"
#include "source/source_paths.h"

#include <map>
#include <optional>

namespace {

// Source items are numbered from here; the four project variables take the four ids just below it.
constexpr int firstItemId = 9;

// Only blank lines at both ends are dropped. Inner blank lines and the indentation of the
// remaining lines stay, so two blank lines, then "a", then " b" and a blank line give "a" and " b"
// joined by a newline.
QString trimmedText(const QStringList& lines) {
    qsizetype first = 0;
    qsizetype last = lines.size();
    while (first < last && lines[first].trimmed().isEmpty())
        ++first;
    while (last > first && lines[last - 1].trimmed().isEmpty())
        --last;
    return lines.mid(first, last - first).join(QLatin1Char('\n'));
}

class ShortSourceReader {
public:
    // A type of 1 with owner -1 marks a variable, which readBlock also relies on when it looks up
    // variables and their translations. Positions 1 to 4 follow the names' order.
    explicit ShortSourceReader(const QString& imageFolder) : FImageFolder(imageFolder) {
        const char* names[] = {"PROJECT_TITLE", "PROJECT_DESCR", "PROJECT_COPYRIGHT", "PROJECT_URL"};
        for (int i = 0; i < 4; ++i) {
            ContentRow variable;
            variable.id = firstItemId - 4 + i;
            variable.sortPosition = i + 1;
            variable.title = QLatin1String(names[i]);
            variable.idType = 1;
            variable.idOwner = -1;
            FRows.content.push_back(variable);
        }
    }

    // Reading stops at the first block that reports an error, and that error is returned in place
    // of any rows.
    SourceRowsOrError read(const std::vector<SourceBlock>& blocks) {
        for (const SourceBlock& block : blocks) {
            if (std::optional<SourceError> error = readBlock(block))
                return *error;
        }
        if (!FHasTitle)
            return SourceError{0, QStringLiteral("the source has no project block with a title")};
        // The single option row has id 1 and holds the default language, which stays 0 when no
        // language key was given.
        FRows.options.push_back({1, 0, QStringLiteral("defLanguage"), FLanguage, {}});
        recordBases();
        // The content counter is the last row's id, since rows are appended with rising ids. The
        // other tables number their rows 1 to n, so their counts are their highest ids. Tables
        // with a count of 0 get no entry.
        for (const auto& [table, count] :
             {std::pair{QStringLiteral("content"), FRows.content.back().id},
              std::pair{QStringLiteral("images"), int(FRows.images.size())},
              std::pair{QStringLiteral("languages"), int(FRows.languages.size())},
              std::pair{QStringLiteral("options"), 1},
              std::pair{QStringLiteral("translates"), int(FRows.translations.size())}})
            if (count > 0)
                FRows.sequences.push_back({table, count});
        return FRows;
    }

private:
    // Errors are returned rather than thrown, and each caller passes them straight back.
    static SourceError fail(const SourceBlock& block, const QString& message) {
        return {block.line, message};
    }

    std::optional<SourceError> readBlock(const SourceBlock& block) {
        const QString argument = block.rest.trimmed();
        const QString text = trimmedText(block.body);
        if (block.kind == QLatin1String("project"))
            return readProject(block, text);
        if (block.kind == QLatin1String("image")) {
            // An image reads "path | text". The text after the first bar is trimmed and stored
            // with the image, and is left empty when there is no bar. Image ids follow the order
            // of the image blocks.
            const qsizetype bar = argument.indexOf(QLatin1Char('|'));
            const QString path = (bar < 0 ? argument : argument.left(bar)).trimmed();
            if (path.isEmpty())
                return fail(block, QStringLiteral("an image needs a path"));
            const QString file = absoluteSourceImagePath(path, FImageFolder);
            FRows.images.push_back({int(FRows.images.size()) + 1, file,
                                    bar < 0 ? QString() : argument.mid(bar + 1).trimmed(),
                                    defaultImageTitle(file)});
            return std::nullopt;
        }
        if (block.kind == QLatin1String("topic") || block.kind == QLatin1String("subtopic")) {
            const bool child = block.kind == QLatin1String("subtopic");
            // A subtopic attaches to the last top-level topic, never to another subtopic, because
            // FLastTopic changes only for topics.
            if (child && FLastTopic < 0)
                return fail(block, QStringLiteral("a subtopic needs a topic before it"));
            ContentRow row;
            row.id = nextContentId();
            // Top-level topics count positions together, and subtopics count them per parent topic
            // id.
            row.sortPosition = child ? ++FChildCount[FLastTopic] : ++FRootCount;
            row.title = argument;
            row.value = text;
            row.idOwner = child ? FLastTopic : 0;
            FRows.content.push_back(row);
            if (!child)
                FLastTopic = row.id;
            FLastEntry = row.id;
            return std::nullopt;
        }
        if (block.kind == QLatin1String("variable")) {
            // A variable whose name is already used, including the four project variables, only
            // replaces that row's text. So a "PROJECT_TITLE" variable block overrides the
            // project's title, and translations that follow attach to that existing row.
            auto existing =
                std::find_if(FRows.content.begin(), FRows.content.end(), [&](const ContentRow& row) {
                    return row.idOwner == -1 && row.title == argument;
                });
            if (existing != FRows.content.end()) {
                existing->value = text;
                FLastEntry = existing->id;
            } else {
                ContentRow row;
                row.id = nextContentId();
                // The count starts at 4, so new variables follow the four project variables from
                // position 5 onward.
                row.sortPosition = ++FVariableCount;
                row.title = argument;
                row.value = text;
                row.idType = 1;
                row.idOwner = -1;
                FRows.content.push_back(row);
                FLastEntry = row.id;
            }
            return std::nullopt;
        }
        if (block.kind == QLatin1String("translation")) {
            if (FLastEntry < 0)
                return fail(block, QStringLiteral("a translation needs a topic or variable before it"));
            const qsizetype space = argument.indexOf(QLatin1Char(' '));
            bool isNumber = false;
            // The language number is the first word of the argument; for topics, the rest after
            // the first space becomes the translation's title.
            const int language = argument.left(space < 0 ? argument.size() : space).toInt(&isNumber);
            if (!isNumber || !TLanguageLibrary::isKnownLanguage(language))
                return fail(block, QStringLiteral("unknown language: ") + argument);
            // FLastEntry is only ever set to the id of a row held in the content rows, so this
            // search finds its target.
            const ContentRow& entry =
                *std::find_if(FRows.content.begin(), FRows.content.end(),
                              [&](const ContentRow& row) { return row.id == FLastEntry; });
            const bool variable = entry.idOwner == -1;
            // A variable's translation takes the variable's name as its title and type 1, while a
            // topic's translation has type 0.
            FRows.translations.push_back({int(FRows.translations.size()) + 1,
                                          language,
                                          entry.id,
                                          variable ? 1 : 0,
                                          variable ? entry.title : argument.mid(space + 1).trimmed(),
                                          text,
                                          {}});
            return std::nullopt;
        }
        return fail(block, QStringLiteral("unknown block: ") + block.kind);
    }

    std::optional<SourceError> readProject(const SourceBlock& block, const QString& text) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // Each line is split at its first colon, so later colons stay in the value: "url: a:b"
            // gives the value "a:b".
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (line.trimmed().isEmpty())
                continue;
            if (colon < 0)
                return fail(block, QStringLiteral("expected \"key: value\": ") + line);
            const QString key = line.left(colon).trimmed();
            const QString value = line.mid(colon + 1).trimmed();
            const char* variables[] = {"title", "description", "copyright", "url"};
            const auto variable = std::find_if(std::begin(variables), std::end(variables),
                                               [&](const char* name) { return key == QLatin1String(name); });
            if (variable != std::end(variables)) {
                // The first four content rows are the project variables, in the same order as
                // these keys.
                FRows.content[size_t(variable - std::begin(variables))].value = value;
                if (key == QLatin1String("title"))
                    FHasTitle = !value.isEmpty();
            } else if (key == QLatin1String("language") || key == QLatin1String("languages")) {
                for (const QString& id : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    bool isNumber = false;
                    const int language = id.toInt(&isNumber);
                    if (!isNumber || !TLanguageLibrary::isKnownLanguage(language))
                        return fail(block, QStringLiteral("unknown language: ") + id);
                    // With several numbers after language, the last one becomes the default.
                    // languages appends one row per number, with ids from 1 and position 0.
                    if (key == QLatin1String("language"))
                        FLanguage = language;
                    else
                        FRows.languages.push_back({int(FRows.languages.size()) + 1, language, 0});
                }
            } else
                return fail(block, QStringLiteral("unknown key: ") + key);
        }
        return std::nullopt;
    }

    // Ids are consecutive and start at firstItemId, in the order the rows are created.
    int nextContentId() { return FNextId++; }

    // Every translation of the source was made from the source as it stands in it.
    void recordBases() {
        // One basis per language and item: when a pair repeats, the first entry is kept. Bases are
        // built after every block has been read, so they use the owner's final title and text, and
        // the map orders them by language, then item.
        std::map<std::pair<int, int>, TranslationBasis> bases;
        for (const TranslationRecord& translation : FRows.translations) {
            const ContentRow& owner =
                *std::find_if(FRows.content.begin(), FRows.content.end(),
                              [&](const ContentRow& row) { return row.id == translation.idOwner; });
            bases.emplace(std::pair{translation.idLanguage, owner.id},
                          TranslationBasis{translation.idLanguage, owner.id,
                                           TranslationBasisRepository::digestOf(owner.title, owner.value),
                                           owner.title, owner.value});
        }
        for (const auto& [pair, basis] : bases)
            FRows.bases.push_back(basis);
    }

    QString FImageFolder;
    ProjectRows FRows;
    bool FHasTitle = false;
    int FLanguage = 0;
    int FNextId = firstItemId;
    // Id of the last top-level topic, or -1 before any.
    int FLastTopic = -1;
    // Id of the last topic, subtopic or variable read, which is the row a translation attaches to.
    int FLastEntry = -1;
    int FRootCount = 0;
    int FVariableCount = 4;
    // Subtopic position counters, keyed by the parent topic's id.
    std::map<int, int> FChildCount;
};

} // namespace

SourceRowsOrError readShortSource(const std::vector<SourceBlock>& blocks, const QString& imageFolder) {
    return ShortSourceReader(imageFolder).read(blocks);
}
