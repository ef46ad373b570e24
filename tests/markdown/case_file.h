// Reads the Markdown case files: each case is a line "@@@ description", the Markdown input, a line ".",
// the expected HTML and optionally another "." and a line of options: "unsafe", "extended" (fences
// only), "profile" (the whole extended profile, as a project switches it on) and "lines" (blocks
// marked with their first line).
// In input and expected text "→" stands for a tab, "␍" for a carriage return, "␊" for a line feed
// and "␀" for U+0000; every case-file line ends with a line feed.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace markdown_test {

struct MarkdownCase {
    std::string name; // file and line, usable as a test name
    QString description;
    QString input;
    QString expected;
    bool unsafe = false;
    bool extended = false;
    bool profile = false;
    bool sourceLines = false;
};

std::vector<MarkdownCase> loadCaseFolder(const QString& folder);

} // namespace markdown_test
