// Tab walks through every dialog in reading order: row by row from the top, left to right within
// a row, so a keyboard user meets the controls where the eye does.

#include "app/dialogs/check_report_dialog.h"
#include "app/dialogs/export_summary_dialog.h"
#include "app/dialogs/form_export.h"
#include "app/dialogs/form_img_manager.h"
#include "app/dialogs/form_lang_library.h"
#include "app/dialogs/form_languages.h"
#include "app/dialogs/form_new_document.h"
#include "app/find_in_project_dialog.h"
#include "app/find_replace_dialog.h"
#include "open_project_fixture.h"
#include "widget_names.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <memory>

namespace {

// Whether a lies before b for a reader: a whole row above, or beside b and further left.
bool readBefore(const QRect& a, const QRect& b) {
    // A row is decided by vertical overlap. Example: a at (0,0) and b at (50,5), both 10×10,
    // overlap in height, so a comes first because 0 < 50. Two rects with equal left edges that
    // overlap in height are not before each other in either direction.
    if (a.bottom() < b.top())
        return true;
    if (b.bottom() < a.top())
        return false;
    return a.left() < b.left();
}

// Maps the widget's top-left corner into the dialog's coordinates, so widgets in nested layouts
// are compared in one frame.
QRect placeIn(const QWidget& dialog, const QWidget& widget) {
    return {widget.mapTo(&dialog, QPoint(0, 0)), widget.size()};
}

// A control counts only if its focus policy includes Tab, it is visible inside the dialog and
// enabled, and it has no focus proxy, because a proxy sends the focus to another widget.
bool takesTab(const QWidget& dialog, const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isVisibleTo(&dialog) && widget.isEnabled() &&
           !widget.focusProxy();
}

// Presses Tab from the first control in reading order until the focus comes back, and checks that
// every step goes forward in reading order and that every control is met once.
void expectTabFollowsReadingOrder(QDialog& dialog) {
    // The dialog is shown and made active first, because isVisibleTo and focusWidget depend on a
    // shown, active window.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    QList<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (takesTab(dialog, *widget))
            controls << widget;
    ASSERT_FALSE(controls.isEmpty()) << nameOf(&dialog).toStdString();
    // Picks the control that no other control reads before, as the starting point of the walk.
    QWidget* first = controls.first();
    for (QWidget* widget : controls)
        if (readBefore(placeIn(dialog, *widget), placeIn(dialog, *first)))
            first = widget;
    first->setFocus(Qt::TabFocusReason);

    QStringList walk{nameOf(first)};
    QSet<QWidget*> met{first};
    QWidget* previous = first;
    // The walk makes one press fewer than there are controls, because the first control is already
    // counted. If each press reaches a new control, met ends with exactly controls.size() entries.
    for (qsizetype step = 1; step < controls.size(); ++step) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QWidget* now = dialog.focusWidget();
        walk << nameOf(now);
        met.insert(now);
        // ASSERT stops the walk when the focus leaves the collected controls, before the next line
        // compares places.
        ASSERT_TRUE(now && controls.contains(now))
            << nameOf(&dialog).toStdString() << ": " << walk.join(QStringLiteral(" > ")).toStdString();
        // A step may stay level with the previous control or move on, but must never read before
        // it.
        EXPECT_FALSE(readBefore(placeIn(dialog, *now), placeIn(dialog, *previous)))
            << nameOf(&dialog).toStdString() << ": Tab goes back from " << nameOf(previous).toStdString()
            << " to " << nameOf(now).toStdString() << " in "
            << walk.join(QStringLiteral(" > ")).toStdString();
        previous = now;
    }
    EXPECT_EQ(met.size(), controls.size())
        << nameOf(&dialog).toStdString() << ": " << walk.join(QStringLiteral(" > ")).toStdString();
    // Hiding the dialog lets the next dialog in the list become the active window.
    dialog.hide();
}

class DialogTabOrder : public OpenProjectTest {};

// Each dialog gets the data that makes its optional controls appear, such as translation gaps or
// an export warning. SCOPED_TRACE names the dialog in every failure.
TEST_F(DialogTabOrder, everyDialogIsWalkedInReadingOrder) {
    std::vector<std::unique_ptr<QDialog>> all;
    all.push_back(std::make_unique<TFormNewDocument>(dialogs));
    auto exportDialog = std::make_unique<TFormExport>(dialogs);
    exportDialog->setupForm(QStringLiteral("guide.lwdoc"));
    exportDialog->setTranslationGaps({QStringLiteral("German (Germany): 1 topic not translated")});
    all.push_back(std::move(exportDialog));
    auto languages = std::make_unique<TFormLanguages>(session, dialogs);
    languages->readLanguages();
    all.push_back(std::move(languages));
    auto picker = std::make_unique<TFormLangLibrary>();
    picker->init();
    all.push_back(std::move(picker));
    auto images = std::make_unique<TFormImgManager>(dialogs);
    images->setupForm(session.database(), folder.path());
    all.push_back(std::move(images));
    ExportReport report;
    report.folder = folder.path();
    report.firstPage = folder.filePath(QStringLiteral("index.html"));
    report.warnings << QStringLiteral("Image 3 not copied");
    all.push_back(std::make_unique<ExportSummaryDialog>(report, UrlOpener()));
    all.push_back(std::make_unique<CheckReportDialog>(CheckReport(), QHash<int, QString>()));
    all.push_back(std::make_unique<FindInProjectDialog>(FindInProjectDialog::Search(),
                                                        FindInProjectDialog::Open(), nullptr));
    auto findReplace = std::make_unique<FindReplaceDialog>([] { return nullptr; }, nullptr);
    findReplace->start(true);
    all.push_back(std::move(findReplace));
    for (const std::unique_ptr<QDialog>& dialog : all) {
        SCOPED_TRACE(nameOf(dialog.get()).toStdString());
        expectTabFollowsReadingOrder(*dialog);
    }
}

} // namespace
