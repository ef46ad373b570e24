#include "export/site/serial_writes.h"

SerialWrites::SerialWrites(Write write, qsizetype waitingLimit)
    : FWrite(std::move(write)), FWaitingLimit(waitingLimit) {}

void SerialWrites::write(QString path, QByteArray bytes) {
    bool full = false;
    {
        const std::lock_guard lock(FQueueMutex);
        FWaitingBytes += bytes.size();
        FWaiting.emplace_back(std::move(path), std::move(bytes));
        full = FWaitingBytes > FWaitingLimit;
    }
    while (true) {
        std::unique_lock writer(FWriter, std::defer_lock);
        if (full)
            writer.lock();
        else if (!writer.try_lock())
            return; // the thread writing looks at the queue again before it stops
        while (true) {
            std::pair<QString, QByteArray> file;
            {
                const std::lock_guard lock(FQueueMutex);
                if (FWaiting.empty())
                    break;
                file = std::move(FWaiting.front());
                FWaiting.pop_front();
                FWaitingBytes -= file.second.size();
            }
            FWrite(file.first, file.second);
        }
        writer.unlock();
        // A file handed in after the last look, by a thread that found the writer busy, is written
        // here unless another thread has become the writer meanwhile.
        const std::lock_guard lock(FQueueMutex);
        if (FWaiting.empty())
            return;
        full = false;
    }
}
