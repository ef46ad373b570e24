#pragma once
// The choices of one export run, carried from the export dialog (or the command line) to the
// exporter, and the rules for style titles and the default export folder.

#include <QString>

enum class ExportFormat { SinglePage, Website };

class TExportData {
public:
    int ExportStyle() const { return FExportStyle; }
    void setExportStyle(int value) { FExportStyle = value; }
    // The output folder as given: not trimmed, with or without a final separator.
    const QString& FolderExport() const { return FFolderExport; }
    void setFolderExport(const QString& value) { FFolderExport = value; }
    bool AddLanguagesLinks() const { return FAddLanguagesLinks; }
    void setAddLanguagesLinks(bool value) { FAddLanguagesLinks = value; }
    bool IncludeCssInHtml() const { return FIncludeCssInHtml; }
    void setIncludeCssInHtml(bool value) { FIncludeCssInHtml = value; }
    bool ShowAfterExport() const { return FShowAfterExport; }
    void setShowAfterExport(bool value) { FShowAfterExport = value; }
    const QString& StyleTitle() const { return FStyleTitle; }
    void setStyleTitle(const QString& value) { FStyleTitle = value; }
    // What the run writes: one page per language, or a website.
    ExportFormat Format() const { return FFormat; }
    void setFormat(ExportFormat value) { FFormat = value; }
    // Website only: the reader's light or dark system setting may override the style's.
    bool FollowReaderColorScheme() const { return FFollowReaderColorScheme; }
    void setFollowReaderColorScheme(bool value) { FFollowReaderColorScheme = value; }

private:
    int FExportStyle = 0;
    QString FFolderExport;
    bool FAddLanguagesLinks = false;
    bool FIncludeCssInHtml = false;
    bool FShowAfterExport = false;
    QString FStyleTitle;
    ExportFormat FFormat = ExportFormat::SinglePage;
    bool FFollowReaderColorScheme = false;
};

// Colour style ids.
constexpr int styleLight = 1;
constexpr int styleGray = 2;
constexpr int styleBlue = 3;
constexpr int styleDark = 4;

// "Light", "Gray", "Blue", "Dark" for the ids 1 to 4, "Unknown" for any other id.
QString styleTitle(int idStyle);

// The folder an export goes to unless the user picks another: the documents folder (the
// application folder in portable mode) + "export/" + the project file's name without its last
// extension + "/". An installed program cannot write into its own folder.
QString defaultExportFolder(const QString& projectFilename);
