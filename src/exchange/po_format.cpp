/*
 * Writes a language's units to a gettext PO file and reads a returned one back into received
 * units. writePo writes the header entry and then, for each translatable unit, its context, a
 * legend of its single codes, a msgctxt of id and digest, and source and target with codes shown
 * as numbered tags. readPo feeds the lines through PoReader, which gathers keyword strings into
 * entries and turns each entry with a context into a unit. A file whose header names no project is
 * rejected.
 */
#include "exchange/po_format.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Escapes backslash, double quote, line feed, tab and carriage return the way PO strings do;
// appendString in the reader undoes it.
QString poEscape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A keyword and its string, split after each line feed the way gettext's tools write them.
QString poString(const QString& keyword, const QString& text) {
    const qsizetype feed = text.indexOf(u'\n');
    // A text with no line feed, or whose only line feed is its last character, goes on one line.
    // Otherwise "a\nb" becomes the keyword with "" followed by "a\n" and "b" on lines of their
    // own.
    if (feed < 0 || feed == text.size() - 1)
        return QStringLiteral("%1 \"%2\"\n").arg(keyword, poEscape(text));
    QString out = keyword + QLatin1String(" \"\"\n");
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype end = text.indexOf(u'\n', from);
        const qsizetype to = end < 0 ? text.size() : end + 1;
        out += QStringLiteral("\"%1\"\n").arg(poEscape(text.mid(from, to - from)));
        from = to;
    }
    return out;
}

// Shows codes as numbered tags: <1> and </1> for a pair and <1/> for a single code. Text goes in
// unchanged, and readPlaceholders reads the tags back.
QString placeholders(const Pieces& pieces) {
    QString out;
    for (const Piece& piece : pieces) {
        switch (piece.kind) {
        case PieceKind::Text:
            out += piece.text;
            break;
        case PieceKind::Open:
            out += QStringLiteral("<%1>").arg(piece.code);
            break;
        case PieceKind::Close:
            out += QStringLiteral("</%1>").arg(piece.code);
            break;
        case PieceKind::Single:
            out += QStringLiteral("<%1/>").arg(piece.code);
            break;
        }
    }
    return out;
}

// One extracted comment per single code gives its markup, since the translator sees only its
// number; pairs are left out because their text stands between their tags. Line feeds become
// spaces so each stays one comment line, and a hard break, whose markup is spaces and a line feed,
// is shown as "line break".
QString codeComment(const CodedText& source) {
    QString out;
    for (const InlineCode& code : source.codes) {
        if (code.isPair())
            continue;
        QString markup = code.kind == CodeKind::HardBreak ? QStringLiteral("line break") : code.open;
        markup.replace(u'\n', u' ');
        out += QStringLiteral("#. <%1/> = %2\n").arg(code.id).arg(markup);
    }
    return out;
}

// PO language tags use an underscore: "pt-BR" is written "pt_BR", and readHeader turns it back.
QString languageTag(const QString& code) {
    return QString(code).replace(u'-', u'_');
}

// Every <n>, </n> or <n/> becomes a piece, with the text between as Text pieces. A leading slash
// wins, so "</3/>" is a Close. An id too long for int reads as 0, which findCode matches to no
// code.
Pieces readPlaceholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral(R"(<(/?)(\d+)(/?)>)"));
    Pieces pieces;
    qsizetype from = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        if (match.capturedStart() > from)
            pieces.push_back({PieceKind::Text, text.mid(from, match.capturedStart() - from), 0});
        const int id = match.captured(2).toInt();
        const PieceKind kind = !match.captured(1).isEmpty()   ? PieceKind::Close
                               : !match.captured(3).isEmpty() ? PieceKind::Single
                                                              : PieceKind::Open;
        pieces.push_back({kind, {}, id});
        from = match.capturedEnd();
    }
    if (from < text.size())
        pieces.push_back({PieceKind::Text, text.mid(from), 0});
    return pieces;
}

// One entry as the reader collects it.
struct PoEntry {
    bool fuzzy = false;
    bool obsolete = false;
    // Each keyword's string stays unset until its keyword appears, so an empty msgid can be told
    // from none.
    std::optional<QString> context;
    std::optional<QString> id;
    std::optional<QString> translation;
};

class PoReader {
public:
    // Lines are split at line feeds; run drops a trailing carriage return from each, so CRLF files
    // read the same.
    explicit PoReader(const QByteArray& content) : lines(QString::fromUtf8(content).split(u'\n')) {}

