#pragma once
// What "check" finds in a project, per language: links to topics that do not exist, image
// references to missing rows or files, placeholders that name no project variable, translations
// whose markup differs from their source's, empty titles, and how many topics are untranslated or
// outdated (as the translation status tells them). Broken links and images are errors (the page
// is wrong); the rest are warnings.

#include "project/project_rows.h"

#include <QString>
#include <vector>

enum class CheckSeverity { Error, Warning };

struct CheckProblem {
    CheckSeverity severity = CheckSeverity::Warning;
    int item = 0;    // the content row the text belongs to
    QString kind;    // a stable name for scripts: "missing-topic", "missing-image", ...
    QString message; // for people
};

struct LanguageCheck {
    int idLanguage = 0;
    bool isSource = false;
    int items = 0;        // topics of the table of contents
    int untranslated = 0; // translations only: title or text empty
    int outdated = 0;     // translations only: made from another source than today's
    std::vector<CheckProblem> problems;
};

struct CheckReport {
    std::vector<LanguageCheck> languages; // the source language first, then the project's
    int count(CheckSeverity severity) const;
};

// Checks the rows; image files are looked for relative to projectFolder when stored relative.
CheckReport checkProject(const ProjectRows& rows, const QString& projectFolder);
