#pragma once
// The text-level rules of the project source: how a line of a topic's text, a title and a single
// word are written so that any text survives the trip through a file that editors and version
// control may touch (line endings turned into CR LF, trailing spaces trimmed).
//
//   body line "Plain text"         => Plain text              written as it is
//   body line "@@ looks like a"    => @@@@ looks like a       a leading "@@" gets one more "@"
//   body line "two spaces  "       => @@\two spaces\s\s       trailing blanks and control
//   body line "a\r"                => @@\a\r                  characters are escaped
//   title " padded"                => " padded"               quoted when reading would change it
//   word "my file.png"             => "my file.png"           quoted when it holds a blank

#include <QString>
#include <optional>

namespace source_text {

// The line prefix that opens a block.
inline constexpr QLatin1StringView blockMarker{"@@ "};

QString encodeBodyLine(const QString& line);
// Nullopt (with the reason in error) when an escaped line holds an unknown escape.
std::optional<QString> decodeBodyLine(const QString& line, QString& error);

// A quoted text with backslash escapes: \" \\ \n \r \t \s and \xHH for other control characters.
QString quote(const QString& text);

// A title at the end of a header line: bare when the reader takes it back unchanged, else quoted.
QString encodeTitle(const QString& title);
// A single word: bare when it is not empty and holds no blank, control character or leading quote.
QString encodeWord(const QString& word);

// Reads words off the rest of a header line.
class HeaderScanner {
public:
    explicit HeaderScanner(const QString& rest) : FText(rest) {}

    bool atEnd() const;
    // The next word, bare or quoted; nullopt (with error()) when a quoted word is not closed.
    std::optional<QString> word();
    // The next word if it has the form name=value; the name goes to name.
    std::optional<QString> attribute(QString& name);
    // Everything left, as a title: trimmed when bare, unquoted when it is one quoted word.
    std::optional<QString> title();
    // Whether the next word starts with the character.
    bool peek(QChar c) const;
    const QString& error() const { return FError; }

private:
    void skipBlanks();
    std::optional<QString> quoted();

    QString FText;
    qsizetype FPos = 0;
    QString FError;
};

} // namespace source_text
