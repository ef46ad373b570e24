/*
 * Builds the modal report of a project check. A summary label sits above a two-column tree with
 * one heading per language and one entry per problem. Each entry stores its topic id under
 * TopicRole. Activating an entry passes that id to onTopicActivated and leaves the dialog open.
 * fill runs once from the constructor and decides whether focus starts on the first problem or on
 * Close.
 */
#include "app/dialogs/check_report_dialog.h"

#include "app/access_keys.h"
#include "check/check_report_text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Entries of problems carry their topic's id; language headings carry none.
constexpr int TopicRole = Qt::UserRole;

QString capitalized(const QString& text) {
    // For example, "error" becomes "Error"; an empty string is returned unchanged.
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

CheckReportDialog::CheckReportDialog(const CheckReport& report, const QHash<int, QString>& titles,
                                     QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CheckReportDialog"));
    setWindowTitle(QStringLiteral("Check project"));
    resize(760, 480);

    auto* layout = new QVBoxLayout(this);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    layout->addWidget(lblSummary);

    treeProblems = new QTreeWidget(this);
    treeProblems->setObjectName(QStringLiteral("treeProblems"));
    treeProblems->setAccessibleName(QStringLiteral("Problems by language"));
    treeProblems->setColumnCount(2);
    treeProblems->setHeaderLabels({QStringLiteral("Problem"), QStringLiteral("Topic")});
    treeProblems->setRootIsDecorated(true);
    treeProblems->setUniformRowHeights(true);
    treeProblems->header()->setStretchLastSection(true);
    layout->addWidget(treeProblems, 1);

    auto* hint =
        new QLabel(QStringLiteral("Double-click an entry or press Enter on it to select its topic."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* buttons = new QHBoxLayout;
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter in the list selects a topic; it must not also close the window.
    btnClose->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(treeProblems, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* entry) {
        // Headings carry no TopicRole data, so activating a heading does nothing; onTopicActivated
        // is also optional.
        const QVariant topic = entry ? entry->data(0, TopicRole) : QVariant();
        if (topic.isValid() && onTopicActivated)
            onTopicActivated(topic.toInt());
    });

    fill(report, titles);
    // The activation hint is shown only when there is at least one error or warning.
    hint->setVisible(report.count(CheckSeverity::Error) + report.count(CheckSeverity::Warning) > 0);
    assignAccessKeys(*this);
}

void CheckReportDialog::fill(const CheckReport& report, const QHash<int, QString>& titles) {
    const int problems = report.count(CheckSeverity::Error) + report.count(CheckSeverity::Warning);
    lblSummary->setText(problems == 0 ? QStringLiteral("No problems found.")
                                      : capitalized(checkTotals(report)) + QLatin1Char('.'));
    QTreeWidgetItem* firstProblem = nullptr;
    for (const LanguageCheck& language : report.languages) {
        // Every language gets a heading, even one without problems, and the heading spans both
        // columns.
        auto* heading = new QTreeWidgetItem(treeProblems, {checkLanguageHeading(language)});
        heading->setFirstColumnSpanned(true);
        for (const CheckProblem& problem : language.problems) {
            const bool error = problem.severity == CheckSeverity::Error;
            auto* entry =
                new QTreeWidgetItem(heading, {capitalized(checkSeverityName(problem.severity)) +
                                                  QStringLiteral(": ") + problem.message,
                                              checkTopicName(problem.item, titles.value(problem.item))});
            entry->setIcon(0, style()->standardIcon(error ? QStyle::SP_MessageBoxCritical
                                                          : QStyle::SP_MessageBoxWarning));
            entry->setData(0, TopicRole, problem.item);
            // The tooltip repeats the full text for when the column cuts it off.
            entry->setToolTip(0, entry->text(0));
            if (!firstProblem)
                firstProblem = entry;
        }
        heading->setExpanded(true);
    }
    // This runs after resize(760, 480), so the first column starts at 456 pixels.
    treeProblems->setColumnWidth(0, width() * 3 / 5);
    // Focus on the first problem lets Enter select its topic straight away. With no problems,
    // Close becomes the default button so Enter closes the dialog.
    if (firstProblem) {
        treeProblems->setCurrentItem(firstProblem);
        treeProblems->setFocus();
    } else {
        btnClose->setDefault(true);
        btnClose->setFocus();
    }
}
