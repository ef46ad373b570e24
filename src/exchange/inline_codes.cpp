/*
 * Turns the text of one unit into pieces and inline codes, and checks and joins such pieces back
 * into Markdown. splitInline runs an InlineParser. Markdown text goes through parse and step,
 * which classify each character, try the construct it may open and otherwise keep one character as
 * text. Plain text is only searched for template variables and HTML tags. Codes are numbered in
 * the order they are made, and a failed attempt truncates the list back to where it began, so a
 * code's id is always its index plus one; findCode, joinInline and checkCodes rely on that.
 */
#include "exchange/inline_codes.h"

#include <QStringList>

namespace {

// The inline tokens that open something; the classification follows the Markdown dialect of the
// renderer, so a unit's codes are the spans the page will show.
enum class Token {
    // None covers every character that opens no construct by itself; step still looks at it for a
    // template variable or a hard break.
    None,
    EmphAsterisk,
    EmphUnderline,
    StrongAsterisk,
    StrongUnderline,
    Code1,
    Code2,
    Link,
    Image,
    Tag,
    Escape
};

// Positions before the start or past the end count as spaces, so a mark at either end of the text
// is judged as if a space stood there; charAt below does the same by returning a space.
bool isSpaceAt(const QString& s, qsizetype i) {
    return i < 0 || i >= s.size() || s.at(i).isSpace();
}

QChar charAt(const QString& s, qsizetype i) {
    return i >= 0 && i < s.size() ? s.at(i) : QChar(u' ');
}

// The characters a backslash escapes; before any other character, or at the end of the text, the
// backslash is plain text.
bool isEscapable(QChar c) {
    return QStringView(u"\\`[](){}#\"'.><*+-_!^~").contains(c);
}

// Says which construct the character at i could open, looking only at it and its neighbours;
// whether the construct is complete is left to step.
Token classify(const QString& s, qsizetype i) {
    const QChar c = s.at(i);
    const QChar c1 = charAt(s, i + 1);
    if (c == u'*' || c == u'_') {
        const bool asterisk = c == u'*';
        // A doubled mark is strong, unless spaces stand on both sides of the pair, as in "a ** b",
        // when it counts as a single emphasis mark.
        if (c1 == c)
            return isSpaceAt(s, i - 1) && isSpaceAt(s, i + 2)
                       ? (asterisk ? Token::EmphAsterisk : Token::EmphUnderline)
                       : (asterisk ? Token::StrongAsterisk : Token::StrongUnderline);
        // A single mark with spaces on both sides, as in "a * b", opens nothing and stays text.
        if (isSpaceAt(s, i - 1) && isSpaceAt(s, i + 1))
            return Token::None;
        return asterisk ? Token::EmphAsterisk : Token::EmphUnderline;
    }
    if (c == u'!')
        return c1 == u'[' ? Token::Image : Token::None;
    if (c == u'[')
        return Token::Link;
    if (c == u'`')
        return c1 == u'`' ? Token::Code2 : Token::Code1;
    if (c == u'\\')
        return i + 1 < s.size() && isEscapable(c1) ? Token::Escape : Token::None;
    if (c == u'<')
        return Token::Tag;
    return Token::None;
}

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// "{NAME}" at i: the position after "}", or -1.
qsizetype variableEnd(const QString& s, qsizetype i) {
    // The name needs at least one letter, digit or underscore and a closing brace right after it,
    // so "{}" and "{a b}" are not variables.
    qsizetype j = i + 1;
    while (j < s.size() && isNameChar(s.at(j)))
        ++j;
    return j > i + 1 && j < s.size() && s.at(j) == u'}' ? j + 1 : -1;
}

// An HTML tag or comment at the "<" at i, on one line: the position after ">", or -1.
qsizetype tagEnd(const QString& s, qsizetype i) {
    // A comment ends at the first "-->" after its opening; without one the "<" is not a tag.
    if (s.mid(i, 4) == QLatin1String("<!--")) {
        const qsizetype end = s.indexOf(QLatin1String("-->"), i + 4);
        return end < 0 ? -1 : end + 3;
    }
    qsizetype j = i + 1;
    if (j < s.size() && s.at(j) == u'/')
        ++j;
    // After "<" or "</" a letter must follow, so "a < b" and "<3" stay text.
    if (j >= s.size() || !s.at(j).isLetter())
        return -1;
    QChar quote;
    for (; j < s.size(); ++j) {
        const QChar c = s.at(j);
        if (c == u'\n')
            return -1;
        // Inside a quoted attribute value a ">" does not end the tag, so <a title="x>y"> is one
        // tag; a line feed ends the search either way.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return j + 1;
        }
    }
    return -1;
}

