// Drag and drop in the tree, through the view's own handling of drag and drop events: the place
// under the pointer (before, after or onto an item) decides, the drop rule refuses what the
// project cannot store, and a failing write changes nothing.

#include "app/content_tree_model.h"
#include "app/content_tree_view.h"
#include "content/content_tree.h"
#include "main_window_fixture.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <memory>

namespace {

// The part of the row under the pointer that a drop aims at: near the top edge, the middle, or
// near the bottom edge.
enum class Place { Above, Onto, Below };

class TreeDropTest : public MainWindowTest {
protected:
    // Every group is expanded so that child rows have visual rectangles. processEvents lets the
    // view lay out before any point is computed.
    void SetUp() override {
        openSample();
        window().treeView()->expandAll();
        QCoreApplication::processEvents();
    }

    QPoint pointAt(const QString& caption, Place place) {
        const QRect rect = window().treeView()->visualRect(window().treeModel()->indexOf(item(caption)));
        // The points lie one pixel inside the row's edges. For a row with top 20 and bottom 39,
        // Above gives y 21, Below gives 38, and Onto gives the centre, 29.
        const int y = place == Place::Above   ? rect.top() + 1
                      : place == Place::Below ? rect.bottom() - 1
                                              : rect.center().y();
        return {rect.center().x(), y};
    }

    // These are the bytes the model itself would put into a real drag, owned by the caller. They
    // are null for items that cannot be dragged.
    std::unique_ptr<QMimeData> dragged(const QString& caption) {
        return std::unique_ptr<QMimeData>(
            window().treeModel()->mimeData({window().treeModel()->indexOf(item(caption))}));
    }

    // The pointer enters the tree: the application hands the moves and the drop that follow to
    // the widget that took this.
    void enter(const QMimeData* data, const QPoint& at) {
        QDragEnterEvent event(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window().treeView()->viewport(), &event);
    }

    // Whether the view offers the drop there (it then shows its indicator).
    bool hover(const QMimeData* data, const QPoint& at) {
        // Each move follows an enter, because the view takes moves only after it has taken the
        // enter. Whether the move event ends accepted tells whether the drop is offered there.
        enter(data, at);
        QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window().treeView()->viewport(), &move);
        return move.isAccepted();
    }

    void drop(const QMimeData* data, const QPoint& at) {
        // The drop is sent even where no drop was offered, so the drop handler's own refusal is
        // tested as well as the hover's.
        enter(data, at);
        QDropEvent event(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window().treeView()->viewport(), &event);
    }

    // The view's model as an indented outline, down to the variables folder.
    QStringList outline() {
        QStringList lines;
        ContentTreeModel* model = window().treeModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex root = model->index(row, 0);
            lines << root.data().toString();
            if (lines.last().startsWith(QLatin1Char('[')))
                break;
            for (int child = 0; child < model->rowCount(root); ++child)
                lines << QStringLiteral("  ") + model->index(child, 0, root).data().toString();
        }
        return lines;
    }
};

struct DropCase {
    const char* name;
    const char* source;
    const char* target;
    Place place;
    // Expected outline lines joined by "|", e.g. "Group-1|  Document-1" means Group-1 with
    // Document-1 indented beneath it.
    const char* outline; // "|" between lines; empty: no drop offered
};

class TreeDropCaseTest : public TreeDropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(TreeDropCaseTest, theIndicatorPlaceIsWhereTheItemGoes) {
    const DropCase& c = GetParam();
    const QStringList before = outline();
    const std::unique_ptr<QMimeData> data = dragged(QString::fromUtf8(c.source));
    ASSERT_NE(data, nullptr);
    const QPoint at = pointAt(QString::fromUtf8(c.target), c.place);
    // An empty expected outline means the drop must be refused.
    const bool allowed = *c.outline != 0;
    EXPECT_EQ(hover(data.get(), at), allowed);
    drop(data.get(), at);
    // After every drop, allowed or refused, the tree's own consistency check must report nothing.
    EXPECT_TRUE(window().session().tree().checkTree().isEmpty());
    if (!allowed) {
        EXPECT_EQ(outline(), before);
        // The caption has no asterisk, so a refused drop does not mark the project as changed.
        EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc - Lexiweave 1.0"));
        return;
    }
    EXPECT_EQ(outline(), QString::fromUtf8(c.outline).split(QLatin1Char('|')));
    // The asterisk marks the project as changed after a move.
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc* - Lexiweave 1.0"));
}

