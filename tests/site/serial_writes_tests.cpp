/*
 * Tests SerialWrites, which is built from a write function and a number and passes each write call
 * on to that function. The parameterized test calls it from four threads at once. An atomic flag
 * checks that the function never runs twice at the same time, and a map checks that each path
 * arrives once with its bytes. The second test checks that an exception thrown by the function
 * comes out of write and that later writes still go through.
 */
#include "export/site/serial_writes.h"

#include <QStringList>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Four threads hand in files, with room for much or almost nothing to wait: every file is written
// once, with its bytes, and never two at the same time.
class SerialWritesWaiting : public ::testing::TestWithParam<qsizetype> {};

TEST_P(SerialWritesWaiting, everyFileIsWrittenOnceAndOneAtATime) {
    std::atomic<bool> writing = false;
    std::atomic<int> overlaps = 0;
    std::mutex writtenMutex;
    std::map<QString, QByteArray> written;
    SerialWrites writes(
        [&](const QString& path, const QByteArray& bytes) {
            // exchange returns the flag's old value, so it is true only while another call is
            // still inside the function; each such overlap is counted.
            if (writing.exchange(true))
                ++overlaps;
            std::this_thread::yield();
            {
                const std::lock_guard lock(writtenMutex);
                EXPECT_TRUE(written.emplace(path, bytes).second) << path.toStdString();
            }
            writing = false;
        },
        GetParam());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&writes, t] {
            for (int i = 0; i < 500; ++i)
                writes.write(QString::number(t * 1000 + i), QByteArray(i % 7 + 1, char('a' + t)));
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(overlaps, 0);
    ASSERT_EQ(written.size(), 2000u);
    // Thread 3 in round 499 writes path 3 * 1000 + 499 = 3499 with 499 % 7 + 1 = 2 bytes of 'a' +
    // 3 = 'd'.
    EXPECT_EQ(written.at("3499"), QByteArray(499 % 7 + 1, 'd'));
}

INSTANTIATE_TEST_SUITE_P(Limit, SerialWritesWaiting, ::testing::Values(1 << 20, 1));

TEST(SerialWrites, aFailedWriteReachesTheCallerAndLaterFilesAreStillWritten) {
    QStringList written;
    SerialWrites writes(
        [&](const QString& path, const QByteArray&) {
            if (path == "blocked")
                throw std::runtime_error("disk full");
            written << path;
        },
        1 << 20);
    EXPECT_THROW(writes.write("blocked", "x"), std::runtime_error);
    writes.write("next", "y");
    EXPECT_EQ(written, QStringList({"next"}));
}

} // namespace
