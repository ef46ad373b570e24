#pragma once
// Writes every row of a project as its text source (the format "build" reads back): one block
// per item in table-of-contents order, each translation right after its item, so the same
// project always gives the same bytes and a change to one topic changes only its block.
//
//   @@ format 2
//   @@ language #1 260
//   @@ option #1 defLanguage type=0 int=220
//   @@ image #1 images/welcome.png The welcome panel
//
//   @@ topic #9 Getting started
//   Markdown text of the topic
//
//   @@ translation 260 #1 Erste Schritte
//   Markdown text of the translation
//
//   @@ topic > #10 Welcome                 ">" per level below the root
//   ...
//   @@ variable #5 PROJECT_TITLE
//   Lexiweave User Guide
//
// Values that differ from what the position in the file implies follow the id as name=value
// (position=, owner=, type=, keywords=, template=, skip-content=, skip-translate=, open=,
// title= of an image). Counters of deleted ids are kept as "@@ sequence TABLE N". A translation
// made from the source as it is carries nothing more; one made from an older source is followed
// by "@@ basis TITLE" with that source's text, one without a record gets "basis=none".

#include "project/project_rows.h"

#include <QByteArray>
#include <QString>

// projectFolder resolves image paths stored relative to the project file; paths of images that
// lie in sourceFolder or below it are written relative to it.
QByteArray writeProjectSource(const ProjectRows& rows, const QString& sourceFolder,
                              const QString& projectFolder);
