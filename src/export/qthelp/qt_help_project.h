#pragma once
// Qt Help on top of the website export: per exported language a Qt help project (.qhp: table of
// contents, keywords from the keywords column and the titles, every page of the language with
// the shared assets and images) and a collection project (.qhcp), plus help-map.json, which gives
// applications the page of every topic by its row id for context help. qhelpgenerator turns
// each collection into a .qch.

#include "project/project_rows.h"

#include <QString>
#include <QStringList>

// Writes the files into folder, where the website export wrote its pages; baseName names them
// ("guide" gives guide-de-de.qhp). Returns the .qhcp files written. Throws nothing; a file that
// cannot be written is reported in error.
QStringList writeQtHelpProjects(const ProjectRows& rows, const QString& folder, const QString& baseName,
                                QString& error);

// The qhelpgenerator of Debian's Qt 6 tools, else one on the PATH; empty when none is installed.
QString findQHelpGenerator();

// Runs the generator on a collection project; false with its output in error when it fails.
bool runQHelpGenerator(const QString& generator, const QString& collection, QString& error);
