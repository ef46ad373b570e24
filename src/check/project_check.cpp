/*
 * Checks a project's rows once per language, the source first. The constructor indexes the rows a
 * single time: topics by id, variable names, whether each image file exists, each language's
 * translation and basis digest per item, and the variables each language translates. The
 * per-language checks then look only in these tables. The checker keeps pointers into the rows, so
 * they must outlive it; checkProject ensures this by using a temporary.
 */
#include "check/project_check.h"

#include "check/topic_markup.h"
#include "project/image_paths.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <map>

namespace {

class ProjectChecker {
public:
    ProjectChecker(const ProjectRows& rows, const QString& projectFolder) : FRows(rows) {
        for (const ContentRow& row : rows.content) {
            // A content row with no owner (-1) is a project variable; names are kept uppercased so
            // placeholders match in any case.
            if (row.idOwner == -1)
                FVariables.insert(row.title.toUpper());
            else
                FTopics.insert(row.id, &row);
        }
        for (const ImageRow& image : rows.images)
            FImageExists.insert(image.id, QFileInfo::exists(resolveImagePath(image.filename, projectFolder)));
        for (const char* computed : {"PROJECT_BOTTOM_LINK", "LXW_INFO"})
            FVariables.insert(QLatin1String(computed));
        for (const TranslationBasis& basis : rows.bases)
            FBasisDigests.emplace(std::pair{basis.idLanguage, basis.idItem}, basis.digest);
        for (const TranslationRecord& row : rows.translations) {
            // try_emplace keeps the first record for a language and item; later duplicates are
            // ignored.
            FTranslations.try_emplace({row.idLanguage, row.idOwner}, &row);
            // Type 1 records with a value are this language's variable translations; the name
            // comes from the record's title or else its owner row's.
            if (row.idType == 1 && !row.value.isEmpty())
                FTranslatedVariables[row.idLanguage].insert(variableName(row).toUpper());
        }
    }

    CheckReport check() {
        CheckReport report;
        report.languages.push_back(checkSource());
        for (const LanguageRow& language : FRows.languages)
            report.languages.push_back(checkTranslation(language.idLanguage));
        return report;
    }

private:
    QString variableName(const TranslationRecord& row) const {
        if (!row.title.isEmpty())
            return row.title;
        const auto owner = std::find_if(FRows.content.begin(), FRows.content.end(),
                                        [&](const ContentRow& c) { return c.id == row.idOwner; });
        return owner == FRows.content.end() ? QString() : owner->title;
    }

    int sourceLanguage() const {
        // The last defLanguage option wins; with none the source language is 0.
        int language = 0;
        for (const OptionRow& option : FRows.options)
            if (option.idKey == QLatin1String("defLanguage"))
                language = option.intValue;
        return language;
    }

    LanguageCheck checkSource() {
        // Fields in order: language, isSource, items, untranslated, outdated; the source gets
        // outdated -1, having no translation status.
        LanguageCheck result{sourceLanguage(), true, 0, 0, -1, {}};
        for (const ContentRow& row : FRows.content) {
            if (row.idOwner == -1)
                continue;
            ++result.items;
            if (row.title.trimmed().isEmpty())
                add(result, CheckSeverity::Warning, row.id, QStringLiteral("empty-title"),
                    QStringLiteral("the title is empty"));
            // Title and text are scanned as one, the newline keeping the title's end from running
            // into the text's first line.
            checkText(result, row.id, row.title + QLatin1Char('\n') + row.value, FVariables);
        }
        return result;
    }

