#pragma once
// Runs the work of a website's pages that does not depend on the order of the run (building a page
// around its body, writing the file, working out its search terms) on every core, while the run
// goes on converting the next topics. Each job keeps its result where its caller reads it after
// wait(). Only a window of jobs waits at a time, so memory stays that of a few pages however large
// the project.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class PageJobs {
public:
    // What may wait at a time: at most `jobs` jobs, and jobs weighing at most `weight` together (a
    // job's weight is what it holds, say the characters of its page). A full window holds the run
    // back. A sleeping worker is woken once wakeAt jobs wait (wait() wakes them for fewer): many
    // small jobs then cost one wake-up for a few of them instead of one each.
    struct Window {
        std::size_t jobs = 0; // 0: eight for each core
        std::size_t weight = SIZE_MAX;
        std::size_t wakeAt = 1;
    };
    PageJobs();
    explicit PageJobs(Window window);
    // Waits for the jobs being worked on; the ones not started are dropped.
    ~PageJobs();
    PageJobs(const PageJobs&) = delete;
    PageJobs& operator=(const PageJobs&) = delete;

    // Queues a job, waiting while the window is full. Throws what a job before it threw.
    void submit(std::function<void()> job, std::size_t weight = 0);
    // Wakes the workers for the jobs queued so far, however few, without waiting for them.
    void flush();
    // Waits until every job given so far is done. Throws what a job threw.
    void wait();

private:
    struct Job {
        std::function<void()> run;
        std::size_t weight;
    };
    void work();
    void throwFailure();
    bool full() const;

    const std::size_t FWindow;
    const std::size_t FWeightLimit;
    const std::size_t FWakeAt;
    std::deque<Job> FQueue;      // jobs not started
    std::size_t FUnfinished = 0; // queued or being worked on
    std::size_t FWeight = 0;     // of the unfinished jobs
    bool FRunHeldBack = false;   // the run waits for room in the window
    std::exception_ptr FFailure;
    bool FStop = false;
    std::mutex FMutex;
    std::condition_variable FQueued;   // workers wait for a job
    std::condition_variable FFinished; // the run waits for jobs to finish
    std::vector<std::thread> FWorkers;
};
