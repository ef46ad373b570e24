/*
 * Holds the project options read from the option repository and writes changes back. readOptions
 * fills the cached source language, focused id and extended-Markdown flag. Each update writes over
 * the key's newest row, or inserts a row when the key has none.
 */
#include "project/project_options.h"

#include "project/option_repository.h"

TProjectOptions::TProjectOptions(OptionRepository& options) : FOptions(options) {}

void TProjectOptions::readOptions() {
    // Start from nothing, so that a previous project's values never carry over.
    FidLanguageSource = readOptionInt(QStringLiteral("defLanguage"), 0);
    FidFocused = readOptionInt(QStringLiteral("idFocused"), 0);
    // Any stored number other than 0 turns the flag on.
    FextendedMarkdown = readOptionInt(extendedMarkdownKey, 0) != 0;
}

void TProjectOptions::setExtendedMarkdown(bool value) {
    // The row is written before the cached value changes, so a thrown DatabaseError leaves the
    // cache matching the file.
    updateOptionBool(extendedMarkdownKey, value);
    FextendedMarkdown = value;
}

int TProjectOptions::readOptionInt(const QString& keyName, int defaultValue) const {
    return FOptions.lastInt(keyName).value_or(defaultValue);
}

QString TProjectOptions::readOptionString(const QString& keyName, const QString& defaultValue) const {
    return FOptions.lastText(keyName).value_or(defaultValue);
}

// Numbers and flags set here have always been stored with the number kind.
void TProjectOptions::updateOptionInt(const QString& keyName, int Value) {
    // An existing row keeps whatever kind it was stored with; only a new row gets the number kind.
    if (const auto id = FOptions.lastId(keyName))
        FOptions.updateInt(*id, Value);
    else
        FOptions.insert(keyName, optionTypeInt, Value, QString());
}

void TProjectOptions::updateOptionBool(const QString& keyName, bool Value) {
    updateOptionInt(keyName, Value ? 1 : 0);
}

void TProjectOptions::updateOptionString(const QString& keyName, const QString& Value) {
    if (const auto id = FOptions.lastId(keyName))
        FOptions.updateText(*id, Value);
    else
        FOptions.insert(keyName, optionTypeString, 0, Value);
}
