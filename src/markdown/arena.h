// Owns every line, block and rewritten line text of one conversion. A text of a million lines then costs
// a few large allocations instead of two small ones per line and per block, and is freed at once; lines
// and blocks point at each other without owning anything.
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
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
    // Objects in chunks that never move. Chunks grow from small to large, so a short topic allocates
    // little and a huge text few times. The objects are trivially destructible and are never destroyed.
    // Going back to a mark hands out the chunks after it again, from the marked place on.
    template <class T, std::size_t LargestChunk> class Pool {
    public:
        struct Mark {
            std::size_t chunk = 0;
            std::size_t used = 0;
        };

        template <class... Args> T* make(Args&&... args) {
            static_assert(std::is_trivially_destructible_v<T>);
            if (FChunks.empty() || FUsed == FChunks[FChunk].capacity) {
                if (!FChunks.empty() && FChunk + 1 < FChunks.size()) {
                    ++FChunk;
                } else {
                    const std::size_t capacity =
                        FChunks.empty() ? 16 : std::min(FChunks.back().capacity * 2, LargestChunk);
                    FChunks.push_back({std::unique_ptr<Storage[]>(new Storage[capacity]), capacity});
                    FChunk = FChunks.size() - 1;
                }
                FUsed = 0;
            }
            return ::new (FChunks[FChunk].objects[FUsed++].bytes) T(std::forward<Args>(args)...);
        }
        void dropLast() { --FUsed; }
        Mark mark() const { return {FChunk, FUsed}; }
        void rewind(Mark mark) {
            FChunk = mark.chunk;
            FUsed = mark.used;
        }
        // Frees the chunks made before the one holding `object`: the objects are made in order and all
        // before `object` are no longer used.
        void releaseBefore(const T* object) {
            const auto at = reinterpret_cast<std::uintptr_t>(object);
            for (; FReleased < FChunk; ++FReleased) {
                const auto begin = reinterpret_cast<std::uintptr_t>(FChunks[FReleased].objects.get());
                if (at >= begin && at < begin + FChunks[FReleased].capacity * sizeof(T))
                    return;
                FChunks[FReleased].objects.reset();
            }
        }

    private:
        struct Storage {
            alignas(T) unsigned char bytes[sizeof(T)];
        };
        struct Chunk {
            std::unique_ptr<Storage[]> objects;
            std::size_t capacity;
        };
        std::vector<Chunk> FChunks;
        std::size_t FChunk = 0;
        std::size_t FUsed = 0;
        std::size_t FReleased = 0; // chunks before this one are freed
    };

public:
    // Line chunks are freed while the text is written (see releaseLinesBefore). From 256 KB on, the C
    // library maps a block of memory on its own and gives it back to the system when it is freed, so
    // the largest line chunks are larger than that.
    using LinePool = Pool<TLine, 16384>;
    using BlockPool = Pool<TBlock, 4096>;
    using BlockMark = BlockPool::Mark;

    TArena() = default;
    TArena(const TArena&) = delete;
    TArena& operator=(const TArena&) = delete;

    TLine* newLine(QStringView text);
    // Gives back the line made last, so the reader may look at a line before deciding to keep it.
    void dropLastLine() { FLines.dropLast(); }
    // Frees the lines read before `line`, once they are written. Lines are the bulk of a conversion's
    // memory (a text of short lines holds about 8 bytes of them per byte), and the output grows as they
    // are written: freeing them as it goes keeps the peak near the larger of the two, not their sum.
    void releaseLinesBefore(const TLine* line) { FLines.releaseBefore(line); }
    TBlock* newBlock();
    // Blocks made after `mark` may be made again: they belong to a part of the text that is written.
    BlockMark blockMark() const { return FBlocks.mark(); }
    void rewindBlocks(BlockMark mark) { FBlocks.rewind(mark); }
    // Keeps a text that is no slice of the source (tabs expanded, a rewritten headline) for the conversion.
    QStringView keep(QString text) {
        FTexts.push_back(std::move(text));
        return FTexts.back();
    }

private:
    LinePool FLines;
    BlockPool FBlocks;
    std::deque<QString> FTexts;
};

} // namespace markdown
