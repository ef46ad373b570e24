#pragma once
// Files written one at a time by whichever worker hands one in while no other is writing. Two
// threads creating files in one folder wait for each other on the folder's lock in the kernel, and
// wait spinning: each file then costs about a third more processor time. With one writer at a
// time, the other worker goes on making the next page instead. A worker only waits for the writer
// when much is waiting to be written.

#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

class SerialWrites {
public:
    using Write = std::function<void(const QString& path, const QByteArray& bytes)>;
    // waitingLimit: the bytes that may wait for the writer before a worker waits its turn instead.
    SerialWrites(Write write, qsizetype waitingLimit);

    // Writes the file now, or leaves it to the thread writing at the moment, which writes it
    // before it returns. Throws what writing threw, here or for a file left by another thread.
    void write(QString path, QByteArray bytes);

private:
    const Write FWrite;
    const qsizetype FWaitingLimit;
    std::mutex FQueueMutex; // guards the two below
    std::deque<std::pair<QString, QByteArray>> FWaiting;
    qsizetype FWaitingBytes = 0;
    std::mutex FWriter; // held by the thread writing
};
