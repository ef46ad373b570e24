#include "export/site/page_jobs.h"

#include <algorithm>
#include <utility>

namespace {

unsigned workerCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

// Eight jobs per worker keep every core busy and let the run and the workers sleep and wake for
// several pages at a time, while holding only a few pages.
PageJobs::PageJobs() : PageJobs(Window{}) {}

PageJobs::PageJobs(Window window)
    : FWindow(window.jobs ? window.jobs : 8 * std::size_t(workerCount())),
      FWeightLimit(std::max<std::size_t>(window.weight, 1)),
      FWakeAt(std::clamp<std::size_t>(window.wakeAt, 1, std::max<std::size_t>(FWindow / 2, 1))) {
    for (unsigned i = 0; i < workerCount(); ++i)
        FWorkers.emplace_back([this] { work(); });
}

PageJobs::~PageJobs() {
    {
        const std::lock_guard lock(FMutex);
        FStop = true;
        FQueue.clear();
    }
    FQueued.notify_all();
    for (std::thread& worker : FWorkers)
        worker.join();
}

void PageJobs::work() {
    std::unique_lock lock(FMutex);
    while (true) {
        FQueued.wait(lock, [this] { return FStop || !FQueue.empty(); });
        if (FStop)
            return;
        const Job job = std::move(FQueue.front());
        FQueue.pop_front();
        lock.unlock();
        std::exception_ptr failure;
        try {
            job.run();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !FFailure)
            FFailure = failure;
        --FUnfinished;
        FWeight -= job.weight;
        // A run held back by a full window goes on when half of it is free, not after every job:
        // waking it for each page cost more than some pages take to make.
        const bool halfFree = FUnfinished <= FWindow / 2 && FWeight <= FWeightLimit / 2;
        if (failure || FUnfinished == 0 || (FRunHeldBack && halfFree)) {
            FRunHeldBack = false;
            FFinished.notify_one();
        }
    }
}

void PageJobs::throwFailure() {
    if (FFailure)
        std::rethrow_exception(std::exchange(FFailure, nullptr));
}

bool PageJobs::full() const {
    // A job heavier than the whole window still goes, alone.
    return FUnfinished >= FWindow || (FUnfinished > 0 && FWeight >= FWeightLimit);
}

void PageJobs::submit(std::function<void()> job, std::size_t weight) {
    std::unique_lock lock(FMutex);
    if (!FFailure && full()) {
        FRunHeldBack = true;
        FQueued.notify_all(); // whatever waits is worked on while the run sleeps
        FFinished.wait(lock, [this] { return FFailure || !full(); });
    }
    throwFailure();
    FQueue.push_back({std::move(job), weight});
    ++FUnfinished;
    FWeight += weight;
    if (FQueue.size() >= FWakeAt)
        FQueued.notify_one();
}

void PageJobs::flush() {
    const std::lock_guard lock(FMutex);
    FQueued.notify_all();
}

void PageJobs::wait() {
    std::unique_lock lock(FMutex);
    FQueued.notify_all();
    FFinished.wait(lock, [this] { return FUnfinished == 0; });
    throwFailure();
}