    ReceivedFile run() {
        for (lineNumber = 1; lineNumber <= lines.size(); ++lineNumber) {
            QString line = lines[lineNumber - 1];
            if (line.endsWith(u'\r'))
                line.chop(1);
            // Lines are read trimmed. The first malformed line stops the reading, and the entry it
            // belongs to is not added.
            if (!readLine(line.trimmed()))
                return std::move(file);
        }
        // The last entry need not be followed by a blank line, so it is finished here.
        finishEntry();
        return std::move(file);
    }

private:
    bool fail(const QString& why) {
        // lineNumber counts from 1 and names the line that failed.
        file.error = QStringLiteral("malformed PO at line %1: %2").arg(lineNumber).arg(why);
        return false;
    }

    bool readLine(const QString& line) {
        if (line.isEmpty()) {
            finishEntry();
            return true;
        }
        // A "#~" line marks the entry obsolete and its content is not read; finishEntry then drops
        // the entry.
        if (line.startsWith(QLatin1String("#~"))) {
            entry.obsolete = true;
            return true;
        }
        if (line.startsWith(QLatin1String("#,"))) {
            // A comment after a keyword begins a new entry, so entries are told apart even without
            // a blank line between them.
            if (hasKeyword())
                finishEntry();
            // Any flags line mentioning fuzzy marks the entry, and later flags lines keep the
            // mark.
            entry.fuzzy = entry.fuzzy || line.contains(QLatin1String("fuzzy"));
            return true;
        }
        if (line.startsWith(u'#')) {
            if (hasKeyword())
                finishEntry();
            return true;
        }
        if (line.startsWith(u'"')) {
            // A continuation string goes to the last keyword's field; with none, the file is
            // malformed.
            if (!current)
                return fail(QStringLiteral("a string without a keyword"));
            return appendString(line, *current);
        }
        // With no space the whole line is the keyword, and a known keyword then fails for lacking
        // a string.
        const qsizetype space = line.indexOf(u' ');
        const QString keyword = line.left(space);
        std::optional<QString>* field = nullptr;
        if (keyword == QLatin1String("msgctxt")) {
            if (hasKeyword())
                finishEntry();
            field = &entry.context;
        } else if (keyword == QLatin1String("msgid")) {
            // msgid finishes the entry only if the entry already has one, so a msgctxt followed by
            // its msgid stays one entry.
            if (entry.id)
                finishEntry();
            field = &entry.id;
        } else if (keyword == QLatin1String("msgstr") || keyword == QLatin1String("msgstr[0]")) {
            // msgstr[0] is read as the translation; msgid_plural and the other plural forms are
            // not stored.
            field = &entry.translation;
        } else if (keyword == QLatin1String("msgid_plural") || keyword.startsWith(QLatin1String("msgstr["))) {
            current = nullptr;
            return true;
        } else {
            return fail(QStringLiteral("unknown keyword \"%1\"").arg(keyword));
        }
        if (space < 0)
            return fail(QStringLiteral("%1 without a string").arg(keyword));
        *field = QString();
        // The field restarts empty, so a repeated msgstr replaces the earlier one, and current
        // points into the entry's optional. finishEntry clears current whenever it resets the
        // entry.
        current = &**field;
        return appendString(line.mid(space + 1).trimmed(), *current);
    }

    bool hasKeyword() const { return entry.context || entry.id || entry.translation; }

    bool appendString(const QString& quoted, QString& into) {
        // The string must start and end with a double quote, and any double quote between them
        // must be escaped.
        if (quoted.size() < 2 || !quoted.startsWith(u'"') || !quoted.endsWith(u'"'))
            return fail(QStringLiteral("a string must stand between double quotes"));
        for (qsizetype i = 1; i < quoted.size() - 1; ++i) {
            QChar c = quoted.at(i);
            if (c == u'"')
                return fail(QStringLiteral("a double quote inside a string must be escaped"));
            if (c == u'\\') {
                // A backslash needs a character after it before the closing quote, so "a\" fails:
                // its last quote is taken as escaped.
                if (++i >= quoted.size() - 1)
                    return fail(QStringLiteral("a string ends with a backslash"));
                switch (quoted.at(i).unicode()) {
                case u'n':
                    c = u'\n';
                    break;
                case u't':
                    c = u'\t';
                    break;
                case u'r':
                    c = u'\r';
                    break;
                // Other escapes keep the escaped character, so a backslash before a backslash or a
                // double quote gives that character.
                default:
                    c = quoted.at(i);
                }
            }
            into += c;
        }
        return true;
    }

