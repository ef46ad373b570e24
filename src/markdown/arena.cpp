/*
 * Hands line and block creation to the arena's pools, which place them in chunks.
 */
#include "markdown/arena.h"

#include "markdown/block.h"
#include "markdown/line.h"

namespace markdown {

TLine* TArena::newLine(QStringView text) {
    return FLines.make(text);
}

TBlock* TArena::newBlock() {
    return FBlocks.make();
}

} // namespace markdown
