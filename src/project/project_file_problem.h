#pragma once
// Why a file cannot be opened as a project, in the few words a message puts in brackets after its
// path ("missing", "not a file", "empty file", "not a project", "damaged: ...", or the system's
// reason such as "Permission denied"), so the desktop program and the command-line tool say the same.

#include <QString>

class DatabaseError;

// What stands in the way of reading the file at all; empty when it can be read.
QString projectFileAccessProblem(const QString& path);
// The words for an error SQLite reported while reading a project file.
QString databaseProblem(const DatabaseError& error);
// The access problem, else what a read-only look into the file finds; empty for a project file.
QString projectFileProblem(const QString& path);
// "Can not open file: PATH (problem)".
QString cannotOpenMessage(const QString& path, const QString& problem);