// "<scheme:...>" or "<name@host>" at i: the position after ">", or -1.
qsizetype autoLinkEnd(const QString& s, qsizetype i) {
    // Only the text up to the first ">" is looked at; it must hold no space, line feed or "<" and
    // either start with one of the schemes below or hold "@" after its first character. "<ftp:x>"
    // is a link, while "<b>" and "<@x>" are not.
    const qsizetype end = s.indexOf(u'>', i + 1);
    if (end < 0)
        return -1;
    const QString inner = s.mid(i + 1, end - i - 1);
    if (inner.contains(u' ') || inner.contains(u'\n') || inner.contains(u'<'))
        return -1;
    static const QStringList prefixes{QStringLiteral("http:"), QStringLiteral("https:"),
                                      QStringLiteral("ftp:"), QStringLiteral("ftps:")};
    for (const QString& prefix : prefixes)
        if (inner.startsWith(prefix))
            return end + 1;
    return inner.indexOf(u'@') > 0 ? end + 1 : -1;
}

// The "]" that closes the "[" just before start, with nested brackets; -1 when there is none.
qsizetype linkTextEnd(const QString& s, qsizetype start) {
    // level counts the "[" opened inside the text, so in "[a [b] c]" the search from after the
    // first "[" skips "[b]" and returns the last "]".
    int level = 0;
    for (qsizetype j = start; j < s.size(); ++j) {
        if (s.at(j) == u'[') {
            ++level;
        } else if (s.at(j) == u']') {
            if (level == 0)
                return j;
            --level;
        }
    }
    return -1;
}

qsizetype skipBlanks(const QString& s, qsizetype j) {
    while (j < s.size() && (s.at(j) == u' ' || s.at(j) == u'\n'))
        ++j;
    return j;
}

// "(destination "title")" from the "(" at j: the position after ")", or -1.
qsizetype inlineTargetEnd(const QString& s, qsizetype j) {
    // Reads "(", optional blanks, a destination in angle brackets or up to an unmatched ")" or a
    // space, optional spaces and a double-quoted title, then ")". For (help.html "Help") it
    // returns the position after the last ")".
    j = skipBlanks(s, j + 1);
    if (j >= s.size())
        return -1;
    if (s.at(j) == u'<') {
        j = s.indexOf(u'>', j);
        if (j < 0)
            return -1;
        ++j;
    } else {
        int level = 0;
        for (; j < s.size(); ++j) {
            const QChar c = s.at(j);
            // A backslash takes the next character with it, so "\)" does not close the
            // destination; parentheses nested in it must balance.
            if (c == u'\\') {
                ++j;
            } else if (c == u'(') {
                ++level;
            } else if (c == u')') {
                if (level == 0)
                    break;
                --level;
            } else if (c == u' ' && level == 0) {
                break;
            }
        }
    }
    while (j < s.size() && s.at(j) == u' ')
        ++j;
    // Only a title in double quotes is taken; any other character here must be the closing ")" or
    // the target is rejected.
    if (j < s.size() && s.at(j) == u'"') {
        j = s.indexOf(u'"', j + 1);
        if (j < 0)
            return -1;
        j = skipBlanks(s, j + 1);
    }
    return j < s.size() && s.at(j) == u')' ? j + 1 : -1;
}

// Holds references to the text and the link ids, so it must not outlive them; codes grows as codes
// are made and is moved into the result by run.
class InlineParser {
public:
    InlineParser(const QString& text, InlineSyntax syntax, const QStringList& linkIds)
        : s(text), syntax(syntax), linkIds(linkIds) {}

