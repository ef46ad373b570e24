#pragma once
// The program's fixed places on disk: the application folder, the documents folder (the
// application folder in portable mode), the demo project and the settings file.

#include <QString>

// Ends path with the separator; an empty path stays empty.
QString includeTrailingBackslash(const QString& path);

// The folder of the running executable with a final separator, optionally followed by subFolder.
QString getAppFolder(const QString& subFolder = {});

// Makes getAppFolder report another folder, and names the executable for getOptionsFilename.
// Used where the executable's own folder is not the one wanted, such as tests.
void overrideAppFolder(const QString& folder, const QString& executableName = {});

// True when "portable.ini" lies in the application folder; only its presence counts.
bool isPortableMode();

// The user's documents folder + "Lexiweave/" (the application folder in portable mode), created
// with any missing parents when forceCreate is true.
QString getDocumentsFolder(bool forceCreate);

QString getDemoFilename();
bool isDemoFileExists();

// The documents folder + the executable's name with its extension replaced by ".ini".
QString getOptionsFilename();
