#pragma once
// Small text helpers shared by the shell, the content model and the exporter.

#include <QString>
#include <QStringList>
#include <vector>

// whenTrue if condition holds, otherwise whenFalse.
QString ifThenStr(bool condition, const QString& whenTrue, const QString& whenFalse);

// The text between the first startMarker and the first endMarker behind it; empty when either
// marker is missing. getTextBetween("![x]({img-id:12})", "({img-id:", "})") == "12".
QString getTextBetween(const QString& source, const QString& startMarker, const QString& endMarker);

// Removes every character up to U+0020 (spaces and control characters) from both ends. Unlike
// QString::trimmed it keeps non-breaking and other Unicode spaces, and removes every control code.
QString trimLowChars(const QString& text);

// The positions of every occurrence of what in text, left to right, not overlapping.
std::vector<qsizetype> findAll(QStringView text, QStringView what);

// Replaces every occurrence of before by after, left to right (exact, case-sensitive; replaced
// text is not searched again), in one pass and one allocation however many occurrences there are.
void replaceAll(QString& text, const QString& before, const QString& after);

// Appends the text to bytes as UTF-8 with every line break (CR LF, CR, or LF) written as CR LF, in
// one pass. With endLine a CR LF always follows; without it one follows only a text that does not
// end with a break (an empty text adds nothing).
void appendUtf8CrLf(QByteArray& bytes, QStringView text, bool endLine);
// The same without anything after the text; true when the text ends with a break.
bool appendUtf8Breaks(QByteArray& bytes, QStringView text);

// The lines of a text file built into the program (a Qt resource path such as ":/x/y.css"), without
// the last line's break. A missing file is a build fault and throws std::logic_error.
QStringList builtInLines(const QString& resourcePath);

// Rounds to the nearest integer, halves to the even neighbour: 200.5 -> 200, 201.5 -> 202.
int roundHalfEven(double value);
