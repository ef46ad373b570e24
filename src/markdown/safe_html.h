// Safe mode's rules for HTML that reaches a published page: no element, attribute or address in it may
// run script when a reader opens the page. A tag of an unsafe element is written whole as text, event
// attributes ("on...") are dropped, and so are address attributes whose value would run script or open
// a document of its own. The rules read tags as a browser does, so what is checked is what runs.
//
//   <img src=x onerror=alert(1)>          =>  <img src=x>
//   <a href="java&#x09;script:x()">y</a>  =>  <a>y</a>
//   <iframe srcdoc="<script>">            =>  &lt;iframe srcdoc="&lt;script">
//
// Only a tag written by these rules, or an opening of a comment, leaves a "<" as it is: in text, in
// attribute values and in comments it is written "&lt;". So wherever a browser's reading might part
// from ours (the end of a raw text element or of a comment), it finds no tag we did not check.
#pragma once

#include <QString>

namespace markdown {

class TagScanMemo;

// True when a browser following the address would run script or open a document made from the
// address itself: "javascript:", "vbscript:" or "data:" (but for PNG, JPEG, GIF and WebP images),
// ignoring letter case, leading spaces and control characters, and tabs and line breaks anywhere.
// `url` is the address as the browser sees it, character references already read.
bool isUnsafeUrl(QStringView url);

// The HTML with the rules applied to every tag; a "<" that starts no tag is written "&lt;". For texts
// that enter a page as HTML without being Markdown: titles, variable values.
QString safeHtml(const QString& html);

// The same into out_; `memo`, when given, must belong to `html`.
void appendSafeHtml(QString& out_, const QString& html, TagScanMemo* memo = nullptr);

// Appends a tag read in safe mode. `name` and `attributes` are the texts tag reading found: the name
// up to a space, "/" or ">", and everything after it up to the closing ">".
void appendSafeTag(QString& out_, bool closing, QStringView name, QStringView attributes);

// Appends a comment or declaration read by declarationEnd, with every "<" after its opening written
// "&lt;": a reader sees nothing of it either way, and a browser reading it as raw text (inside a
// "noscript" or "style" element) finds no tag in it.
void appendDeclaration(QString& out_, QStringView declaration);

// Where the comment or declaration that begins with "<!" at `start` ends as a browser reads it: the
// position of its closing ">", or -1 when it is not closed.
qsizetype declarationEnd(QStringView s, qsizetype start, TagScanMemo* memo = nullptr);

} // namespace markdown
