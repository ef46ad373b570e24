#pragma once
// The report of Project > Check: the totals, then per language its counts and the errors and
// warnings found in it, each entry naming its topic. Double-click or Enter on an entry hands its
// topic to onTopicActivated; the window stays open so the entries can be walked through one by
// one while the main window follows.

#include "check/project_check.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

class CheckReportDialog : public QDialog {
    Q_OBJECT
public:
    // titles names the topics of the problems by id.
    CheckReportDialog(const CheckReport& report, const QHash<int, QString>& titles,
                      QWidget* parent = nullptr);

    // Receives the id of the topic an activated entry belongs to.
    std::function<void(int)> onTopicActivated;

    QLabel* lblSummary = nullptr;
    QTreeWidget* treeProblems = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void fill(const CheckReport& report, const QHash<int, QString>& titles);
};
