#include "export/topic_prerenderer.h"

#include <algorithm>

namespace {

unsigned workerCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// The results waiting for the run stay under this many characters (16 MB), however large the topics.
constexpr qsizetype heldCharsLimit = 8 << 20;

// The run asks with the very string it handed over (shared, not copied) unless the text was
// prepared anew: then the characters tell.
bool isSameText(const QString& queued, const QString& asked) {
    return (queued.constData() == asked.constData() && queued.size() == asked.size()) || queued == asked;
}

} // namespace

// The run does other work between topics (a contents pass, page frames, a language's rows): a window
// of many texts per worker lets the workers convert through it instead of waiting for the run.
TopicPrerenderer::TopicPrerenderer(std::vector<QString> texts, const TopicProfile& profile)
    : FTexts(std::move(texts)), FProfile(profile), FWindow(64 * std::size_t(workerCount())),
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
        FChanged.wait(lock, [this] {
            return FStop || FNext >= FTexts.size() ||
                   (FNext < FCursor + FWindow && FHeldChars < heldCharsLimit);
        });
        if (FStop || FNext >= FTexts.size())
            return;
        const std::size_t index = FNext++;
        lock.unlock();
        QString html = renderTopicMarkdown(FTexts[index], FProfile);
        lock.lock();
        // A text the run has passed over meanwhile is not kept.
        if (index >= FCursor) {
            FHeldChars += html.size();
            FResults[index] = std::move(html);
        }
        FChanged.notify_all();
    }
}

std::optional<QString> TopicPrerenderer::take(const QString& text) {
    std::unique_lock lock(FMutex);
    const std::size_t end = std::min(FTexts.size(), FCursor + FWindow);
    std::size_t index = FCursor;
    while (index < end && !isSameText(FTexts[index], text))
        ++index;
    if (index == end)
        return std::nullopt;
    for (std::size_t passed = FCursor; passed < index; ++passed)
        release(passed);
    FCursor = index;                // the texts passed over free their places in the window
    FNext = std::max(FNext, index); // and are not converted any more
    FChanged.notify_all();
    if (FNext == index) {
        // No worker has taken it up (they are all busy ahead, or the window is full of large
        // results): converting it here beats waiting.
        ++FNext;
        FCursor = index + 1;
        lock.unlock();
        return renderTopicMarkdown(FTexts[index], FProfile);
    }
    FChanged.wait(lock, [&] { return FResults[index].has_value(); });
    QString html = *release(index);
    FCursor = index + 1;
    FChanged.notify_all();
    return html;
}

std::optional<QString> TopicPrerenderer::release(std::size_t index) {
    std::optional<QString> result;
    result.swap(FResults[index]); // a result moved out would leave its place engaged, and counted
    if (result)
        FHeldChars -= result->size();
    return result;
}