    // In Markdown the whole text is parsed with no stop token, so parse reads to the end and its
    // -1 carries nothing here.
    CodedText run() {
        CodedText result;
        if (syntax == InlineSyntax::Markdown)
            parse(0, s.size(), Token::None, result.pieces);
        else
            parsePlain(result.pieces);
        result.codes = std::move(codes);
        return result;
    }

private:
    // Joins a run to a Text piece just before it, so text never stands as two pieces in a row; an
    // empty run adds nothing.
    static void appendText(Pieces& out, const QString& text) {
        if (text.isEmpty())
            return;
        if (!out.empty() && out.back().kind == PieceKind::Text)
            out.back().text += text;
        else
            out.push_back({PieceKind::Text, text, 0});
    }

    // The id is the count of codes plus one; a pair gets its close markup later, once step has
    // found it.
    int addCode(CodeKind kind, const QString& open, const QString& close = {}) {
        const int id = static_cast<int>(codes.size()) + 1;
        codes.push_back({id, kind, open, close});
        return id;
    }

    void addSingle(Pieces& out, CodeKind kind, qsizetype from, qsizetype to) {
        out.push_back({PieceKind::Single, {}, addCode(kind, s.mid(from, to - from))});
    }

    // Puts inner between the Open and Close pieces of id, keeping its text and codes in their
    // order.
    void addPair(Pieces& out, int id, Pieces&& inner) {
        out.push_back({PieceKind::Open, {}, id});
        for (Piece& piece : inner)
            if (piece.kind == PieceKind::Text)
                appendText(out, piece.text);
            else
                out.push_back(std::move(piece));
        out.push_back({PieceKind::Close, {}, id});
    }

    // Titles and variable values: only template variables and HTML tags are codes.
    void parsePlain(Pieces& out) {
        // Goes one character at a time: a "{" or "<" that starts a complete variable or tag
        // becomes a single code, anything else text. So "{X} <b>" gives code(1) " " code(2), and
        // "{ x}" stays text.
        qsizetype i = 0;
        while (i < s.size()) {
            qsizetype end = -1;
            CodeKind kind = CodeKind::Variable;
            if (s.at(i) == u'{') {
                end = variableEnd(s, i);
            } else if (s.at(i) == u'<') {
                end = tagEnd(s, i);
                kind = CodeKind::HtmlTag;
            }
            if (end > 0) {
                addSingle(out, kind, i, end);
                i = end;
            } else {
                appendText(out, s.mid(i, 1));
                ++i;
            }
        }
    }

    // A stop token ends the search for a closer. An emphasis opened with one mark also closes at a
    // doubled mark of the same character, while strong closes only at a doubled one.
    static bool stopsAt(Token token, Token stop) {
        return stop != Token::None &&
               (token == stop || (stop == Token::EmphAsterisk && token == Token::StrongAsterisk) ||
                (stop == Token::EmphUnderline && token == Token::StrongUnderline));
    }

    // Parses s from i up to end into out; with a stop token, returns the position where it was
    // found or -1 (the caller then discards out and the codes made for it).
    qsizetype parse(qsizetype i, qsizetype end, Token stop, Pieces& out) {
        // Each step consumes at least one character, so the loop ends; the stop token is checked
        // before the token is handled, so a closer is never taken as a new opener.
        while (i < end) {
            const Token token = classify(s, i);
            if (stopsAt(token, stop))
                return i;
            i = step(i, end, token, out);
        }
        return -1;
    }

