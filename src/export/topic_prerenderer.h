#pragma once
// Converts the Markdown of the topic texts an export run is about to ask for on every core, in the order
// the run will ask, while the run itself goes on writing pages one after the other. Each text goes
// through the Markdown step of the topic pipeline, exactly as when the run converts it itself, so pages
// keep their bytes. Only a window of texts ahead of the run is converted, bounded in count and in the
// bytes held, so memory stays that of a few topics whatever the size of the project.

#include "export/topic_render.h"

#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TopicPrerenderer {
public:
    // `texts` in the order the run will ask for them. Texts the run may skip are fine; texts whose
    // preparation has side effects must be left out by the caller. Starts the workers at once.
    // profile: the project's, as the run converts with it.
    TopicPrerenderer(std::vector<QString> texts, const TopicProfile& profile);
    // Stops the workers after the conversions they are in.
    ~TopicPrerenderer();
    TopicPrerenderer(const TopicPrerenderer&) = delete;
    TopicPrerenderer& operator=(const TopicPrerenderer&) = delete;

    // The HTML of `text` when it is among the next texts of the window, passing over the ones before it;
    // nothing when it is not (the caller then converts it itself).
    std::optional<QString> take(const QString& text);

private:
    void work();
    // Takes the result at index out of the window, if there is one. Called with the lock held.
    std::optional<QString> release(std::size_t index);

    const std::vector<QString> FTexts;
    const TopicProfile FProfile;
    const std::size_t FWindow;
    std::vector<std::optional<QString>> FResults;
    qsizetype FHeldChars = 0; // in the results not taken yet
    std::size_t FNext = 0;    // the next text a worker takes up
    std::size_t FCursor = 0;  // texts before it are taken or passed over
    bool FStop = false;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<std::thread> FWorkers;
};
