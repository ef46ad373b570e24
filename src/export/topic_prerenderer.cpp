#include "export/topic_prerenderer.h"

#include <algorithm>

namespace {

unsigned workerCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

// Four texts per worker keep every core busy while the run writes, without holding many topics.
TopicPrerenderer::TopicPrerenderer(std::vector<QString> texts, const TopicProfile& profile)
    : FTexts(std::move(texts)), FProfile(profile), FWindow(4 * std::size_t(workerCount())),
      FResults(FTexts.size()) {
    if (FTexts.empty())
        return;
    const unsigned count = std::min<std::size_t>(workerCount(), FTexts.size());
    for (unsigned i = 0; i < count; ++i)
        FWorkers.emplace_back([this] { work(); });
}

TopicPrerenderer::~TopicPrerenderer() {
    {
        const std::lock_guard lock(FMutex);
        FStop = true;
    }
    FChanged.notify_all();
    for (std::thread& worker : FWorkers)
        worker.join();
}

void TopicPrerenderer::work() {
    std::unique_lock lock(FMutex);
    while (true) {
        FChanged.wait(lock, [this] { return FStop || FNext >= FTexts.size() || FNext < FCursor + FWindow; });
        if (FStop || FNext >= FTexts.size())
            return;
        const std::size_t index = FNext++;
        lock.unlock();
        QString html = renderTopicMarkdown(FTexts[index], FProfile);
        lock.lock();
        // A text the run has passed over meanwhile is not kept.
        if (index >= FCursor)
            FResults[index] = std::move(html);
        FChanged.notify_all();
    }
}

std::optional<QString> TopicPrerenderer::take(const QString& text) {
    std::unique_lock lock(FMutex);
    const std::size_t end = std::min(FTexts.size(), FCursor + FWindow);
    std::size_t index = FCursor;
    while (index < end && FTexts[index] != text)
        ++index;
    if (index == end)
        return std::nullopt;
    for (std::size_t passed = FCursor; passed < index; ++passed)
        FResults[passed].reset();
    FCursor = index; // the texts passed over free their places in the window
    FChanged.notify_all();
    FChanged.wait(lock, [&] { return FResults[index].has_value(); });
    QString html = std::move(*FResults[index]);
    FResults[index].reset();
    FCursor = index + 1;
    FChanged.notify_all();
    return html;
}