    // Handles the token at i and returns the position after what it consumed.
    qsizetype step(qsizetype i, qsizetype end, Token token, Pieces& out) {
        switch (token) {
        case Token::EmphAsterisk:
        case Token::EmphUnderline:
        case Token::StrongAsterisk:
        case Token::StrongUnderline: {
            const bool strong = token == Token::StrongAsterisk || token == Token::StrongUnderline;
            const qsizetype width = strong ? 2 : 1;
            // mark is taken before the opener's code is made, so a failed search removes that code
            // and every code made inside it, keeping ids equal to positions plus one.
            const size_t mark = codes.size();
            const int id = addCode(strong ? CodeKind::Strong : CodeKind::Emphasis, s.mid(i, width));
            Pieces inner;
            const qsizetype close = parse(i + width, end, token, inner);
            if (close < 0) {
                // No closer before end: the opener falls through to text and parsing goes on at
                // the next character, so what follows is read again outside the failed span. "*a
                // b" gives the text "*a b" and no code.
                codes.resize(mark);
                break;
            }
            // The close markup is taken from the text at close. In "*foo**" the single "*" opener
            // closes at the first "*" of "**" with close "*", and the second "*" is read on.
            codes[static_cast<size_t>(id - 1)].close = s.mid(close, width);
            addPair(out, id, std::move(inner));
            return close + width;
        }
        case Token::Code1:
        case Token::Code2: {
            const qsizetype width = token == Token::Code2 ? 2 : 1;
            // Scans for the next backtick of the same kind. Code1 is a backtick not followed by
            // another, so "`a``b`" closes at the "`" before "b", and "`a``" becomes one code.
            qsizetype close = i + width;
            while (close < end && classify(s, close) != token)
                ++close;
            if (close >= end)
                break;
            addSingle(out, CodeKind::CodeSpan, i, close + width);
            return close + width;
        }
        case Token::Link:
        case Token::Image:
            if (const qsizetype after = linkOrImage(i, end, token == Token::Image, out); after > 0)
                return after;
            break;
        case Token::Tag: {
            // An automatic link is tried first because "<ftp:x>" would also pass as a tag. The
            // result must end within end, so a tag inside link text cannot reach past its "]".
            qsizetype after = autoLinkEnd(s, i);
            const CodeKind kind = after > 0 ? CodeKind::AutoLink : CodeKind::HtmlTag;
            if (after < 0)
                after = tagEnd(s, i);
            if (after > 0 && after <= end) {
                addSingle(out, kind, i, after);
                return after;
            }
            break;
        }
        case Token::Escape:
            // The backslash stays in the text with the character it escapes, so that character
            // cannot open a code and joining gives the escape back.
            appendText(out, s.mid(i, 2));
            return i + 2;
        case Token::None:
            if (const qsizetype after = variableOrBreak(i, end, out); after > 0)
                return after;
            break;
        }
        // Every token that found nothing complete ends here: one character becomes text and the
        // next step starts right after it.
        appendText(out, s.mid(i, 1));
        return i + 1;
    }

    qsizetype variableOrBreak(qsizetype i, qsizetype end, Pieces& out) {
        if (s.at(i) == u'{') {
            const qsizetype after = variableEnd(s, i);
            if (after > 0 && after <= end) {
                addSingle(out, CodeKind::Variable, i, after);
                return after;
            }
        } else if (s.at(i) == u' ' && (i == 0 || s.at(i - 1) != u' ')) {
            qsizetype j = i;
            while (j < end && s.at(j) == u' ')
                ++j;
            if (j - i >= 2 && j < end && s.at(j) == u'\n') {
                addSingle(out, CodeKind::HardBreak, i, j + 1);
                return j + 1;
            }
        }
        return -1;
    }

    // Tries "[...]" or "![...]" at i as an inline link, a reference link or a shortcut to a known
    // id. It returns the position after it, or -1 so that step keeps the "[" as text and the
    // bracketed text is parsed on its own.
    qsizetype linkOrImage(qsizetype i, qsizetype end, bool image, Pieces& out) {
        const qsizetype textStart = i + (image ? 2 : 1);
        const qsizetype textEnd = linkTextEnd(s, textStart);
        // The "]" must lie before end, so a link nested in link text stays inside it.
        if (textEnd < 0 || textEnd >= end)
            return -1;
        // Blanks, line feeds included, may stand between "]" and the target.
        const qsizetype j = skipBlanks(s, textEnd + 1);
        qsizetype after = -1;
        bool textIsId = false;
        if (j < end && s.at(j) == u'(') {
            after = inlineTargetEnd(s, j);
        } else if (j < end && s.at(j) == u'[') {
            const qsizetype close = s.indexOf(u']', j + 1);
            after = close < 0 ? -1 : close + 1;
            // An empty second bracket, "[Help][]", uses the text as id and becomes one Reference
            // code. With an id, as in "[Help][ref]", the text stays translatable and "][ref]" is
            // the close markup.
            textIsId = close == j + 1;
        } else if (linkIds.contains(s.mid(textStart, textEnd - textStart).toLower())) {
            after = textEnd + 1;
            textIsId = true;
        }
        if (after < 0 || after > end)
            return -1;
        if (textIsId) {
            addSingle(out, CodeKind::Reference, i, after);
            return after;
        }
        // The open markup is "[" or "![" and the close runs from "]" to the end of the target. So
        // ![Logo](a.png "x") gives open "![" and close ](a.png "x").
        const int id = addCode(image ? CodeKind::Image : CodeKind::Link, s.mid(i, textStart - i),
                               s.mid(textEnd, after - textEnd));
        Pieces inner;
        // Image text is kept as one run with no codes inside. Link text is parsed like the rest,
        // within its brackets, and cannot fail since no stop token is given.
        if (image)
            appendText(inner, s.mid(textStart, textEnd - textStart));
        else
            parse(textStart, textEnd, Token::None, inner);
        addPair(out, id, std::move(inner));
        return after;
    }

