#pragma once
// The options stored inside a project file as key/value rows of its options table: read at open,
// set by key (updating the first row with the key, or inserting one).

#include <QString>

class OptionRepository;

class TProjectOptions {
public:
    // The repository is not owned.
    explicit TProjectOptions(OptionRepository& options);

    int idFocused() const { return FidFocused; }
    void setIdFocused(int value) { FidFocused = value; }
    int idLanguageSource() const { return FidLanguageSource; }
    void setIdLanguageSource(int value) { FidLanguageSource = value; }
    // Whether topics are written in the extended Markdown profile (key "extendedMarkdown"). New
    // projects store it switched on; older ones have no row and stay with the classic profile.
    bool extendedMarkdown() const { return FextendedMarkdown; }
    // Stores the choice and keeps it.
    void setExtendedMarkdown(bool value);

    // The value of one integer or boolean option (its last row); defaultValue when the key is missing.
    int readOptionInt(const QString& keyName, int defaultValue) const;

    // The text of one text option (its last row); defaultValue when the key is missing.
    QString readOptionString(const QString& keyName, const QString& defaultValue) const;

    // Reads the options; a key that occurs several times takes the last row's value, and a key
    // that is missing leaves its property at 0.
    void readOptions();

    void updateOptionInt(const QString& keyName, int Value);
    void updateOptionBool(const QString& keyName, bool Value);
    void updateOptionString(const QString& keyName, const QString& Value);

private:
    OptionRepository& FOptions;
    int FidFocused = 0;
    int FidLanguageSource = 0;
    bool FextendedMarkdown = false;
};

inline const QString extendedMarkdownKey = QStringLiteral("extendedMarkdown");