// For example, ontoAChildMeansBeside drops Document-1 onto Document-2 and places it after
// Document-2 under Group-2, not inside it. The refused cases are a drop after the folder, a drop
// among the variables, and a drop of a group into its own child.
INSTANTIATE_TEST_SUITE_P(
    Drops, TreeDropCaseTest,
    ::testing::Values(DropCase{"intoARootTopic", "Document-2", "Group-1", Place::Onto,
                               "Group-1|  Document-1|  Document-2|Group-2|[Project variables]"},
                      DropCase{"beforeAChild", "Document-2", "Document-1", Place::Above,
                               "Group-1|  Document-2|  Document-1|Group-2|[Project variables]"},
                      DropCase{"afterAChild", "Document-2", "Document-1", Place::Below,
                               "Group-1|  Document-1|  Document-2|Group-2|[Project variables]"},
                      DropCase{"beforeTheFirstRoot", "Group-2", "Group-1", Place::Above,
                               "Group-2|  Document-2|Group-1|  Document-1|[Project variables]"},
                      DropCase{"ontoAChildMeansBeside", "Document-1", "Document-2", Place::Onto,
                               "Group-1|Group-2|  Document-2|  Document-1|[Project variables]"},
                      DropCase{"beforeTheFolder", "Document-1", "[Project variables]", Place::Above,
                               "Group-1|Group-2|  Document-2|Document-1|[Project variables]"},
                      DropCase{"afterTheFolder", "Document-1", "[Project variables]", Place::Below, ""},
                      DropCase{"amongTheVariables", "Document-1", "PROJECT_TITLE", Place::Above, ""},
                      DropCase{"intoItsOwnChild", "Group-1", "Document-1", Place::Above, ""}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(TreeDropTest, aTopicDroppedInto_opensToShowIt) {
    QTreeView* view = window().treeView();
    const auto expanded = [&](const char* caption) {
        return view->isExpanded(window().treeModel()->indexOf(item(QString::fromUtf8(caption))));
    };
    // Group-1 starts collapsed, so the test shows that the drop opens it.
    view->collapse(window().treeModel()->indexOf(item(QStringLiteral("Group-1"))));
    ASSERT_FALSE(expanded("Group-1"));
    std::unique_ptr<QMimeData> data = dragged(QStringLiteral("Document-2"));
    drop(data.get(), pointAt(QStringLiteral("Group-1"), Place::Onto));
    // Dropped onto the middle of Group-1, Document-2 becomes its child.
    EXPECT_EQ(item(QStringLiteral("Document-2"))->parent(), item(QStringLiteral("Group-1")));
    EXPECT_TRUE(expanded("Group-1")) << "a collapsed topic";

    // Group-2 lost its only child above; it opens again for the next one.
    data = dragged(QStringLiteral("Document-1"));
    drop(data.get(), pointAt(QStringLiteral("Group-2"), Place::Onto));
    EXPECT_EQ(item(QStringLiteral("Document-1"))->parent(), item(QStringLiteral("Group-2")));
    EXPECT_TRUE(expanded("Group-2")) << "a topic without children";
}

TEST_F(TreeDropTest, theFolderAndTheVariablesCannotBeDragged) {
    ContentTreeModel* model = window().treeModel();
    for (const char* caption : {"[Project variables]", "PROJECT_TITLE"}) {
        const QModelIndex index = model->indexOf(item(QString::fromUtf8(caption)));
        // The flags and mimeData both refuse, so neither the view nor a direct call can start a
        // drag of these items.
        EXPECT_FALSE(model->flags(index) & Qt::ItemIsDragEnabled) << caption;
        EXPECT_EQ(model->mimeData({index}), nullptr) << caption;
    }
    // An ordinary topic stays draggable, so the refusal applies only to the folder and its
    // variables.
    EXPECT_TRUE(model->flags(model->indexOf(item(QStringLiteral("Document-1")))) & Qt::ItemIsDragEnabled);
}

TEST_F(TreeDropTest, dataFromAnotherWindowIsRefused) {
    QMimeData foreign;
    // The bytes carry the model's first mime type but were not produced by this model, and no drop
    // is offered for them.
    foreign.setData(window().treeModel()->mimeTypes().first(), QByteArray("1:2:4"));
    EXPECT_FALSE(hover(&foreign, pointAt(QStringLiteral("Group-1"), Place::Onto)));
}

TEST_F(TreeDropTest, failingWrite_leavesTheTreeAsItWas_andSaysWhy) {
    // An SQLite trigger aborts every update of idOwner in content with the message 'disk full', so
    // writing the move fails.
    window().session().database().connection().execute(
        QStringLiteral("CREATE TRIGGER noOwner BEFORE UPDATE OF idOwner ON content BEGIN SELECT RAISE(ABORT, "
                       "'disk full'); END"));
    const QStringList before = outline();
    const std::unique_ptr<QMimeData> data = dragged(QStringLiteral("Document-2"));
    const QPoint at = pointAt(QStringLiteral("Group-1"), Place::Onto);
    ASSERT_TRUE(hover(data.get(), at));
    drop(data.get(), at);
    // The database's error text reaches the user as exactly one message.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("disk full")});
    EXPECT_EQ(outline(), before);
    // The stored owner id is unchanged as well as the view, so the model and the data still match.
    EXPECT_EQ(item(QStringLiteral("Document-2"))->data()->idOwner(), 2);
    EXPECT_EQ(caption(), QStringLiteral("guide.lwdoc - Lexiweave 1.0"));
}

} // namespace
