#pragma once
// Small text helpers shared by the shell, the content model and the exporter.

#include <QString>

// whenTrue if condition holds, otherwise whenFalse.
QString ifThenStr(bool condition, const QString& whenTrue, const QString& whenFalse);

// The text between the first startMarker and the first endMarker behind it; empty when either
// marker is missing. getTextBetween("![x]({img-id:12})", "({img-id:", "})") == "12".
QString getTextBetween(const QString& source, const QString& startMarker, const QString& endMarker);

// Removes every character up to U+0020 (spaces and control characters) from both ends. Unlike
// QString::trimmed it keeps non-breaking and other Unicode spaces, and removes every control code.
QString trimLowChars(const QString& text);

// Replaces every occurrence of before by after, left to right (exact, case-sensitive; replaced
// text is not searched again). Linear in the text however many occurrences there are, and done in
// place when there are few, so large texts are not copied for a handful of placeholders.
void replaceAll(QString& text, const QString& before, const QString& after);

// The text as UTF-8 with every line break (CR LF, CR, or LF) written as CR LF and a final one
// added when the text does not end with a break, appended to bytes in one pass. An empty text
// adds nothing.
void appendCrLfUtf8(QByteArray& bytes, QStringView text);

// Rounds to the nearest integer, halves to the even neighbour: 200.5 -> 200, 201.5 -> 202.
int roundHalfEven(double value);
