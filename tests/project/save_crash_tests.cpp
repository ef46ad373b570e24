#include "project_fixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

// A process saving in a loop is killed at random moments: the project file must always be a whole
// database holding either the old or a newer save.
TEST_F(ProjectTest, saveKilledAtRandom_alwaysLeavesACompleteProjectFile) {
    const QString file = makeProject();
    QRandomGenerator random(12345);
    int lastRound = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        QProcess child;
        child.start(SAVE_LOOP_PATH, {file});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForReadyRead(10000)) << "the child opened the project";
        QThread::usleep(random.bounded(200, 30000));
        child.kill();
        child.waitForFinished();

        ASSERT_EQ(rowsOf(file, "PRAGMA integrity_check"), QStringList{"ok"}) << attempt;
        const QStringList title = rowsOf(file, "SELECT title FROM content WHERE id = 1");
        ASSERT_EQ(title.size(), 1);
        const int round = title.first() == "Group-1" ? 0 : title.first().mid(1).toInt();
        ASSERT_TRUE(title.first() == "Group-1" || round > 0) << title.first().toStdString();
        if (round > 0) {
            const QStringList body = rowsOf(file, "SELECT value FROM content WHERE id = 1");
            ASSERT_EQ(body.first(), QStringLiteral("v%1 ").arg(round).repeated(2000))
                << "title and body of one save";
        }
        lastRound = round;
    }
    EXPECT_GT(lastRound, 0) << "at least some saves completed";
}
