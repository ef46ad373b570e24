/*
 * Turns a topic text into HTML in two steps. The image references are rewritten first. Then the
 * result the export's prerenderer made ahead is used when it has one; otherwise a fresh Markdown
 * processor converts the text.
 */
#include "export/topic_render.h"

#include "export/topic_prerenderer.h"
#include "export/var_parcer.h"
#include "markdown/daring_fireball.h"

QString renderTopicMarkdown(const QString& prepared, const TopicProfile& profile) {
    // A processor per text: definitions and the profile line of one topic never reach the next.
    markdown::TMarkdownDaringFireball processor;
    processor.SetUnSafe(profile.unsafe);
    processor.config().setForceExtendedProfile(profile.fencesOnly);
    processor.setExtendedProfile(profile.extended);
    processor.setMarkSourceLines(profile.sourceLines);
    return processor.process(prepared);
}

QString renderTopic(const QString& text, TVarParcer& images, const TopicProfile& profile,
                    TopicPrerenderer* ahead) {
    // The rewrite runs even when a prerendered result exists, so the images are still copied. take
    // is asked with the rewritten text because the prerenderer's workers pass their texts straight
    // to renderTopicMarkdown.
    const QString prepared = images.parceBeforeRender(text);
    if (ahead)
        if (std::optional<QString> html = ahead->take(prepared))
            return *std::move(html);
    return renderTopicMarkdown(prepared, profile);
}