    const QString& s;
    InlineSyntax syntax;
    const QStringList& linkIds;
    std::vector<InlineCode> codes;
};

} // namespace

// Ids count from 1, so id n is at index n - 1; ids that are zero, negative or too large give null.
const InlineCode* CodedText::findCode(int id) const {
    return id >= 1 && id <= static_cast<int>(codes.size()) ? &codes[static_cast<size_t>(id - 1)] : nullptr;
}

CodedText splitInline(const QString& text, InlineSyntax syntax, const QStringList& linkIds) {
    return InlineParser(text, syntax, linkIds).run();
}

// Open and Single pieces write a code's open markup and Close pieces its close. A piece whose id
// the source lacks writes nothing, so the result keeps every code only when checkCodes finds
// nothing wrong.
QString joinInline(const Pieces& pieces, const CodedText& source) {
    QString out;
    for (const Piece& piece : pieces) {
        const InlineCode* code = source.findCode(piece.code);
        switch (piece.kind) {
        case PieceKind::Text:
            out += piece.text;
            break;
        case PieceKind::Open:
        case PieceKind::Single:
            if (code)
                out += code->open;
            break;
        case PieceKind::Close:
            if (code)
                out += code->close;
            break;
        }
    }
    return out;
}

// Walks the pieces once with a stack of open pairs and returns the first problem met. Only after
// the walk are unclosed pairs and then unused codes reported.
QString checkCodes(const Pieces& pieces, const CodedText& source) {
    std::vector<int> open;
    // Indexed by id, hence one slot more than there are codes; findCode has already bounded every
    // id used as an index.
    std::vector<bool> used(source.codes.size() + 1, false);
    for (const Piece& piece : pieces) {
        if (piece.kind == PieceKind::Text)
            continue;
        const InlineCode* code = source.findCode(piece.code);
        if (!code)
            return QStringLiteral("code %1 is not in the source").arg(piece.code);
        if (piece.kind == PieceKind::Close) {
            // The stack enforces nesting: open(1) open(2) close(1) fails at close(1), since 2 is
            // on top. A single code's id is never pushed, so closing it fails here too.
            if (open.empty() || open.back() != piece.code)
                return QStringLiteral("code %1 is closed where it is not open").arg(piece.code);
            open.pop_back();
            continue;
        }
        if (code->isPair() != (piece.kind == PieceKind::Open))
            return QStringLiteral("code %1 is used as the wrong kind").arg(piece.code);
        if (used[static_cast<size_t>(piece.code)])
            return QStringLiteral("code %1 is used twice").arg(piece.code);
        used[static_cast<size_t>(piece.code)] = true;
        if (piece.kind == PieceKind::Open)
            open.push_back(piece.code);
    }
    // The innermost unclosed pair is the one named.
    if (!open.empty())
        return QStringLiteral("code %1 is not closed").arg(open.back());
    // Unused codes are reported lowest id first.
    for (const InlineCode& code : source.codes)
        if (!used[static_cast<size_t>(code.id)])
            return QStringLiteral("code %1 is missing").arg(code.id);
    return {};
}

// Codes add nothing, so a target made only of codes, like open(1) close(1), has empty text.
QString piecesText(const Pieces& pieces) {
    QString text;
    for (const Piece& piece : pieces)
        if (piece.kind == PieceKind::Text)
            text += piece.text;
    return text;
}
