#pragma once
// Image paths in a project source: relative to the source file's folder when the image lies in
// it or below, else as the project resolves them.

#include "project/project_rows.h"

#include <QString>

// The path written into the source for an image path stored in the project.
QString sourceImagePath(const QString& storedPath, const QString& sourceFolder, const QString& projectFolder);
// The absolute path of an image path read from a source whose images lie in imageFolder.
QString absoluteSourceImagePath(const QString& sourcePath, const QString& imageFolder);
// Turns the absolute image paths a source gave into the paths a project file in projectFolder
// stores: relative below that folder, else absolute.
void storeImagePathsFor(std::vector<ImageRow>& images, const QString& projectFolder);
// The title an image gets when it is registered: its file name without folder.
QString defaultImageTitle(const QString& path);
