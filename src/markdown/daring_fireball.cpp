#include "markdown/daring_fireball.h"

#include "markdown/block.h"
#include "markdown/emitter.h"
#include "markdown/reader.h"
#include "markdown/text_chars.h"

namespace markdown {

namespace {

// A definition's title in double quotes, apostrophes or parentheses, read from the line's position.
QString readTitle(TLine& line) {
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
bool readDefinition(TLine& line, Definition& def) {
    static const CharSet idEnd(u"]");
    static const CharSet angleEnd(u">");
    static const CharSet linkEnd(u"\n ");
    if (line.isEmpty() || line.leading() >= 4 || line.charAt(line.leading()) != u'[')
        return false;
    line.setPosition(line.leading() + 1);
    def.id = line.readUntil(idEnd);
    if (def.id.isEmpty())
        return false;
    const qsizetype close = line.position();
    if (!(close + 2 < line.value().size() && line.charAt(close + 1) == u':'))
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

QString TMarkdownDaringFireball::process(const QString& source) {
    FuseExtensions = FConfig->forceExtendedProfile();
    if (FextendedProfile)
        Femitter->setUseExtensions(true);
    TReader reader(source);
    const std::unique_ptr<TBlock> root = readDocumentLines(reader);
    root->trimEmptyLines();
    buildBlocks(root.get(), false, 0);
    QString out;
    out.reserve(source.size() + source.size() / 2);
    for (TBlock* block = root->blocks(); block; block = block->next())
        Femitter->emit(out, block);
    return out;
}

std::unique_ptr<TBlock> TMarkdownDaringFireball::readDocumentLines(TReader& reader) {
    auto root = std::make_unique<TBlock>();
    const bool panic = FConfig->panicMode();
    // A definition without a title may still take one from the next line. Owned by the emitter.
    TLinkRef* pending = nullptr;
    QString buffer;
    QChar c = reader.read();
    while (!c.isNull()) {
        buffer.truncate(0); // keeps the capacity for the next line
        qsizetype column = 0;
        bool lineEnds = false;
        while (!lineEnds) {
            switch (c.unicode()) {
            case 0:
                lineEnds = true;
                break;
            case u'\t':
                do {
                    buffer.append(u' ');
                } while (++column % 4 != 0);
                c = reader.read();
                break;
            case u'\n':
            case u'\r': {
                const QChar partner = c == u'\n' ? u'\r' : u'\n';
                c = reader.read();
                if (c == partner)
                    c = reader.read();
                lineEnds = true;
                break;
            }
            default:
                if (c == u'<' && panic) {
                    buffer.append(u"&lt;");
                    column += 4;
                } else {
                    buffer.append(c);
                    column += 1 + reader.appendRun(buffer, panic);
                }
                c = reader.read();
            }
        }

        auto line = std::make_unique<TLine>(QString(buffer.constData(), buffer.size()));
        line->Init();
        Definition def;
        if (readDefinition(*line, def)) {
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
        if (!line->isEmpty()) {
            if (pending) {
                line->setPosition(line->leading());
                const QString title = readTitle(*line);
                if (!title.isEmpty()) {
                    pending->setTitle(title);
                    pending = nullptr;
                    continue;
                }
            }
            pending = nullptr;
        }
        line->setPosition(0);
        root->addLine(std::move(line));
    }
    return root;
}

} // namespace markdown
