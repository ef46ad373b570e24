#pragma once
// The product's fixed texts: name and version for captions, and its web addresses.

#include <QString>

inline QString productCaption() {
    return QStringLiteral("Lexiweave 1.0");
}
inline QString productHomepage() {
    return QStringLiteral("https://lexiweave.example.org/");
}
inline QString productVideoTutorial() {
    return QStringLiteral("https://lexiweave.example.org/tutorial");
}
