/*
 * Builds a modeless window that lists the matches across the project. search() hands the text and
 * the Match case and Whole words flags to the Search callback, keeps the hits in FHits and shows
 * one row per hit. Each row carries its index into FHits, and activating a row passes that hit to
 * the Open callback. FHits and the rows are cleared and rebuilt together on each search, so a
 * row's index refers to the list it was made with.
 */
#include "app/find_in_project_dialog.h"

#include "app/access_keys.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

FindInProjectDialog::FindInProjectDialog(Search searcher, Open opener, QWidget* parent)
    : QDialog(parent), FSearch(std::move(searcher)), FOpen(std::move(opener)) {
    setObjectName(QStringLiteral("FindInProjectDialog"));
    setWindowTitle(QStringLiteral("Find in Project"));
    // Modeless, so the main window stays usable while the list is open.
    setModal(false);
    resize(720, 420);

    findText = new QLineEdit(this);
    findText->setObjectName(QStringLiteral("edFindInProjectText"));
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd:"), this);
    findLabel->setBuddy(findText);
    matchCase = new QCheckBox(QStringLiteral("Match case"), this);
    wholeWords = new QCheckBox(QStringLiteral("Whole words"), this);
    auto* find = new QPushButton(QStringLiteral("Find All"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // Enter in the result list opens a match; no button may take that key.
    for (QPushButton* button : {find, close})
        button->setAutoDefault(false);

    results = new QTreeWidget(this);
    results->setObjectName(QStringLiteral("lstFindInProjectResults"));
    results->setHeaderLabels({QStringLiteral("Topic"), QStringLiteral("Language"), QStringLiteral("Line"),
                              QStringLiteral("Text")});
    // No branch decoration, because every hit is a top-level row.
    results->setRootIsDecorated(false);
    results->setUniformRowHeights(true);
    results->setAllColumnsShowFocus(true);
    results->header()->setStretchLastSection(true);
    auto* resultsLabel = new QLabel(QStringLiteral("&Results:"), this);
    resultsLabel->setBuddy(results);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("lblFindInProjectStatus"));

    connect(findText, &QLineEdit::returnPressed, this, [this] { search(); });
    connect(find, &QPushButton::clicked, this, [this] { search(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(results, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* row, int) { openResult(row); });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(findLabel);
    top->addWidget(findText, 1);
    top->addWidget(matchCase);
    top->addWidget(wholeWords);
    top->addWidget(find);
    layout->addLayout(top);
    layout->addWidget(resultsLabel);
    layout->addWidget(results, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status, 1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    setTabOrder(findText, matchCase);
    setTabOrder(matchCase, wholeWords);
    setTabOrder(wholeWords, find);
    setTabOrder(find, results);
    setTabOrder(results, close);
    assignAccessKeys(*this);
}

void FindInProjectDialog::start() {
    show();
    raise();
    activateWindow();
    findText->setFocus();
    findText->selectAll();
}

int FindInProjectDialog::search() {
    const QString what = findText->text();
    // The old rows and hits go first, so an empty text or a search with no match leaves an empty
    // list behind.
    results->clear();
    FHits.clear();
    if (what.isEmpty()) {
        status->setText(QStringLiteral("Type the text to find"));
        return 0;
    }
    FHits = FSearch(what, textFindFlags(matchCase->isChecked(), wholeWords->isChecked()));
    QSet<int> topics;
    QList<QTreeWidgetItem*> rows;
    for (size_t i = 0; i < FHits.size(); ++i) {
        const ProjectSearchHit& hit = FHits[i];
        // A set, so several hits in one topic count as one topic in the status text.
        topics.insert(hit.id);
        auto* row = new QTreeWidgetItem(
            {hit.title, hit.language, hit.inTitle ? QStringLiteral("title") : QString::number(hit.match.line),
             hit.match.lineText.trimmed()});
        // Column 0 stores i, the hit's position in FHits, under Qt::UserRole; openResult reads it
        // back from there.
        row->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    results->addTopLevelItems(rows);
    if (FHits.empty()) {
        status->setText(QStringLiteral("No matches for \"%1\"").arg(what));
        return 0;
    }
    // Only the first three columns are fitted to their contents; the text column stretches over
    // the rest.
    for (int column = 0; column < 3; ++column)
        results->resizeColumnToContents(column);
    // For example, 1 hit in 1 topic gives "1 match in 1 topic", and 5 hits in 2 topics give "5
    // matches in 2 topics".
    const auto counted = [](qsizetype count, const char* one, const char* many) {
        return QString::number(count) + QLatin1Char(' ') + QString::fromLatin1(count == 1 ? one : many);
    };
    status->setText(counted(static_cast<qsizetype>(FHits.size()), "match", "matches") +
                    QStringLiteral(" in ") + counted(topics.size(), "topic", "topics"));
    // rows is not empty here, because an empty FHits returned above. Making the first row current
    // lets Enter in the list open it at once.
    results->setCurrentItem(rows.first());
    return static_cast<int>(FHits.size());
}

void FindInProjectDialog::openResult(const QTreeWidgetItem* row) {
    if (!row)
        return;
    const size_t index = row->data(0, Qt::UserRole).toULongLong();
    // An index outside FHits opens nothing.
    if (index < FHits.size())
        FOpen(FHits[index]);
}
