#pragma once
// Reads a project source (see source_writer.h) into the rows of a project. Two forms are read:
// the full form a dump writes, which begins with the line "@@ format 2" and gives back exactly
// the rows it was written from, and the short hand-written form the shipped demo and help use:
//
//   @@ project                      key: value lines: title, description, copyright, url,
//                                   language (the source language id), languages (further ids)
//   @@ image PATH | ALT TEXT        an image; ids count from 1 in the order of these lines
//   @@ topic TITLE                  a root item; the block's text is its Markdown body
//   @@ subtopic TITLE               a child of the last topic
//   @@ variable NAME                a project variable; the block's text is its value
//   @@ translation ID TITLE         the translation of the last topic or variable into language ID
//
// In the short form leading and trailing empty lines of a text are dropped and rows get the ids a
// new project gives them. In both forms a relative image path is taken inside imageFolder; blocks
// of the full form without an "#id" get the next free id.

#include "project/project_rows.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct SourceReadResult {
    std::optional<ProjectRows> rows;
    int errorLine = 0; // 0 when the error concerns the whole source
    QString error;
};

SourceReadResult readProjectSource(const QByteArray& source, const QString& imageFolder);
