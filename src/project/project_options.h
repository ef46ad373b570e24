#pragma once
// The options stored inside a project file as key/value rows of its options table: read at open,
// set by key (updating the first row with the key, or inserting one).

#include <QString>

class TEngineDatabase;

class TProjectOptions {
public:
    // The data access object is not owned.
    explicit TProjectOptions(TEngineDatabase& sdbEngine);

    int idFocused() const { return FidFocused; }
    void setIdFocused(int value) { FidFocused = value; }
    int idLanguageSource() const { return FidLanguageSource; }
    void setIdLanguageSource(int value) { FidLanguageSource = value; }
    // Whether topics are written in the extended Markdown profile (key "extendedMarkdown"). New
    // projects store it switched on; older ones have no row and stay with the classic profile.
    bool extendedMarkdown() const { return FextendedMarkdown; }
    // Stores the choice and keeps it.
    void setExtendedMarkdown(bool value);

    // The value of one integer or boolean option, read with a query of its own so that the shared
    // query of a caller in the middle of its work stays as it is; defaultValue when the key is missing.
    int readOptionInt(const QString& keyName, int defaultValue);

    // Reads every option row; a key that occurs several times takes the last row's value, and a
    // key that is missing leaves its property at 0.
    void readOptions();

    bool updateOptionInt(const QString& keyName, int Value);
    bool updateOptionBool(const QString& keyName, bool Value);
    bool updateOptionString(const QString& keyName, const QString& Value);

private:
    int findOptionId(const QString& keyName);

    TEngineDatabase& EngineDB;
    int FidFocused = 0;
    int FidLanguageSource = 0;
    bool FextendedMarkdown = false;
};

inline const QString extendedMarkdownKey = QStringLiteral("extendedMarkdown");
