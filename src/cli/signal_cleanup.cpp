/*
 * Arms handlers for SIGINT, SIGTERM and SIGHUP that delete a private project copy, its side files
 * and its folder, then raise the signal again. All paths are copied into fixed buffers beforehand,
 * so the handler itself does no allocation.
 */
#include "cli/signal_cleanup.h"

#include <QFile>
#include <array>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// Paths are prepared before the handler may run: it only calls unlink, rmdir, signal and raise.
constexpr std::size_t kMaxPath = 4096;
// The empty suffix stands for the file itself; every other entry names a file made by appending
// that suffix to its path.
constexpr const char* kSuffixes[] = {"", "-journal", "-wal", "-shm", "~", "~-journal", "~-wal", "~-shm"};
std::array<std::array<char, kMaxPath>, std::size(kSuffixes)> gFiles{};
std::array<char, kMaxPath> gFolder{};
volatile std::sig_atomic_t gArmed = 0;

void removeAndExit(int signal) {
    if (gArmed) {
        for (const auto& file : gFiles)
            ::unlink(file.data());
        ::rmdir(gFolder.data());
    }
    // Restoring the default action before raising ends the process as the signal would have,
    // instead of running this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool copyPath(std::array<char, kMaxPath>& into, const QByteArray& path) {
    // A path of kMaxPath bytes or more leaves no room for its terminating zero. removeOnSignal
    // then returns without arming, so a signal deletes nothing.
    if (std::size_t(path.size()) >= kMaxPath)
        return false;
    std::memcpy(into.data(), path.constData(), std::size_t(path.size()) + 1);
    return true;
}

} // namespace

void removeOnSignal(const QString& folder, const QString& file) {
    const QByteArray base = QFile::encodeName(file);
    for (std::size_t i = 0; i < std::size(kSuffixes); ++i)
        if (!copyPath(gFiles[i], base + kSuffixes[i]))
            return;
    if (!copyPath(gFolder, QFile::encodeName(folder)))
        return;
    // Set only after every path has been copied, so the handler never works on partly filled
    // buffers.
    gArmed = 1;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, removeAndExit);
}
