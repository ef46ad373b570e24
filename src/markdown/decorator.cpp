/*
 * Default HTML markup behind each decorator hook. Every method appends one fixed tag text to the
 * output buffer and does nothing else, so the emitter alone decides when each is called. Most tags
 * are complete. openHeadline, openListItem, openLink and openImage stop before the closing ">", so
 * the caller can add attributes and then end the tag itself.
 */
#include "markdown/decorator.h"

namespace markdown {

void TDecorator::openParagraph(QString& out_) {
    out_.append(u"<p>");
}
void TDecorator::closeParagraph(QString& out_) {
    out_.append(u"</p>\n");
}
void TDecorator::openBlockQuote(QString& out_) {
    out_.append(u"<blockquote>");
}
void TDecorator::closeBlockQuote(QString& out_) {
    out_.append(u"</blockquote>\n");
}
void TDecorator::openCodeBlock(QString& out_) {
    out_.append(u"<pre><code>");
}
void TDecorator::closeCodeBlock(QString& out_) {
    out_.append(u"</code></pre>\n");
}
void TDecorator::openCodeSpan(QString& out_) {
    out_.append(u"<code>");
}
void TDecorator::closeCodeSpan(QString& out_) {
    out_.append(u"</code>");
}
// Writes "<h" and the level, so level 2 gives "<h2". The ">" is left to the caller, which may
// first add an id attribute.
void TDecorator::openHeadline(QString& out_, int level) {
    out_.append(u"<h");
    out_.append(QString::number(level));
}
// Unlike the opening side, the closing tag is complete and ends with a newline, e.g. "</h2>\n".
void TDecorator::closeHeadline(QString& out_, int level) {
    out_.append(u"</h");
    out_.append(QString::number(level));
    out_.append(u">\n");
}
void TDecorator::openStrong(QString& out_) {
    out_.append(u"<strong>");
}
void TDecorator::closeStrong(QString& out_) {
    out_.append(u"</strong>");
}
void TDecorator::openEmphasis(QString& out_) {
    out_.append(u"<em>");
}
void TDecorator::closeEmphasis(QString& out_) {
    out_.append(u"</em>");
}
void TDecorator::openSuper(QString& out_) {
    out_.append(u"<sup>");
}
void TDecorator::closeSuper(QString& out_) {
    out_.append(u"</sup>");
}
void TDecorator::openOrderedList(QString& out_) {
    out_.append(u"<ol>\n");
}
void TDecorator::closeOrderedList(QString& out_) {
    out_.append(u"</ol>\n");
}
void TDecorator::openUnOrderedList(QString& out_) {
    out_.append(u"<ul>\n");
}
void TDecorator::closeUnOrderedList(QString& out_) {
    out_.append(u"</ul>\n");
}
// Left open like openHeadline, so an id attribute can follow before the ">".
void TDecorator::openListItem(QString& out_) {
    out_.append(u"<li");
}
void TDecorator::closeListItem(QString& out_) {
    out_.append(u"</li>\n");
}
void TDecorator::horizontalRuler(QString& out_) {
    out_.append(u"<hr/>\n");
}
void TDecorator::openLink(QString& out_) {
    out_.append(u"<a");
}
void TDecorator::closeLink(QString& out_) {
    out_.append(u"</a>");
}
// Left open for the source and other attributes; closeImage ends the empty element with " />"
// instead of a closing tag.
void TDecorator::openImage(QString& out_) {
    out_.append(u"<img");
}
void TDecorator::closeImage(QString& out_) {
    out_.append(u" />");
}

} // namespace markdown
