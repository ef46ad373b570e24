#pragma once
// Find in project: a window beside the main window with the text to find, Match case and Whole
// words as in the find window of the topic, and a list of every match (topic, language, line and
// the line itself). Enter or a double-click on a match opens it. The window neither reads nor
// selects anything itself: the main window hands in both.

#include "app/project_search.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class FindInProjectDialog : public QDialog {
    Q_OBJECT
public:
    using Search =
        std::function<std::vector<ProjectSearchHit>(const QString& what, QTextDocument::FindFlags)>;
    using Open = std::function<void(const ProjectSearchHit&)>;
    FindInProjectDialog(Search searcher, Open opener, QWidget* parent);

    // Shows the window with the focus in the text to find.
    void start();
    // Lists every match of the text to find; the number listed.
    int search();

    QLineEdit* findText = nullptr;
    QCheckBox* matchCase = nullptr;
    QCheckBox* wholeWords = nullptr;
    QTreeWidget* results = nullptr;
    // "3 matches in 2 topics", "No matches for X".
    QLabel* status = nullptr;

private:
    void openResult(const QTreeWidgetItem* row);

    Search FSearch;
    Open FOpen;
    std::vector<ProjectSearchHit> FHits;
};
