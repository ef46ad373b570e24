/*
 * Turns check results into the short English phrases of the report, with singular or plural counts
 * and a fallback title for languages the table does not know.
 */
#include "check/check_report_text.h"

#include "languages/language_library.h"

namespace {

// Only exactly one takes the singular: 1 gives "1 topic", while 0 and 2 give "0 topics" and "2
// topics".
QString counted(int count, const QString& one, const QString& many) {
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace

QString checkSeverityName(CheckSeverity severity) {
    return severity == CheckSeverity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QString checkLanguageTitle(int idLanguage) {
    TLanguageLibrary library;
    const TLanguageInfoItem info = library.findLanguage(idLanguage);
    // The not-found state is read from the library after the lookup, so info is used only when the
    // id was found.
    return library.languageNotFound() ? QStringLiteral("Language %1").arg(idLanguage)
                                      : QString::fromUtf16(info.title);
}

QString checkLanguageHeading(const LanguageCheck& language) {
    QString heading = checkLanguageTitle(language.idLanguage) +
                      (language.isSource ? QStringLiteral(" (source)") : QString()) + QStringLiteral(": ") +
                      counted(language.items, QStringLiteral("topic"), QStringLiteral("topics"));
    // The source language has no untranslated or outdated counts, so its heading ends after the
    // topic count.
    if (!language.isSource)
        heading += QStringLiteral(", %1 untranslated, %2 outdated")
                       .arg(language.untranslated)
                       .arg(language.outdated);
    return heading;
}

QString checkTopicName(int item, const QString& title) {
    return QStringLiteral("#doc%1 \"%2\"").arg(item).arg(title);
}

QHash<int, QString> checkTopicTitles(const ProjectRows& rows) {
    QHash<int, QString> titles;
    // A later row with the same id replaces an earlier row's title.
    for (const ContentRow& row : rows.content)
        titles.insert(row.id, row.title);
    return titles;
}

QString checkTotals(const CheckReport& report) {
    return counted(report.count(CheckSeverity::Error), QStringLiteral("error"), QStringLiteral("errors")) +
           QStringLiteral(", ") +
           counted(report.count(CheckSeverity::Warning), QStringLiteral("warning"),
                   QStringLiteral("warnings"));
}
