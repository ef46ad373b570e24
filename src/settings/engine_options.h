#pragma once
// The per-user settings file: general settings in the section "COMMON" and one section per window
// whose geometry is remembered. Every read goes to the file and every write reaches it at once.

#include "settings/ini_file.h"

#include <QString>

class MessageSink;

// What the settings need of a window to remember its geometry; the desktop program adapts its
// windows to it. className() is the window's class name, its section is that name in upper case.
class RememberedWindow {
public:
    virtual ~RememberedWindow() = default;
    virtual QString className() const = 0;
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual int outerWidth() const = 0;
    virtual int outerHeight() const = 0;
    virtual void setLeft(int value) = 0;
    virtual void setTop(int value) = 0;
    virtual void setOuterWidth(int value) = 0;
    virtual void setOuterHeight(int value) = 0;
};

class TEngineOptions {
public:
    // Binds to getOptionsFilename(); messages (if not null, not owned) hears when the file is unusable
    // and, once, when a write fails.
    explicit TEngineOptions(MessageSink* messages);
    // Binds to the given file instead.
    TEngineOptions(const QString& filename, MessageSink* messages);

    const QString& filename() const { return FIni.path(); }

    int readInt(const QString& keyName, int defValue) const;
    QString readString(const QString& keyName, const QString& defValue) const;
    void saveInt(const QString& keyName, int value);
    void saveInt(const QString& keyName, double value);
    void saveString(const QString& keyName, const QString& value);
    // Writes reach the file at once; kept for callers that flush at shutdown.
    void save() {}

    static QString getSection(const RememberedWindow& form);
    void loadForm(RememberedWindow& form, bool useSize, bool usePosition) const;
    void saveForm(const RememberedWindow& form, bool useSize, bool usePosition);

private:
    int readSectionInt(const QString& section, const QString& key, int defValue) const;
    bool readSectionBool(const QString& section, const QString& key, bool defValue) const;
    void write(const QString& section, const QString& key, const QString& value);

    IniFile FIni;
    MessageSink* FMessages;
    bool FUsable = true;
    bool FWriteFailureShown = false;
};
