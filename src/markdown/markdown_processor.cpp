/*
 * Builds the processor for a requested dialect; only mdDaringFireball has one, and every other
 * dialect throws TMarkdownError.
 */
#include "markdown/markdown_processor.h"

#include "markdown/daring_fireball.h"

namespace markdown {

std::unique_ptr<TMarkdownProcessor> TMarkdownProcessor::CreateDialect(TMarkdownProcessorDialect dialect) {
    if (dialect == mdDaringFireball)
        return std::make_unique<TMarkdownDaringFireball>();
    throw TMarkdownError("Unknown Markdown dialect");
}

} // namespace markdown
