#include "markdown/daring_fireball.h"

#include "markdown/arena.h"
#include "markdown/block.h"
#include "markdown/emitter.h"
#include "markdown/text_chars.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markdown {

namespace {

// A definition's title in double quotes, apostrophes or parentheses, read from the cursor's position.
QString readTitle(TLineCursor& line) {
    const QChar open = line.charAt(line.position());
    if (open != u'"' && open != u'\'' && open != u'(')
        return {};
    const char16_t close = open == u'(' ? u')' : open.unicode();
    line.setPosition(line.position() + 1);
    return line.readUntil(CharSet(std::u16string_view(&close, 1)));
}

struct Definition {
    QString id;
    QString link;
    QString title;
};

// "[id]: destination" with an optional title; false for any line that is not exactly that.
bool readDefinition(const TLine& text, Definition& def) {
    static const CharSet idEnd(u"]");
    static const CharSet angleEnd(u">");
    static const CharSet linkEnd(u"\n ");
    if (text.isEmpty() || text.leading() >= 4 || text.charAt(text.leading()) != u'[')
        return false;
    TLineCursor line(text.value());
    line.setPosition(text.leading() + 1);
    def.id = line.readUntil(idEnd);
    if (def.id.isEmpty())
        return false;
    const qsizetype close = line.position();
    if (!(close + 2 < line.size() && line.charAt(close + 1) == u':'))
        return false;
    line.setPosition(close + 2);
    line.skipSpaces();
    if (line.charAt(line.position()) == u'<') {
        line.setPosition(line.position() + 1);
        def.link = line.readUntil(angleEnd);
        line.setPosition(line.position() + 1);
    } else {
        def.link = line.readUntil(linkEnd);
    }
    if (def.link.isEmpty())
        return false;
    if (line.skipSpaces()) {
        def.title = readTitle(line);
        if (def.title.isEmpty())
            return false;
    }
    return true;
}

} // namespace

TMarkdownDaringFireball::TMarkdownDaringFireball()
    : FConfig(std::make_unique<TConfiguration>(true)), Femitter(std::make_unique<TEmitter>(*FConfig)) {}

TMarkdownDaringFireball::~TMarkdownDaringFireball() = default;

bool TMarkdownDaringFireball::GetUnSafe() const {
    return !FConfig->safeMode();
}

void TMarkdownDaringFireball::SetUnSafe(bool value) {
    FConfig->setSafeMode(!value);
}

void TMarkdownDaringFireball::setExtendedProfile(bool on) {
    FextendedProfile = on;
    FConfig->setForceExtendedProfile(on);
}

void TMarkdownDaringFireball::setMarkSourceLines(bool on) {
    FMarkSourceLines = on;
}

int TMarkdownDaringFireball::sourceLineOf(const TLine* line) const {
    const auto found = FLineNumbers.find(line);
    return found == FLineNumbers.end() ? 0 : found->second;
}

QString TMarkdownDaringFireball::process(const QString& source) {
    FuseExtensions = FConfig->forceExtendedProfile();
    if (FextendedProfile)
        Femitter->setUseExtensions(true);
    TArena arena;
    TBlock* root = readDocumentLines(arena, source);
    root->trimEmptyLines();
    QString out;
    out.reserve(source.size() + source.size() / 2);
    Femitter->setSourceLines(FMarkSourceLines ? &FLineNumbers : nullptr);
    buildBlocks(arena, root, false, 0, &out);
    Femitter->setSourceLines(nullptr);
    FListTexts = {};
    FLineNumbers = {};
    FBlockLine = 0;
    return out;
}

namespace {

// The line as the block builder reads it: every tab up to the next multiple of four columns, and in panic
// mode every "<" as "&lt;", which counts four columns.
QString expandLine(QStringView raw, bool panic) {
    QString line;
    line.reserve(raw.size() + 8);
    qsizetype column = 0;
    for (const QChar c : raw) {
        if (c == u'\t') {
            do {
                line.append(u' ');
            } while (++column % 4 != 0);
        } else if (c == u'<' && panic) {
            line.append(u"&lt;");
            column += 4;
        } else {
            line.append(c);
            ++column;
        }
    }
    return line;
}

// The first place from `from` on, before limit, where a block of eight units may hold a line break, a
// tab or another control character, or (in panic mode) a "<"; limit when there is none. Nearly every
// unit of a text is none of these, and the line reader looks at each one otherwise.
qsizetype skipOrdinaryUnits(const char16_t* text, qsizetype from, qsizetype limit, bool panic) {
#if defined(__SSE2__)
    const __m128i carriageReturn = _mm_set1_epi16(u'\r');
    const __m128i angle = _mm_set1_epi16(u'<');
    const __m128i panicLanes = _mm_set1_epi16(panic ? -1 : 0);
    const __m128i zero = _mm_setzero_si128();
    for (; from + 8 <= limit; from += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
        const __m128i control = _mm_cmpeq_epi16(_mm_subs_epu16(units, carriageReturn), zero);
        const __m128i special =
            _mm_or_si128(control, _mm_and_si128(_mm_cmpeq_epi16(units, angle), panicLanes));
        if (_mm_movemask_epi8(special) != 0)
            return from;
    }
#else
    (void)text;
    (void)panic;
#endif
    return from;
}

} // namespace

