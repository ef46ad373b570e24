#include "export/site/search_text.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Calls each with every code point of text (a lone surrogate as itself) and where it starts.
template <class Each> void forEachCodePoint(const QString& text, Each each) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            each(QChar::surrogateToUcs4(c, text[i + 1].unicode()), i);
            ++i;
        } else {
            each(char32_t(c), i);
        }
    }
}

bool isFoldedAccent(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Letters a decomposition leaves alone, spelt as readers type them without the key for them.
const char16_t* baseSpelling(char16_t c) {
    switch (c) {
    case u'ß':
        return u"ss";
    case u'ø':
        return u"o";
    case u'ł':
        return u"l";
    case u'đ':
        return u"d";
    case u'æ':
        return u"ae";
    case u'œ':
        return u"oe";
    case u'ı':
        return u"i";
    default:
        return nullptr;
    }
}

bool isCjk(char32_t c) {
    if (c < 0x2E80) // below the first Chinese or Japanese block; spares the table look-up
        return false;
    if (c == 0x30FC) // the long-vowel mark, a common character written inside katakana words
        return true;
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

// Letters and digits of ASCII.
constexpr auto asciiWordCharacters = [] {
    std::array<bool, 0x80> table{};
    for (char16_t unit = 0; unit < 0x80; ++unit)
        table[unit] = (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') ||
                      (unit >= u'A' && unit <= u'Z');
    return table;
}();

bool isAsciiWordCharacter(char16_t unit) {
    return asciiWordCharacters[unit];
}

#if defined(__SSE2__)
// Bit k set when in[k] of the eight units at in is an ASCII letter or digit; -1 when one of them is
// not ASCII.
int asciiWordBits(const char16_t* in) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))),
                                          _mm_setzero_si128())) != 0xFFFF)
        return -1;
    // Setting the bit of lower case makes a letter of either case lower case, and takes nothing
    // else into a..z.
    const __m128i lower = _mm_or_si128(units, _mm_set1_epi16(u'a' - u'A'));
    const __m128i letters = _mm_and_si128(_mm_cmpgt_epi16(lower, _mm_set1_epi16(u'a' - 1)),
                                          _mm_cmplt_epi16(lower, _mm_set1_epi16(u'z' + 1)));
    const __m128i digits = _mm_and_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16(u'0' - 1)),
                                         _mm_cmplt_epi16(units, _mm_set1_epi16(u'9' + 1)));
    return _mm_movemask_epi8(_mm_packs_epi16(_mm_or_si128(letters, digits), _mm_setzero_si128()));
}
#endif

// Beyond ASCII, which searchTerms tells apart itself.
bool isWordCharacter(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

void appendCodePoint(QString& out, char32_t c) {
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

char16_t lowerAscii(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

// The number of units at the start of in[0, size) that are ASCII, written to out in lower case.
// Latin text is mostly such runs: they go eight units at a time, a fifth of the instructions of one
// at a time.
qsizetype lowerAsciiRun(const char16_t* in, qsizetype size, char16_t* out) {
    qsizetype done = 0;
#if defined(__SSE2__)
    const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i beforeA = _mm_set1_epi16(u'A' - 1);
    const __m128i afterZ = _mm_set1_epi16(u'Z' + 1);
    const __m128i toLower = _mm_set1_epi16(u'a' - u'A');
    const __m128i zero = _mm_setzero_si128();
    for (; done + 8 <= size; done += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, nonAscii), zero)) != 0xFFFF)
            break;
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(units, beforeA), _mm_cmplt_epi16(units, afterZ));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done),
                         _mm_add_epi16(units, _mm_and_si128(upper, toLower)));
    }
#endif
    for (; done < size && in[done] < 0x80; ++done)
        out[done] = lowerAscii(in[done]);
    return done;
}

// The folded form of one character by the whole rule: decomposed, accents dropped, recomposed,
// lower case, spelt as its base.
QString foldCodePoint(char32_t c) {
    QString single;
    appendCodePoint(single, c);
    const QString decomposed = single.normalized(QString::NormalizationForm_KD);
    QString stripped;
    forEachCodePoint(decomposed, [&](char32_t part, qsizetype) {
        if (!isFoldedAccent(part))
            appendCodePoint(stripped, part);
    });
    const QString lower = stripped.normalized(QString::NormalizationForm_C).toLower();
    QString folded;
    for (const QChar part : lower) {
        if (const char16_t* spelling = baseSpelling(part.unicode()))
            folded += QStringView(spelling);
        else
            folded += part;
    }
    return folded;
}

} // namespace

