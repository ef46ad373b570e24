#include "export/site/page_jobs.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(PageJobs, everyJobIsDoneByWaitAndAFailureReachesTheRun) {
    std::vector<int> results(200, 0);
    {
        PageJobs jobs;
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
    }
}

} // namespace
