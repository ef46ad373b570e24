#pragma once
// Runs the work of a website's pages that does not depend on the order of the run (building a page
// around its body, writing the file, working out its search terms) on every core, while the run
// goes on converting the next topics. Each job keeps its result where its caller reads it after
// wait(). Only a window of jobs waits at a time, so memory stays that of a few pages however large
// the project.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class PageJobs {
public:
    // A sleeping worker is woken once wakeAt jobs wait (wait() wakes them for fewer): many small
    // jobs then cost one wake-up for a few of them instead of one each.
    explicit PageJobs(std::size_t wakeAt = 1);
    // Waits for the jobs being worked on; the ones not started are dropped.
    ~PageJobs();
    PageJobs(const PageJobs&) = delete;
    PageJobs& operator=(const PageJobs&) = delete;

    // Queues a job, waiting while the window is full. Throws what a job before it threw.
    void submit(std::function<void()> job);
    // Waits until every job given so far is done. Throws what a job threw.
    void wait();

private:
    void work();
    void throwFailure();

    const std::size_t FWindow;
    const std::size_t FWakeAt;
    std::deque<std::function<void()>> FQueue; // jobs not started
    std::size_t FUnfinished = 0;              // queued or being worked on
    std::exception_ptr FFailure;
    bool FStop = false;
    std::mutex FMutex;
    std::condition_variable FQueued;   // workers wait for a job
    std::condition_variable FFinished; // the run waits for jobs to finish
    std::vector<std::thread> FWorkers;
};
