#pragma once
// A website exported once per test run from site_fixture.lwsrc (English source, German with one
// topic untranslated, Japanese), and ways to look at its pages.

#include <QString>
#include <QStringList>

// The export folder; built on first use, removed when the tests end.
const QString& fixtureSite();
QString readSiteFile(const QString& relativePath);
// Every HTML page of the site, relative to its folder.
QStringList sitePages();

// Page ids of the fixture's topics.
constexpr int gettingStartedId = 10;
constexpr int tomatoesId = 11;
constexpr int wateringId = 12; // not translated into German
constexpr int herbsId = 13;    // its source changed after it was translated
