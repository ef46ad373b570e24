/*
 * Tests the dialog that lists the results of a project check, and the main window action that
 * opens it. The fixture builds a CheckReportDialog from a CheckReport and a map of topic ids to
 * titles. It records every id the dialog hands to onTopicActivated, so a test can compare the
 * exact sequence of activations. The report holds one entry per language, each with its counts and
 * problems. The last test runs the real check through the main window and answers the dialog with
 * a scripted handler.
 */
#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "app/dialogs/check_report_dialog.h"
#include "app/main_window_fixture.h"
#include "content/content_tree.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Each call to shown() replaces the dialog. The title map covers topics 7 and 8, which the problem
// rows show in their second column as #docN "title".
class CheckReportDialogTest : public ::testing::Test, public WithApplication {
protected:
    CheckReportDialog& shown(const CheckReport& report) {
        dialog = std::make_unique<CheckReportDialog>(
            report, QHash<int, QString>{{7, QStringLiteral("Start")}, {8, QStringLiteral("Next")}});
        dialog->onTopicActivated = [this](int id) { activated << id; };
        dialog->show();
        // The window must be exposed before the tests read the focus widget or send keys to the
        // tree.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    std::unique_ptr<CheckReportDialog> dialog;
    QList<int> activated;
};

// The third to fifth fields come back in the German heading as topic, untranslated and outdated
// counts: 2, 1, 0 gives "2 topics, 1 untranslated, 0 outdated". The source heading shows only the
// topic count.
CheckReport reportWithProblems() {
    CheckReport report;
    report.languages.push_back({220,
                                true,
                                2,
                                0,
                                0,
                                {{CheckSeverity::Error, 7, QStringLiteral("missing-topic"),
                                  QStringLiteral("the link #doc99 leads to no topic")}}});
    report.languages.push_back({260,
                                false,
                                2,
                                1,
                                0,
                                {{CheckSeverity::Warning, 8, QStringLiteral("empty-title"),
                                  QStringLiteral("the translated title is empty")}}});
    return report;
}

TEST_F(CheckReportDialogTest, listsProblemsPerLanguageAndEnterOrDoubleClickSelectsTheirTopic) {
    CheckReportDialog& d = shown(reportWithProblems());
    // One Error and one Warning give the singular forms in the summary.
    EXPECT_EQ(d.lblSummary->text(), QStringLiteral("1 error, 1 warning."));
    QTreeWidget& tree = *d.treeProblems;
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("English (source): 2 topics"));
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("German: 2 topics, 1 untranslated, 0 outdated"));
    // A problem row holds the severity and message in column 0 and the topic id and title in
    // column 1.
    QTreeWidgetItem* error = tree.topLevelItem(0)->child(0);
    EXPECT_EQ(error->text(0), QStringLiteral("Error: the link #doc99 leads to no topic"));
    EXPECT_EQ(error->text(1), QStringLiteral("#doc7 \"Start\""));
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(1), QStringLiteral("#doc8 \"Next\""));

    // The keyboard starts on the first problem and walks on from there.
    EXPECT_EQ(QApplication::focusWidget(), &tree);
    EXPECT_EQ(tree.currentItem(), error);
    // Return on the error activates 7. Down reaches the German heading, where Return activates
    // nothing. Down again reaches the warning, where the keypad Enter activates 8.
    QTest::keyClick(&tree, Qt::Key_Return);
    QTest::keyClick(&tree, Qt::Key_Down); // the German heading: no topic
    QTest::keyClick(&tree, Qt::Key_Return);
    QTest::keyClick(&tree, Qt::Key_Down);
    QTest::keyClick(&tree, Qt::Key_Enter);
    EXPECT_EQ(activated, (QList<int>{7, 8}));
    EXPECT_TRUE(d.isVisible());

    // The single click only selects the row, so the double click adds the one further activation,
    // which gives 7, 8, 7.
    const QRect errorRow = tree.visualItemRect(error);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, errorRow.center());
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, errorRow.center());
    EXPECT_EQ(activated, (QList<int>{7, 8, 7}));
    EXPECT_TRUE(d.isVisible());
}

// With no problems, the German heading uses the singular "1 topic" and has no child rows. The
// focus starts on Close, so Return closes the dialog without any activation.
TEST_F(CheckReportDialogTest, cleanProject_saysNoProblemsFoundAndEnterCloses) {
    CheckReport report;
    report.languages.push_back({220, true, 1, 0, 0, {}});
    report.languages.push_back({260, false, 1, 1, 0, {}});
    CheckReportDialog& d = shown(report);
    EXPECT_EQ(d.lblSummary->text(), QStringLiteral("No problems found."));
    EXPECT_EQ(d.treeProblems->topLevelItem(1)->text(0),
              QStringLiteral("German: 1 topic, 1 untranslated, 0 outdated"));
    EXPECT_EQ(d.treeProblems->topLevelItem(1)->childCount(), 0);
    EXPECT_EQ(QApplication::focusWidget(), d.btnClose);
    QTest::keyClick(d.btnClose, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(activated.isEmpty());
}

class CheckProjectWindowTest : public MainWindowTest {};

// An unsaved link to a missing topic is typed into Document-1, and then Group-2 is selected.
// Activating the error must select Document-1 again, and the typed text must still be in the
// editor.
TEST_F(CheckProjectWindowTest, checkProject_reportsTheEditorsTextAndAnEntrySelectsItsTopic) {
    openSample();
    TFormMain& w = window();
    select(QStringLiteral("Document-1"));
    focus(w.edValue);
    w.edValue->moveCursor(QTextCursor::End);
    // Typed, not yet saved: the check sees what the editors hold.
    QTest::keyClicks(w.edValue, QStringLiteral(" [gone](#doc99)"));
    select(QStringLiteral("Group-2"));
    QString summary;
    QString topic;
    // The handler reads the summary and the preselected row, activates that row with Return and
    // closes with Escape. It returns the dialog's result to the code that opened it.
    dialogs.onDialog = [&](QDialog& dialog) {
        auto& report = dynamic_cast<CheckReportDialog&>(dialog);
        report.show();
        summary = report.lblSummary->text();
        QTreeWidgetItem* current = report.treeProblems->currentItem();
        topic = current ? current->text(1) : QString();
        QTest::keyClick(report.treeProblems, Qt::Key_Return);
        QTest::keyClick(report.treeProblems, Qt::Key_Escape);
        return report.result();
    };
    trigger("actCheckProject");
    EXPECT_TRUE(dialogs.dialogs.contains(QStringLiteral("CheckReportDialog")));
    EXPECT_EQ(summary, QStringLiteral("1 error, 0 warnings."));
    EXPECT_EQ(topic, QStringLiteral("#doc3 \"Document-1\""));
    EXPECT_EQ(w.session().tree().selected(), item(QStringLiteral("Document-1")));
    // The check and the reselection must not throw away the edit that was typed but not saved.
    EXPECT_EQ(w.edValue->toPlainText(), QStringLiteral("Information for doc-1 [gone](#doc99)"));
}

} // namespace
