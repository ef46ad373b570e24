// The fixed tag texts of the HTML output, and the two hooks that may replace the output of special link
// spans and code blocks. A different decorator changes the markup without touching the parser.
#pragma once

#include <QString>
#include <QStringList>

namespace markdown {

class TDecorator {
public:
    virtual ~TDecorator() = default;
    virtual void openParagraph(QString& out_);
    virtual void closeParagraph(QString& out_);
    virtual void openBlockQuote(QString& out_);
    virtual void closeBlockQuote(QString& out_);
    virtual void openCodeBlock(QString& out_);
    virtual void closeCodeBlock(QString& out_);
    virtual void openCodeSpan(QString& out_);
    virtual void closeCodeSpan(QString& out_);
    virtual void openHeadline(QString& out_, int level);
    virtual void closeHeadline(QString& out_, int level);
    virtual void openStrong(QString& out_);
    virtual void closeStrong(QString& out_);
    virtual void openEmphasis(QString& out_);
    virtual void closeEmphasis(QString& out_);
    virtual void openSuper(QString& out_);
    virtual void closeSuper(QString& out_);
    virtual void openOrderedList(QString& out_);
    virtual void closeOrderedList(QString& out_);
    virtual void openUnOrderedList(QString& out_);
    virtual void closeUnOrderedList(QString& out_);
    virtual void openListItem(QString& out_);
    virtual void closeListItem(QString& out_);
    virtual void horizontalRuler(QString& out_);
    virtual void openLink(QString& out_);
    virtual void closeLink(QString& out_);
    virtual void openImage(QString& out_);
    virtual void closeImage(QString& out_);
};

// Renders the content of a "[[" ... "]]" span of the extended profile.
class TSpanEmitter {
public:
    virtual ~TSpanEmitter() = default;
    virtual void emitSpan(QString& out_, const QString& content) = 0;
};

// Renders a code block from its lines and its fence meta.
class TBlockEmitter {
public:
    virtual ~TBlockEmitter() = default;
    virtual void emitBlock(QString& out_, const QStringList& lines, const QString& meta) = 0;
};

} // namespace markdown