QString foldForSearch(const QString& text) {
    // Character by character, each fold worked out once per thread: normalizing whole texts was
    // most of the cost of a website's index. Texts are stored composed, so folding each character
    // alone gives what folding the whole text gives. Most characters fold to one code unit: those
    // are looked up in a table, the others (and the ones beyond the first plane) in a hash.
    constexpr char16_t unknown = 0;
    constexpr char16_t inHash = 1;
    thread_local std::vector<char16_t> singles(0x10000, unknown);
    thread_local QHash<char32_t, QString> folds;
    // Written straight into a buffer of the text's length and an eighth, which only many folds to
    // several units ("ß" -> "ss") outgrow: a text of a few of them is not copied into a larger one.
    QString folded(text.size() + text.size() / 8 + 8, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    qsizetype length = 0;
    const auto putSeveral = [&](QStringView units) {
        if (length + units.size() > folded.size()) {
            folded.resize(std::max(folded.size() * 2, length + units.size()));
            out = reinterpret_cast<char16_t*>(folded.data());
        }
        std::copy(units.utf16(), units.utf16() + units.size(), out + length);
        length += units.size();
    };
    const auto put = [&](char16_t unit) {
        if (length < folded.size())
            out[length++] = unit;
        else
            putSeveral(QStringView(&unit, 1));
    };
    const char16_t* const in = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        // Runs of ASCII, most of a Latin text, only go to lower case.
        if (in[i] < 0x80) {
            const qsizetype ascii =
                lowerAsciiRun(in + i, std::min(size - i, folded.size() - length), out + length);
            i += ascii;
            length += ascii;
            if (i == size)
                break;
        }
        char32_t c = in[i];
        if (QChar::isHighSurrogate(in[i]) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            c = QChar::surrogateToUcs4(in[i], in[i + 1]);
            ++i;
        }
        if (c < 0x80) {
            put(lowerAscii(char16_t(c)));
            continue;
        }
        if (c < 0x10000) {
            char16_t& single = singles[c];
            if (single == unknown) {
                const QString fold = foldCodePoint(c);
                single = fold.size() == 1 && fold[0].unicode() > inHash ? fold[0].unicode() : inHash;
                if (single == inHash)
                    folds.insert(c, fold);
            }
            if (single != inHash) {
                put(single);
                continue;
            }
        }
        auto found = folds.constFind(c);
        if (found == folds.cend())
            found = folds.insert(c, foldCodePoint(c));
        putSeveral(*found);
    }
    folded.truncate(length);
    return folded;
}

std::vector<QStringView> searchTerms(const QString& foldedText) {
    std::vector<QStringView> terms;
    searchTerms(foldedText, terms);
    return terms;
}

void searchTerms(const QString& foldedText, std::vector<QStringView>& terms) {
    terms.clear();
    terms.reserve(static_cast<size_t>(foldedText.size() / 4));
    const QStringView text(foldedText);
    qsizetype wordStart = -1;
    std::vector<qsizetype> run; // where each Chinese or Japanese character of the run starts
    const auto endWord = [&](qsizetype end) {
        if (wordStart >= 0)
            terms.push_back(text.mid(wordStart, std::min(end - wordStart, maxTermLength)));
        wordStart = -1;
    };
    const auto endRun = [&](qsizetype end) {
        for (size_t i = 0; i < run.size(); ++i)
            terms.push_back(text.mid(run[i], (i + 2 < run.size() ? run[i + 2] : end) - run[i]));
        run.clear();
    };
    const char16_t* const units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size;) {
#if defined(__SSE2__)
        // Most folded text is ASCII: eight units at a time, words start and end only where a
        // letter or digit follows something else or the other way round.
        if (const int word = at + 8 <= size ? asciiWordBits(units + at) : -1; word >= 0) {
            if (!run.empty())
                endRun(at);
            for (unsigned changes = unsigned(word ^ (word << 1 | (wordStart >= 0 ? 1 : 0))) & 0xFF;
                 changes != 0; changes &= changes - 1) {
                const int k = std::countr_zero(changes);
                if (word >> k & 1)
                    wordStart = at + k;
                else
                    endWord(at + k);
            }
            at += 8;
            continue;
        }
#endif
        const char16_t unit = units[at];
        // Near the end, and among other characters: words of ASCII letters and digits between
        // anything else.
        if (unit < 0x80) {
            if (isAsciiWordCharacter(unit)) {
                if (!run.empty())
                    endRun(at);
                if (wordStart < 0)
                    wordStart = at;
                do
                    ++at;
                while (at < size && units[at] < 0x80 && isAsciiWordCharacter(units[at]));
            } else {
                endWord(at);
                if (!run.empty())
                    endRun(at);
                ++at;
            }
            continue;
        }
        char32_t c = unit;
        qsizetype next = at + 1;
        if (QChar::isHighSurrogate(unit) && next < size && QChar::isLowSurrogate(units[next]))
            c = QChar::surrogateToUcs4(unit, units[next++]);
        if (isCjk(c)) {
            endWord(at);
            run.push_back(at);
        } else if (isWordCharacter(c)) {
            endRun(at);
            if (wordStart < 0)
                wordStart = at;
        } else {
            endWord(at);
            endRun(at);
        }
        at = next;
    }
    endWord(size);
    endRun(size);
}

