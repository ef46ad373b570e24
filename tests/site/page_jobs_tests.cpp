#include "export/site/page_jobs.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class PageJobsWaking : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PageJobsWaking, everyJobIsDoneByWaitAndAFailureReachesTheRun) {
    std::vector<int> results(200, 0);
    {
        PageJobs jobs({.wakeAt = GetParam()});
        for (int i = 0; i < 200; ++i)
            jobs.submit([&results, i] { results[static_cast<size_t>(i)] = i * i; });
        jobs.wait();
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(results[static_cast<size_t>(i)], i * i);

        jobs.submit([] { throw std::runtime_error("disk full"); });
        EXPECT_THROW(
            {
                // Thrown by a later submit or at the latest by wait.
                for (int i = 0; i < 50; ++i)
                    jobs.submit([] {});
                jobs.wait();
            },
            std::runtime_error);
        jobs.wait(); // the failure is reported once

        // Fewer jobs than wake a worker are still done by wait.
        results.assign(2, 0);
        jobs.submit([&results] { results[0] = 1; });
        jobs.submit([&results] { results[1] = 2; });
        jobs.wait();
        EXPECT_EQ(results, std::vector<int>({1, 2}));
    }
}

// Workers woken for every job, and only once a few wait.
INSTANTIATE_TEST_SUITE_P(WakeAt, PageJobsWaking, ::testing::Values(1, 4));

// The run goes on to other work after its last few jobs: flush sets them going without waiting.
TEST(PageJobsFlush, startsFewerJobsThanWakeAWorkerWithoutWaiting) {
    PageJobs jobs({.wakeAt = 8});
    std::promise<void> done;
    jobs.submit([&done] { done.set_value(); });
    jobs.flush();
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    jobs.wait();
}

// Jobs holding much wait in a window of what they hold, not of their count: a job heavier than the
// whole window still goes, alone, and the run waits for it before queuing the next one.
TEST(PageJobsWindow, heavyJobsHoldTheRunBackUntilTheyAreDone) {
    PageJobs jobs({.jobs = 100, .weight = 10});
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    jobs.submit([released] { released.wait(); }, 25);
    std::future<void> second = std::async(std::launch::async, [&jobs] { jobs.submit([] {}, 1); });
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    second.get();
    jobs.wait();
}

} // namespace
