// The generated project both export benchmarks measure: sections of topics, each topic with a text in
// the source language and a translation in every further language, written straight into a new
// project file. The benchmark chooses the shape and the texts; the fixture owns nothing afterwards.

#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

class ContentTree;
class ProjectFile;

struct BenchProjectShape {
    int sectionCount = 0;
    int topicsPerSection = 0; // besides the section's own topic
    int sourceLanguage = 220;
    std::vector<int> furtherLanguages;
    // The Markdown and the title of a topic (its row id) in a language.
    std::function<QString(int topic, int language)> text;
    std::function<QString(int topic, int language)> title;

    int topicCount() const { return sectionCount * (topicsPerSection + 1); }
    int languageCount() const { return static_cast<int>(furtherLanguages.size()) + 1; }
};

struct BenchProject {
    QString file;
    qint64 markdownBytes = 0; // UTF-8 bytes of every topic text, as an export reads them
};

// Creates the project in the folder; ends the process if that fails.
BenchProject makeBenchProject(const QString& folder, const BenchProjectShape& shape);

// Opens the project in the session and loads its content tree, as the command-line export does;
// ends the process if that fails.
void openBenchProject(const QString& file, ProjectFile& session, ContentTree& tree);

// Processor time of this process so far, in milliseconds: in the program, and in the system on its
// behalf.
std::pair<qint64, qint64> processorMs();
