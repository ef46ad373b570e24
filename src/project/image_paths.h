#pragma once
// Where an image file of a project lies. An image in the project's folder or below it is stored
// relative to that folder, so the folder can be moved or cloned; any other image keeps its
// absolute path. Both forms read back.
//
//   stored "images/logo.png", project folder "/docs"  => /docs/images/logo.png
//   stored "/pics/logo.png"                            => /pics/logo.png

#include <QString>
#include <optional>

// The path of file relative to folder when file lies in folder or below it (both absolute).
std::optional<QString> relativePathBelow(const QString& file, const QString& folder);

// The path to store for an image file given by its absolute path.
QString storedImagePath(const QString& absolutePath, const QString& projectFolder);
// The absolute path of a stored image path; an empty path stays empty.
QString resolveImagePath(const QString& storedPath, const QString& projectFolder);
