#pragma once
// The one walk of a topic's text to HTML, shared by the preview, every exporter and the command
// line: the image references rewritten by the parser (its mode decides: file addresses of the
// stored images for a preview, links into the export's images folder, with the images copied,
// for an export), then the Markdown processor in the project's profile.

#include <QString>

class TVarParcer;
class TopicPrerenderer;

// How the Markdown of a topic is read.
struct TopicProfile {
    // The project's extended profile ("extendedMarkdown"); the classic output otherwise.
    bool extended = false;
    // Fenced code blocks without the rest of the extended profile.
    bool fencesOnly = false;
    // Raw HTML passes through unchecked.
    bool unsafe = false;
    // Blocks carry the line of the text they start on, so a view can find the part being edited.
    bool sourceLines = false;
};

// The HTML of a text whose image references are rewritten already, or that has none.
QString renderTopicMarkdown(const QString& prepared, const TopicProfile& profile);

// The HTML of a topic text. ahead (not owned, may be null) holds the conversions an export run
// made ahead on other cores; a text found there is not converted again.
QString renderTopic(const QString& text, TVarParcer& images, const TopicProfile& profile,
                    TopicPrerenderer* ahead = nullptr);
