#pragma once
// Copies the image files an export publishes. Only a regular file whose content is an image a
// browser shows (PNG, JPEG, GIF, WebP, SVG, BMP) is copied: an image row may name any file, and
// whatever is copied lands in a folder meant for readers. The type is checked on the opened file
// before anything is read, so a named pipe or a device never blocks the export.

#include <QString>
#include <optional>

// The reason the file is not copied ("not a regular file", "not an image", the system's reason it
// could not be read), or nothing when it was copied. Throws ExportError, naming the destination and
// the system's reason, when the copy cannot be written completely.
std::optional<QString> copyImageFile(const QString& source, const QString& destination);

// Whether the first bytes of a file are those of an image of the kinds above.
bool looksLikeImage(const QByteArray& head);
