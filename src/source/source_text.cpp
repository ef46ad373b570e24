/*
 * Encodes and decodes the text pieces of a project source: body lines, quoted texts, titles and
 * single words. Writing goes through appendEscaped and quote; reading goes through unescape, which
 * both decodeBodyLine and the scanner's quoted words use. HeaderScanner keeps one position in a
 * header's rest that word, attribute and title each advance, so a caller reads the parts in order.
 * The last error message stays in the scanner for error().
 */
#include "source/source_text.h"

namespace source_text {
namespace {

const QLatin1StringView escapedLinePrefix{"@@\\"};

// ASCII control characters and DEL; tab counts as a control character here.
bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Other control characters become \xHH with two lowercase hex digits, so 0x1b gives \x1b; \s is
// never written here, only by encodeBodyLine.
void appendEscaped(QString& out, QChar c) {
    switch (c.unicode()) {
    case '\\':
        out += QLatin1String("\\\\");
        return;
    case '"':
        out += QLatin1String("\\\"");
        return;
    case '\n':
        out += QLatin1String("\\n");
        return;
    case '\r':
        out += QLatin1String("\\r");
        return;
    case '\t':
        out += QLatin1String("\\t");
        return;
    default:
        if (isControl(c))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
}

// Decodes the escapes of text from position pos up to the end or, when quoted, up to the closing
// quote (pos is left after it). Nullopt on an unknown escape or a missing closing quote.
std::optional<QString> unescape(const QString& text, qsizetype& pos, bool quoted, QString& error) {
    QString out;
    while (pos < text.size()) {
        const QChar c = text[pos++];
        // In an unquoted text a quote is an ordinary character; in a quoted one the first
        // unescaped quote ends it.
        if (quoted && c == QLatin1Char('"'))
            return out;
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (pos >= text.size()) {
            error = QStringLiteral("a lone \\ at the end");
            return std::nullopt;
        }
        const QChar e = text[pos++];
        switch (e.unicode()) {
        case '\\':
            out += QLatin1Char('\\');
            break;
        case '"':
            out += QLatin1Char('"');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'x': {
            bool ok = false;
            // The size check rejects a lone digit at the end, so "\x4" fails.
            const int code = text.mid(pos, 2).toInt(&ok, 16);
            if (!ok || text.mid(pos, 2).size() != 2) {
                error = QStringLiteral("\\x needs two hexadecimal digits");
                return std::nullopt;
            }
            out += QChar(code);
            pos += 2;
            break;
        }
        default:
            error = QStringLiteral("unknown escape \\") + e;
            return std::nullopt;
        }
    }
    // Reaching the end before the closing quote is an error.
    if (quoted) {
        error = QStringLiteral("a quoted text is not closed");
        return std::nullopt;
    }
    return out;
}

// True when the text before the first "=" is non-empty and made only of ASCII letters and hyphens:
// "skip-content=1" qualifies, "=x" and "a b=1" do not.
bool looksLikeAttribute(const QString& text) {
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return false;
    for (qsizetype i = 0; i < equals; ++i) {
        const QChar c = text[i];
        if (!(c.isLetter() && c.unicode() < 0x80) && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

} // namespace

QString encodeBodyLine(const QString& line) {
    // trailing is the length without trailing spaces and tabs; any trailing blank, or any control
    // character other than tab, switches the whole line to the escaped form.
    qsizetype trailing = line.size();
    while (trailing > 0 && isBlank(line[trailing - 1]))
        --trailing;
    const bool needsEscape = trailing < line.size() || std::any_of(line.begin(), line.end(), [](QChar c) {
                                 return isControl(c) && c != QLatin1Char('\t');
                             });
    if (!needsEscape)
        return line.startsWith(QLatin1String("@@")) ? QLatin1Char('@') + line : line;
    QString out = escapedLinePrefix;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Trailing blanks become \s or \t so an editor that trims them cannot change the text: "ab
        // " gives "@@\ab\s\s".
        if (i >= trailing)
            out += c == QLatin1Char(' ') ? QLatin1String("\\s") : QLatin1String("\\t");
        else if (c == QLatin1Char('\\') || (isControl(c) && c != QLatin1Char('\t')))
            appendEscaped(out, c);
        else
            out += c;
    }
    return out;
}

std::optional<QString> decodeBodyLine(const QString& line, QString& error) {
    if (line.startsWith(escapedLinePrefix)) {
        qsizetype pos = escapedLinePrefix.size();
        return unescape(line, pos, false, error);
    }
    // Undoes the extra "@": "@@@ x" reads back as "@@ x".
    if (line.startsWith(QLatin1String("@@@")))
        return line.mid(1);
    return line;
}

QString quote(const QString& text) {
    QString out(QLatin1Char('"'));
    for (const QChar c : text)
        appendEscaped(out, c);
    return out + QLatin1Char('"');
}

QString encodeTitle(const QString& title) {
    // Bare only when title() gives it back unchanged. That needs no surrounding blanks (a bare
    // title is trimmed), no leading quote, no control characters, and a first word that
    // attribute() would not take for name=value.
    const bool bare = title == title.trimmed() && !title.startsWith(QLatin1Char('"')) &&
                      std::none_of(title.begin(), title.end(), isControl) &&
                      !looksLikeAttribute(title.section(QLatin1Char(' '), 0, 0));
    return bare ? title : quote(title);
}

QString encodeWord(const QString& word) {
    // An empty word is written as "".
    const bool bare =
        !word.isEmpty() && !word.startsWith(QLatin1Char('"')) &&
        std::none_of(word.begin(), word.end(), [](QChar c) { return isControl(c) || c.isSpace(); });
    return bare ? word : quote(word);
}

void HeaderScanner::skipBlanks() {
    while (FPos < FText.size() && FText[FPos].isSpace())
        ++FPos;
}

// atEnd and peek look past blanks without moving FPos, so they can be asked before reading.
bool HeaderScanner::atEnd() const {
    qsizetype pos = FPos;
    while (pos < FText.size() && FText[pos].isSpace())
        ++pos;
    return pos >= FText.size();
}

bool HeaderScanner::peek(QChar c) const {
    qsizetype pos = FPos;
    while (pos < FText.size() && FText[pos].isSpace())
        ++pos;
    return pos < FText.size() && FText[pos] == c;
}

std::optional<QString> HeaderScanner::quoted() {
    // Steps over the opening quote; unescape leaves FPos just after the closing one.
    ++FPos;
    return unescape(FText, FPos, true, FError);
}

std::optional<QString> HeaderScanner::word() {
    skipBlanks();
    if (FPos < FText.size() && FText[FPos] == QLatin1Char('"'))
        return quoted();
    const qsizetype start = FPos;
    // A bare word runs to the next blank, so a quote inside it stays a plain character.
    while (FPos < FText.size() && !FText[FPos].isSpace())
        ++FPos;
    return FText.mid(start, FPos - start);
}

std::optional<QString> HeaderScanner::attribute(QString& name) {
    skipBlanks();
    qsizetype end = FPos;
    // The head also stops at a quote, so for title="a b" the head is "title=" and the value is
    // read quoted from just after "=".
    while (end < FText.size() && !FText[end].isSpace() && FText[end] != QLatin1Char('"'))
        ++end;
    const QString head = FText.mid(FPos, end - FPos);
    // When the next word is not of name=value form, FPos has only skipped blanks, so the caller
    // can read that word another way.
    if (!looksLikeAttribute(head))
        return std::nullopt;
    const qsizetype equals = head.indexOf(QLatin1Char('='));
    name = head.left(equals);
    FPos += equals + 1;
    if (FPos < FText.size() && FText[FPos] == QLatin1Char('"'))
        return quoted();
    const qsizetype start = FPos;
    while (FPos < FText.size() && !FText[FPos].isSpace())
        ++FPos;
    return FText.mid(start, FPos - start);
}

std::optional<QString> HeaderScanner::title() {
    skipBlanks();
    if (FPos < FText.size() && FText[FPos] == QLatin1Char('"')) {
        std::optional<QString> text = quoted();
        // A quoted title must end the line: "a" b is an error.
        if (text && !atEnd()) {
            FError = QStringLiteral("text after a quoted title");
            return std::nullopt;
        }
        return text;
    }
    // A bare title is the rest of the line trimmed, keeping its inner spaces.
    const QString rest = FText.mid(FPos).trimmed();
    FPos = FText.size();
    return rest;
}

} // namespace source_text
