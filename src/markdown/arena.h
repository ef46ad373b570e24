// Owns every line, block and rewritten line text of one conversion. A text of a million lines then costs
// a few large allocations instead of two small ones per line and per block, and is freed at once; lines
// and blocks point at each other without owning anything.
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <deque>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace markdown {

class TLine;
class TBlock;

class TArena {
public:
    TArena() = default;
    TArena(const TArena&) = delete;
    TArena& operator=(const TArena&) = delete;

    TLine* newLine(QStringView text);
    // Gives back the line made last, so the reader may look at a line before deciding to keep it.
    void dropLastLine() { FLines.dropLast(); }
    TBlock* newBlock();
    // Keeps a text that is no slice of the source (tabs expanded, a rewritten headline) for the conversion.
    QStringView keep(QString text) {
        FTexts.push_back(std::move(text));
        return FTexts.back();
    }

private:
    // Objects in chunks that never move. Chunks grow from small to large, so a short topic allocates
    // little and a huge text few times. The objects are trivially destructible and are never destroyed.
    template <class T> class Pool {
    public:
        template <class... Args> T* make(Args&&... args) {
            static_assert(std::is_trivially_destructible_v<T>);
            if (FUsed == FCapacity) {
                FCapacity = FChunks.empty() ? 16 : std::min<std::size_t>(FCapacity * 2, 4096);
                FChunks.emplace_back(new Storage[FCapacity]);
                FUsed = 0;
            }
            return ::new (FChunks.back()[FUsed++].bytes) T(std::forward<Args>(args)...);
        }
        void dropLast() { --FUsed; }

    private:
        struct Storage {
            alignas(T) unsigned char bytes[sizeof(T)];
        };
        std::vector<std::unique_ptr<Storage[]>> FChunks;
        std::size_t FUsed = 0;
        std::size_t FCapacity = 0;
    };

    Pool<TLine> FLines;
    Pool<TBlock> FBlocks;
    std::deque<QString> FTexts;
};

} // namespace markdown