TBlock* TMarkdownDaringFireball::readDocumentLines(TArena& arena, QStringView text) {
    TBlock* root = arena.newBlock();
    const bool panic = FConfig->panicMode();
    // A U+0000 ends the input. The line reader meets it among the control characters it stops at, so
    // the text is not searched for it first (a whole extra pass over a long text).
    qsizetype length = text.size();
    // A definition without a title may still take one from the next line. Owned by the emitter.
    TLinkRef* pending = nullptr;
    const auto keep = [this, root](TLine* line, int number) {
        root->addLine(line);
        if (FMarkSourceLines)
            FLineNumbers.emplace(line, number);
    };
    qsizetype pos = 0;
    int lineNumber = 1;
    while (pos < length) {
        const int number = lineNumber;
        // Lines without a tab (or "<" in panic mode) are slices of the source: most lines copy nothing.
        // A line longer than a line record holds goes on as the next line (see kMaxLineLength).
        const qsizetype limit = std::min(length, pos + kMaxInputLineLength);
        qsizetype end = skipOrdinaryUnits(text.utf16(), pos, limit, panic);
        bool plain = true;
        for (; end < limit; ++end) {
            const char16_t c = text[end].unicode();
            if (c <= u'\r') { // one comparison for nearly every character
                if (c == u'\n' || c == u'\r')
                    break;
                if (c == 0) {
                    length = end;
                    break;
                }
                plain = plain && c != u'\t';
            } else if (c == u'<' && panic) {
                plain = false;
            }
        }
        if (end == pos && end == length)
            break; // a U+0000 began the line: nothing follows the last break
        const QStringView raw = text.mid(pos, end - pos);
        pos = end;
        if (pos < length && (text[pos] == u'\n' || text[pos] == u'\r')) {
            // "\r\n" and "\n\r" are one line break each.
            const QChar partner = text[pos] == u'\n' ? u'\r' : u'\n';
            if (++pos < length && text[pos] == partner)
                ++pos;
            ++lineNumber;
        }

        TLine* line = arena.newLine(plain ? raw : arena.keep(expandLine(raw, panic)));
        line->Init();
        if (line->isEmpty()) {
            // A run of empty lines is one line that counts them; see TLine.
            TLine* tail = root->lineTail();
            if (tail && tail->isEmpty()) {
                tail->addRepeat();
                arena.dropLastLine();
            } else {
                keep(line, number);
            }
            continue;
        }
        Definition def;
        if (readDefinition(*line, def)) {
            arena.dropLastLine();
            const QString key = asciiLower(def.id);
            if (key == u"$profile$") {
                FuseExtensions = asciiLower(def.link) == u"extended";
                Femitter->setUseExtensions(FuseExtensions);
                pending = nullptr;
                continue;
            }
            // The pending definition dies when a later one of the same id replaces it.
            if (pending && Femitter->findLinkRef(key) == pending)
                pending = nullptr;
            const bool hasTitle = !def.title.isEmpty();
            auto ref = std::make_unique<TLinkRef>(def.link, def.title, hasTitle && def.link == u"*");
            if (!hasTitle)
                pending = ref.get();
            Femitter->addLinkRef(key, std::move(ref));
            continue;
        }
        if (pending) {
            TLineCursor cursor(line->value());
            cursor.setPosition(line->leading());
            const QString title = readTitle(cursor);
            if (!title.isEmpty()) {
                pending->setTitle(title);
                pending = nullptr;
                arena.dropLastLine();
                continue;
            }
        }
        pending = nullptr;
        keep(line, number);
    }
    return root;
}

} // namespace markdown
