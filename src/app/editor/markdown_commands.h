#pragma once
// The editor's Markdown commands as calls on the auto-format helper, shared by the menus, the
// toolbar and the "more" menu. Commands that share a handler tell themselves apart by a tag; a
// tag outside the handled values does nothing.

#include <QString>

class TAutoFormatHelper;

void editBold(TAutoFormatHelper& helper);
void editItalic(TAutoFormatHelper& helper);
void editCode(TAutoFormatHelper& helper);
// Tags 1 to 6: "# " to "###### ".
void editHeader(TAutoFormatHelper& helper, int tag);
// Tag 1 "> ", tag 2 ">> ".
void editQuote(TAutoFormatHelper& helper, int tag);
// Tag 1 ordered "1. ", tag 2 unordered "- ".
void editList(TAutoFormatHelper& helper, int tag);
void editHorizontalLine(TAutoFormatHelper& helper);
// A pipe table for the extended profile, an HTML table for the classic one.
void editTable(TAutoFormatHelper& helper, bool pipeTable);
// With Ctrl the link points to the first topic of the page, otherwise to a web address.
void editLink(TAutoFormatHelper& helper, bool ctrlDown);
// The image markup typed by hand (Image with Ctrl); without Ctrl the image manager inserts it.
void editImageMarkup(TAutoFormatHelper& helper);

// Every line ends with a carriage return, the last one too.
QString tableTemplate();
QString pipeTableTemplate();
QString defaultLinkTarget();