    LanguageCheck checkTranslation(int language) {
        LanguageCheck result{language, false, 0, 0, 0, {}};
        // Only the variables translated into this language, plus the two computed ones, count
        // here, so a source variable with no translation is reported.
        QSet<QString> variables = FTranslatedVariables[language];
        variables.insert(QStringLiteral("PROJECT_BOTTOM_LINK"));
        variables.insert(QStringLiteral("LXW_INFO"));
        for (const ContentRow& row : FRows.content) {
            if (row.idOwner == -1)
                continue;
            ++result.items;
            const auto found = FTranslations.find({language, row.id});
            const TranslationRecord* translation = found == FTranslations.end() ? nullptr : found->second;
            // Missing or half-filled translations count as untranslated. One with only a title or
            // only a text still has its present part checked. A missing one, or one with both
            // empty, stops here. Outdated is counted only for complete translations.
            if (!translation || translation->title.isEmpty() || translation->value.isEmpty()) {
                ++result.untranslated;
                if (!translation || (translation->title.isEmpty() && translation->value.isEmpty()))
                    continue;
            } else if (isOutdated(language, row))
                ++result.outdated;
            if (translation->title.trimmed().isEmpty())
                add(result, CheckSeverity::Warning, row.id, QStringLiteral("empty-title"),
                    QStringLiteral("the translated title is empty"));
            checkText(result, row.id, translation->title + QLatin1Char('\n') + translation->value, variables);
            const TopicMarkup source = scanTopicMarkup(row.value);
            const TopicMarkup translated = scanTopicMarkup(translation->value);
            // Only the texts are compared, not the titles; e.g. a source with 2 links and a
            // translation with 1 gives a markup-differs warning.
            if (!translation->value.isEmpty() && !source.sameCounts(translated))
                add(result, CheckSeverity::Warning, row.id, QStringLiteral("markup-differs"),
                    QStringLiteral(
                        "the translation has %1 links, %2 images, %3 code spans and %4 placeholders; "
                        "the source %5, %6, %7 and %8")
                        .arg(translated.links)
                        .arg(translated.images)
                        .arg(translated.code)
                        .arg(translated.placeholders.size())
                        .arg(source.links)
                        .arg(source.images)
                        .arg(source.code)
                        .arg(source.placeholders.size()));
        }
        return result;
    }

    // Made from another source than the item's today, or with no record of its source.
    bool isOutdated(int language, const ContentRow& row) const {
        const auto basis = FBasisDigests.find({language, row.id});
        // A missing basis counts as outdated, as does a digest that no longer matches the current
        // title and text.
        return basis == FBasisDigests.end() ||
               basis->second != TranslationBasisRepository::digestOf(row.title, row.value);
    }

    void checkText(LanguageCheck& result, int item, const QString& text, const QSet<QString>& variables) {
        const TopicMarkup markup = scanTopicMarkup(text);
        for (const int target : markup.topicLinks)
            if (!FTopics.contains(target))
                add(result, CheckSeverity::Error, item, QStringLiteral("missing-topic"),
                    QStringLiteral("the link #doc%1 leads to no topic").arg(target));
        for (const QString& reference : markup.imageReferences) {
            bool isNumber = false;
            const int id = reference.toInt(&isNumber);
            // A reference that is not a number, or names no image row, is missing-image; a known
            // row whose file was not found is missing-image-file.
            if (!isNumber || !FImageExists.contains(id))
                add(result, CheckSeverity::Error, item, QStringLiteral("missing-image"),
                    QStringLiteral("the image {img-id:%1} is not in the project").arg(reference));
            else if (!FImageExists.value(id))
                add(result, CheckSeverity::Error, item, QStringLiteral("missing-image-file"),
                    QStringLiteral("the file of image {img-id:%1} does not exist").arg(reference));
        }
        for (const QString& name : markup.placeholders)
            if (!variables.contains(name.toUpper()))
                add(result, CheckSeverity::Warning, item, QStringLiteral("unknown-variable"),
                    QStringLiteral("{%1} is not a project variable%2")
                        .arg(name, FVariables.contains(name.toUpper()) ? QStringLiteral(" in this language")
                                                                       : QString()));
    }

    static void add(LanguageCheck& result, CheckSeverity severity, int item, const QString& kind,
                    const QString& message) {
        result.problems.push_back({severity, item, kind, message});
    }

    const ProjectRows& FRows;
    QHash<int, const ContentRow*> FTopics;
    QSet<QString> FVariables;
    QHash<int, bool> FImageExists;
    std::map<std::pair<int, int>, const TranslationRecord*> FTranslations;
    QHash<int, QSet<QString>> FTranslatedVariables;
    std::map<std::pair<int, int>, QString> FBasisDigests;
};

} // namespace

int CheckReport::count(CheckSeverity severity) const {
    int total = 0;
    for (const LanguageCheck& language : languages)
        total +=
            int(std::count_if(language.problems.begin(), language.problems.end(),
                              [&](const CheckProblem& problem) { return problem.severity == severity; }));
    return total;
}

CheckReport checkProject(const ProjectRows& rows, const QString& projectFolder) {
    return ProjectChecker(rows, projectFolder).check();
}
