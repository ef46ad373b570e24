/*
 * Checks the four required fields of a new project and collects one problem for each that is
 * missing. Title, description and filename count as missing when trimLowChars leaves them empty.
 * The language is judged only by the flag the caller passes.
 */
#include "project/document_properties.h"

#include "settings/text_utils.h"

std::vector<DocumentPropertyProblem> documentPropertiesProblems(const QString& title,
                                                                const QString& description,
                                                                bool languageChosen,
                                                                const QString& filename) {
    std::vector<DocumentPropertyProblem> problems;
    // For example, an empty title and no language yield two problems, Title then DefaultLanguage.
    if (trimLowChars(title).isEmpty())
        problems.push_back({DocumentField::Title, QStringLiteral("Empty title.")});
    if (trimLowChars(description).isEmpty())
        problems.push_back({DocumentField::Description, QStringLiteral("Empty description.")});
    if (!languageChosen)
        problems.push_back({DocumentField::DefaultLanguage, QStringLiteral("No default language.")});
    if (trimLowChars(filename).isEmpty())
        problems.push_back({DocumentField::Filename, QStringLiteral("Empty filename.")});
    return problems;
}
