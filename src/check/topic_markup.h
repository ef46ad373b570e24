#pragma once
// The references and markup of one topic text that a check compares: links to other topics,
// image references, template placeholders, and how many links, images, code spans and
// placeholders the text has. Code (spans and fenced blocks) is skipped, so a placeholder or link
// shown as an example is not taken for one.
//
//   "See [a](#doc12) and ![p]({img-id:3}) by {PRODUCT} `{not this}`"
//     => topic links 12, images "3", placeholders PRODUCT; 1 link, 1 image, 1 code, 1 placeholder

#include <QString>
#include <QStringList>
#include <vector>

struct TopicMarkup {
    std::vector<int> topicLinks; // N of every "(#docN" link target
    QStringList imageReferences; // the text inside every "({img-id:...})"
    QStringList placeholders;    // NAME of every "{NAME}"
    int links = 0;               // Markdown links, images not counted
    int images = 0;
    int code = 0; // code spans and fenced code blocks

    bool sameCounts(const TopicMarkup& other) const {
        return links == other.links && images == other.images && code == other.code &&
               placeholders.size() == other.placeholders.size();
    }
};

TopicMarkup scanTopicMarkup(const QString& text);
