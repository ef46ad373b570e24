#pragma once
// Rewrites the image references "({img-id:N})" of a topic text into link targets: in export mode
// a relative path into the export's "images" folder, copying the image there; in preview mode a
// file address of the stored image.

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

class ImageRepository;
class MessageSink;

// The image rows and the copies already made during one export run, shared by the parsers of
// that run so that every row is read once and every image copied once.
class ExportImageCache {
public:
    // The stored file name of image id, or nothing when the project has no such image.
    std::optional<QString> filename(const ImageRepository& images, int id);
    // Records that id was copied in this run; false when it already was.
    bool markCopied(int id) { return !FCopied.contains(id) && (FCopied.insert(id), true); }
    // The images that are in the export's images folder after this run, skipped ones left out.
    int imagesInPlace() const { return FInPlace; }
    void countInPlace() { ++FInPlace; }

private:
    bool FLoaded = false;
    int FInPlace = 0;
    QHash<int, QString> FFilenames;
    QSet<int> FCopied;
};

class TVarParcer {
public:
    // images is not owned; cache (not owned, may be null) is shared by the parsers of one export
    // run.
    explicit TVarParcer(const ImageRepository& images, ExportImageCache* cache = nullptr);

    // Switches to export mode: images go to sFolder + "images/"; needCreate creates sFolder.
    void setBaseFolder(const QString& sFolder, bool needCreate);
    // The folder relative image paths are taken in: the project file's; empty for the working folder.
    void setProjectFolder(const QString& value) { FProjectFolder = value; }
    // Hears which images an export skips and why (not owned, may be null).
    void setMessageSink(MessageSink* messages) { FMessages = messages; }
    // What goes before "images/" in an exported link, for pages below the export folder ("../").
    void setLinkPrefix(const QString& prefix) { FLinkPrefix = prefix; }
    // The text with its image references rewritten; the mode follows from the base folder alone.
    QString parceBeforeRender(const QString& txt);
    // Whether parceBeforeRender could change the text (and copy images); when not, it returns it as is.
    static bool hasImageReferences(const QString& txt);

    // "img" + id + the lower-case extension of the stored file's name ("img12.png", "img12").
    static QString exportedImageName(int id, const QString& storedFilename);

private:
    QString imageTarget(int id);
    void copyImage(int id, const QString& stored, const QString& destination);
    QString sourcePath(const QString& stored) const;

    const ImageRepository& FImages;
    ExportImageCache* FCache;
    ExportImageCache FOwnCache;
    QString folder;
    QString FProjectFolder;
    MessageSink* FMessages = nullptr;
    QString FLinkPrefix;
};
