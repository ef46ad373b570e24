#pragma once
// The data one content tree item carries: the fields of its content row as loaded or inserted.
// Each tree item owns its data.

#include <QString>

// Kinds of content rows (idType) and of the items made for them.
constexpr int idTypeDocument = 0;
constexpr int idTypeVariable = 1;
constexpr int idTypeVariablesFolder = 2; // the in-memory "[Project variables]" item, never stored

// Special row ids.
constexpr int idOwnerRoot = 0;       // owner of a root item; also the tag of "[Unsorted]"
constexpr int idOwnerVariables = -1; // owner of every project-variable row
constexpr int idVariablesFolder = -2;

// How a translation of an item in one language stands: none (empty title or body), made from the
// item's source as it is today, made from an older source, or not known (the record of the
// sources translations were made from cannot be read).
enum class TranslationState { Untranslated, Current, Outdated, Unknown };

// Whether anything is left of the text once characters up to U+0020 are trimmed from both ends;
// the same as a non-empty trimLowChars, without making the trimmed copy.
bool hasVisibleText(const QString& text);

class TTreeItemData {
public:
    TTreeItemData(int xid, int xidOwner) : Fid(xid), FidOwner(xidOwner) {}

    int id() const { return Fid; }
    void setId(int value) { Fid = value; }
    int idOwner() const { return FidOwner; }
    void setIdOwner(int value) { FidOwner = value; }
    int idType() const { return FidType; }
    void setIdType(int value) { FidType = value; }
    int sortPosition() const { return FsortPosition; }
    void setSortPosition(int value) { FsortPosition = value; }
    const QString& title() const { return Ftitle; }
    void setTitle(const QString& value) {
        Ftitle = value;
        FsourceDigest.clear();
    }
    bool translated() const { return Ftranslated; }
    void setTranslated(bool value) { Ftranslated = value; }
    const QString& Value() const { return Fvalue; }
    void setValue(const QString& value) {
        Fvalue = value;
        FsourceDigest.clear();
    }
    // The state of the translation in the language the tree's marks were last read for.
    TranslationState translationState() const { return FtranslationState; }
    void setTranslationState(TranslationState value) { FtranslationState = value; }
    // The digest of title and body that a translation's recorded basis is compared with; kept
    // until either changes.
    const QString& sourceDigest() const;

    // Whether the body is empty once characters up to U+0020 are trimmed from both ends.
    bool isEmptySource() const;

private:
    int Fid;
    int FidOwner;
    int FidType = idTypeDocument;
    int FsortPosition = 0;
    QString Ftitle;
    bool Ftranslated = false;
    QString Fvalue;
    TranslationState FtranslationState = TranslationState::Untranslated;
    mutable QString FsourceDigest;
};