    void finishEntry() {
        // Only entries with a msgid that are not obsolete count. An empty msgid with no context is
        // the header, an entry with a context is a unit, and any other entry is ignored.
        if (entry.id && !entry.obsolete) {
            if (entry.id->isEmpty() && !entry.context)
                readHeader(entry.translation.value_or(QString()));
            else if (entry.context)
                addUnit();
        }
        entry = {};
        current = nullptr;
    }

    void addUnit() {
        ReceivedUnit unit;
        // The context holds the unit id and digest that writePo joins with a space; value gives an
        // empty string for a missing part.
        const QStringList context = entry.context->split(u' ');
        unit.id = context.value(0);
        unit.digest = context.value(1);
        const QString translation = entry.translation.value_or(QString());
        // A fuzzy or blank translation leaves the target unset, but the unit is still added with
        // its id and digest.
        if (!entry.fuzzy && !translation.trimmed().isEmpty())
            unit.target = readPlaceholders(translation);
        file.units.push_back(std::move(unit));
    }

    void readHeader(const QString& text) {
        // Only the project, source-language and Language fields are read, each split at its first
        // colon; the rest are skipped.
        for (const QString& line : text.split(u'\n')) {
            const qsizetype colon = line.indexOf(u':');
            const QString key = line.left(colon).trimmed();
            const QString value = line.mid(colon + 1).trimmed();
            if (key == QLatin1String("X-Lexiweave-Project"))
                file.header.project = value;
            else if (key == QLatin1String("X-Lexiweave-Source-Language"))
                file.header.sourceLanguage = value;
            else if (key == QLatin1String("Language"))
                file.header.targetLanguage = QString(value).replace(u'_', u'-');
        }
    }

    QStringList lines;
    qsizetype lineNumber = 0;
    PoEntry entry;
    QString* current = nullptr;
    ReceivedFile file;
};

} // namespace

// Writes the header entry first, with the gettext fields and the project and source-language
// fields that readPo reads back. Each field is one quoted line ending in an escaped line feed.
QByteArray writePo(const ExchangeHeader& header, const std::vector<ExchangeUnit>& units) {
    QString out;
    out += QStringLiteral("# %1, for translation from %2 into %3.\n")
               .arg(header.project, header.sourceLanguage, header.targetLanguage);
    out += QLatin1String("msgid \"\"\nmsgstr \"\"\n");
    const QStringList fields{
        QStringLiteral("Project-Id-Version: %1").arg(header.project),
        QStringLiteral("Report-Msgid-Bugs-To: "),
        QStringLiteral("PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE"),
        QStringLiteral("Last-Translator: "),
        QStringLiteral("Language-Team: "),
        QStringLiteral("Language: %1").arg(languageTag(header.targetLanguage)),
        QStringLiteral("MIME-Version: 1.0"),
        QStringLiteral("Content-Type: text/plain; charset=UTF-8"),
        QStringLiteral("Content-Transfer-Encoding: 8bit"),
        QStringLiteral("X-Lexiweave-Project: %1").arg(header.project),
        QStringLiteral("X-Lexiweave-Source-Language: %1").arg(header.sourceLanguage),
    };
    for (const QString& field : fields)
        out += QStringLiteral("\"%1\\n\"\n").arg(poEscape(field));
    for (const ExchangeUnit& unit : units) {
        // Code and HTML blocks have nothing to translate and are not written, so a returned file
        // never names them.
        if (!unit.translatable())
            continue;
        // The unit's context becomes an extracted comment on one line, followed by the legend of
        // its single codes.
        out += QStringLiteral("\n#. %1\n").arg(QString(unit.context).replace(u'\n', u' '));
        out += codeComment(unit.source);
        // msgctxt carries the id and digest, which the reader splits back apart. msgstr holds the
        // offered translation or stays empty.
        out += poString(QStringLiteral("msgctxt"), unit.id + u' ' + unit.digest);
        out += poString(QStringLiteral("msgid"), placeholders(unit.source.pieces));
        out += poString(QStringLiteral("msgstr"), unit.target ? placeholders(*unit.target) : QString());
    }
    // The text is encoded as UTF-8, as the Content-Type field declares.
    return out.toUtf8();
}

ReceivedFile readPo(const QByteArray& content) {
    ReceivedFile file = PoReader(content).run();
    // A file without the project field is rejected even when it parsed without error.
    if (file.error.isEmpty() && file.header.project.isEmpty())
        file.error = QStringLiteral("not a translation file of this program: its header names no project");
    return file;
}
