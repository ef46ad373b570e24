#include "export/site/page_jobs.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class PageJobsWaking : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PageJobsWaking, everyJobIsDoneByWaitAndAFailureReachesTheRun) {
    std::vector<int> results(200, 0);
    {
        PageJobs jobs(GetParam());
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

} // namespace
