#pragma once
// What enters an exported page from the project besides topic texts: titles, translated titles and
// variable values pass the Markdown engine's safe-mode rules for HTML (no element, attribute or
// address that runs script), and the placeholders that build the page's structure stay text in them.
// Every exporter puts these, and only these, into its pages.

#include <QString>
#include <QStringList>

// A title or variable value as it may enter a page: "<b>New</b> {PROJECT_TITLE}" stays;
// "<img src=x onerror=f()>" becomes "<img src=x>"; "{LNG_NAVI}" is written so that the page
// assembly finds no placeholder in it, and a reader sees the same text.
QString safePageText(const QString& text);

// Whether an address from project data may become a page link: an http, https or mailto address
// (white space around it aside).
bool isSafeLinkAddress(const QString& url);

// The address of a page link made from project data: an http, https or mailto address, written for a
// double-quoted attribute; empty for any other address.
QString safeLinkAddress(const QString& url);

// The names of the page-structure placeholders, which only the exporter fills.
const QStringList& pageStructurePlaceholders();

// One line telling the user how pages are written, for the export dialog and the command line.
QString safeModeNotice();
