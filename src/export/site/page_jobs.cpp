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
PageJobs::PageJobs(std::size_t wakeAt)
    : FWindow(8 * std::size_t(workerCount())), FWakeAt(std::clamp<std::size_t>(wakeAt, 1, FWindow / 2)) {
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
        const std::function<void()> job = std::move(FQueue.front());
        FQueue.pop_front();
        lock.unlock();
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !FFailure)
            FFailure = failure;
        --FUnfinished;
        // A run held back by a full window goes on when half of it is free, not after every job:
        // waking it for each page cost more than some pages take to make.
        if (failure || FUnfinished == 0 || FUnfinished == FWindow / 2)
            FFinished.notify_one();
    }
}

void PageJobs::throwFailure() {
    if (FFailure)
        std::rethrow_exception(std::exchange(FFailure, nullptr));
}

void PageJobs::submit(std::function<void()> job) {
    std::unique_lock lock(FMutex);
    FFinished.wait(lock, [this] { return FFailure || FUnfinished < FWindow; });
    throwFailure();
    FQueue.push_back(std::move(job));
    ++FUnfinished;
    if (FQueue.size() >= FWakeAt)
        FQueued.notify_one();
}

void PageJobs::wait() {
    std::unique_lock lock(FMutex);
    FQueued.notify_all();
    FFinished.wait(lock, [this] { return FUnfinished == 0; });
    throwFailure();
}