namespace {

// A tag name of up to eight ASCII letters or digits in lower case, packed into a number (0 for any
// other name), so that the names looked for are told apart by a switch.
constexpr uint64_t packedName(std::u16string_view name) {
    if (name.empty() || name.size() > 8)
        return 0;
    uint64_t packed = 0;
    for (const char16_t unit : name) {
        if (unit >= 0x80)
            return 0;
        packed = packed << 8 | (unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
    }
    return packed;
}

// Inline elements leave no space where they start or end ("in<em>line</em>" is one word).
bool isInlineTag(uint64_t name) {
    switch (name) {
    case packedName(u"a"):
    case packedName(u"abbr"):
    case packedName(u"b"):
    case packedName(u"code"):
    case packedName(u"del"):
    case packedName(u"em"):
    case packedName(u"i"):
    case packedName(u"ins"):
    case packedName(u"kbd"):
    case packedName(u"mark"):
    case packedName(u"q"):
    case packedName(u"s"):
    case packedName(u"samp"):
    case packedName(u"small"):
    case packedName(u"span"):
    case packedName(u"strong"):
    case packedName(u"sub"):
    case packedName(u"sup"):
    case packedName(u"u"):
    case packedName(u"var"):
    case packedName(u"img"):
        return true;
    default:
        return false;
    }
}

// Visible ASCII that stands for itself in HTML: most of a page's text.
constexpr auto plainTextUnits = [] {
    std::array<bool, 0x80> table{};
    for (char16_t c = u'!'; c < 0x7F; ++c)
        table[c] = c != u'<' && c != u'&';
    return table;
}();

bool isPlainText(char16_t c) {
    return c < 0x80 && plainTextUnits[c];
}

// QChar::isSpace, which asks a table beyond ASCII: no white space is beyond U+3000, where Chinese and
// Japanese text is, and only two are below U+1680.
bool isSpace(char16_t c) {
    if (c < 0x80)
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    return c == 0x85 || c == 0xA0 || (c >= 0x1680 && c <= 0x3000 && QChar::isSpace(c));
}

// The length of the run at the start of in[0, size) (which starts with plain text) that is plain
// text and single spaces between it, copied to out: such a run is its own plain text. Eight units
// at a time, so the words of a paragraph between two tags go as one run.
qsizetype copyTextRun(const char16_t* in, qsizetype size, char16_t* out) {
    qsizetype done = 0;
#if defined(__SSE2__)
    const auto plainUnits = [](__m128i units) {
        const __m128i visible = _mm_and_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16(u' ')),
                                              _mm_cmplt_epi16(units, _mm_set1_epi16(0x7F)));
        const __m128i markup = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u'<')),
                                            _mm_cmpeq_epi16(units, _mm_set1_epi16(u'&')));
        return _mm_andnot_si128(markup, visible);
    };
    // Each unit of a block plain, or a space before a plain one; one unit more is read for that.
    for (; done + 9 <= size; done += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done + 1));
        const __m128i spaceBeforePlain =
            _mm_and_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u' ')), plainUnits(next));
        const unsigned run = unsigned(_mm_movemask_epi8(_mm_or_si128(plainUnits(units), spaceBeforePlain)));
        // The whole block is written (out has room for all of in); only the run's units count.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), units);
        if (run != 0xFFFF)
            return done + std::countr_one(run) / 2;
    }
