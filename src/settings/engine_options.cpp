/*
 * Settings reads and writes on top of IniFile: general values live in the COMMON section, and each
 * remembered window's geometry lives in a section named after its class in upper case.
 * Accessibility is checked once, at construction, and when it fails every later write is dropped.
 */
#include "settings/engine_options.h"

#include "settings/app_paths.h"
#include "settings/message_sink.h"
#include "settings/text_utils.h"

namespace {
const QString commonSection = QStringLiteral("COMMON");
}

// The options file name is worked out here, once, from the executable's name.
TEngineOptions::TEngineOptions(MessageSink* messages) : TEngineOptions(getOptionsFilename(), messages) {}

TEngineOptions::TEngineOptions(const QString& filename, MessageSink* messages)
    : FIni(filename), FMessages(messages) {
    FUsable = FIni.isAccessible();
    if (!FUsable && messages)
        messages->showMessage(QStringLiteral("Can not create options file: ") + filename +
                              QStringLiteral(", Need permissions for read and write files."));
}

// A value is used only when its trimmed text is a whole number: " 120 " gives 120, while "12px",
// an empty text or a missing key gives defValue.
int TEngineOptions::readSectionInt(const QString& section, const QString& key, int defValue) const {
    bool ok = false;
    const int value = FIni.readValue(section, key, QString()).trimmed().toInt(&ok);
    return ok ? value : defValue;
}

// Only "1" and "0" count; "true" or any other text gives defValue.
bool TEngineOptions::readSectionBool(const QString& section, const QString& key, bool defValue) const {
    const QString text = FIni.readValue(section, key, QString()).trimmed();
    if (text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("0"))
        return false;
    return defValue;
}

void TEngineOptions::write(const QString& section, const QString& key, const QString& value) {
    // After the "Can not create options file" message writes are dropped and reads give defaults.
    if (!FUsable)
        return;
    const QString error = FIni.writeValue(section, key, value);
    // Settings are written all the time (every window move); one message is enough to tell.
    if (!error.isEmpty() && FMessages && !FWriteFailureShown) {
        FWriteFailureShown = true;
        FMessages->showMessage(error);
    }
}

int TEngineOptions::readInt(const QString& keyName, int defValue) const {
    return readSectionInt(commonSection, keyName, defValue);
}

QString TEngineOptions::readString(const QString& keyName, const QString& defValue) const {
    return FIni.readValue(commonSection, keyName, defValue);
}

void TEngineOptions::saveInt(const QString& keyName, int value) {
    write(commonSection, keyName, QString::number(value));
}

// The value is rounded by roundHalfEven and stored as a whole number.
void TEngineOptions::saveInt(const QString& keyName, double value) {
    saveInt(keyName, roundHalfEven(value));
}

void TEngineOptions::saveString(const QString& keyName, const QString& value) {
    write(commonSection, keyName, value);
}

QString TEngineOptions::getSection(const RememberedWindow& form) {
    return form.className().toUpper();
}

// A window whose section lacks exists=1 is left untouched, so a window never saved keeps its own
// geometry. Otherwise a missing key falls back to 50 for the position and 500 for the size.
void TEngineOptions::loadForm(RememberedWindow& form, bool useSize, bool usePosition) const {
    const QString section = getSection(form);
    if (!readSectionBool(section, QStringLiteral("exists"), false))
        return;
    if (usePosition) {
        form.setLeft(readSectionInt(section, QStringLiteral("left"), 50));
        form.setTop(readSectionInt(section, QStringLiteral("top"), 50));
    }
    if (useSize) {
        form.setOuterWidth(readSectionInt(section, QStringLiteral("widht"), 500));
        form.setOuterHeight(readSectionInt(section, QStringLiteral("height"), 500));
    }
}

// Each write rewrites the whole file, so one call with both flags set rewrites it five times.
void TEngineOptions::saveForm(const RememberedWindow& form, bool useSize, bool usePosition) {
    const QString section = getSection(form);
    write(section, QStringLiteral("exists"), QStringLiteral("1"));
    if (usePosition) {
        write(section, QStringLiteral("left"), QString::number(form.left()));
        write(section, QStringLiteral("top"), QString::number(form.top()));
    }
    if (useSize) {
        write(section, QStringLiteral("widht"), QString::number(form.outerWidth()));
        write(section, QStringLiteral("height"), QString::number(form.outerHeight()));
    }
}