#endif
    for (; done < size &&
           (isPlainText(in[done]) || (in[done] == u' ' && done + 1 < size && isPlainText(in[done + 1])));
         ++done)
        out[done] = in[done];
    return done;
}

// The character an entity at text[start] ("&...;") stands for (0 when it is not one we know),
// and its length.
char32_t decodeEntity(QStringView text, qsizetype start, qsizetype& length) {
    // Entities are short: look no further, or a text of many "&" is searched to its end each time.
    constexpr qsizetype longestEntity = 12;
    const qsizetype end = text.mid(start, longestEntity).indexOf(QLatin1Char(';')) + start;
    if (end < start)
        return 0;
    const QStringView name = text.mid(start + 1, end - start - 1);
    length = end - start + 1;
    if (name == u"amp")
        return u'&';
    if (name == u"lt")
        return u'<';
    if (name == u"gt")
        return u'>';
    if (name == u"quot")
        return u'"';
    if (name == u"apos")
        return u'\'';
    if (name == u"nbsp")
        return u' ';
    if (!name.startsWith(u'#'))
        return 0;
    bool ok = false;
    const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                              : name.mid(1).toUInt(&ok, 10);
    if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return code;
}

} // namespace

QString htmlToPlainText(const QString& html) {
    // Written straight into a buffer as long as the markup, which the text never outgrows: every
    // entity is longer than what it stands for, and a space stands for at least one character.
    QString text(html.size(), Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = start;
    bool pendingSpace = false;
    // Runs of white space become one space, and none at the start.
    const auto put = [&](char16_t c) {
        if (isSpace(c)) {
            pendingSpace = out != start;
            return;
        }
        if (pendingSpace)
            *out++ = u' ';
        pendingSpace = false;
        *out++ = c;
    };
    const QStringView source(html);
    const qsizetype size = source.size();
    const char16_t* const units = source.utf16();
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = units[i];
        if (isPlainText(c)) {
            if (pendingSpace)
                *out++ = u' ';
            pendingSpace = false;
            const qsizetype copied = copyTextRun(units + i, size - i, out);
            i += copied;
            out += copied;
        } else if (c == u' ' || c == u'\n') {
            pendingSpace = out != start;
            ++i;
        } else if (c == u'<') {
            // The name first, then the end of the tag: most tags end right after their name
            // ("<p>", "</em>"), and the others are searched from there by Qt's vector search.
            qsizetype nameStart = i + 1;
            if (nameStart < size && units[nameStart] == u'/')
                ++nameStart;
            qsizetype nameEnd = nameStart;
            while (nameEnd < size && QChar::isLetterOrNumber(units[nameEnd]))
                ++nameEnd;
            const qsizetype close =
                nameEnd < size && units[nameEnd] == u'>' ? nameEnd : source.indexOf(u'>', nameEnd);
            if (close < 0) {
                for (; i < size; ++i)
                    put(units[i]);
                break;
            }
            const uint64_t name =
                packedName(std::u16string_view(units + nameStart, static_cast<size_t>(nameEnd - nameStart)));
            if (units[i + 1] != u'/' && (name == packedName(u"script") || name == packedName(u"style"))) {
                const qsizetype end = html.indexOf(name == packedName(u"script") ? u"</script" : u"</style",
                                                   close, Qt::CaseInsensitive);
                i = end < 0 ? size : end;
                continue;
            }
            if (!isInlineTag(name))
                pendingSpace = out != start;
            i = close + 1;
        } else if (c == u'&') {
            qsizetype length = 0;
            const char32_t decoded = decodeEntity(source, i, length);
            if (decoded == 0) {
                put(c);
                ++i;
            } else if (QChar::requiresSurrogates(decoded)) {
                put(QChar::highSurrogate(decoded));
                put(QChar::lowSurrogate(decoded));
                i += length;
            } else {
                put(char16_t(decoded));
                i += length;
            }
        } else {
            put(c);
            ++i;
        }
    }
    text.truncate(out - start);
    return text;
}
