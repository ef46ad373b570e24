// Feeds arbitrary bytes to the Markdown processor. The first byte picks the switches (unsafe, forced
// extended profile, panic mode, a second call on the same processor, the whole extended profile with its
// pipe tables, source line marks), the rest is the text as UTF-8.
// Then the differential checks: the span layer with all its memo tables and partner tables switched off
// must give the same HTML, unless the conversion reached the span nesting limit; and the HTML with source
// line marks, the marks taken out, must be the HTML without them.
#include "markdown/daring_fireball.h"
#include "markdown/span_text.h"

#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Texts up to this size also run through the plain span search, which may take quadratic time.
constexpr size_t kDifferentialLimit = 4096;

QString convert(const QString& text, uint8_t switches) {
    markdown::TMarkdownDaringFireball processor;
    processor.SetUnSafe(switches & 1);
    processor.config().setForceExtendedProfile(switches & 2);
    processor.config().setPanicMode(switches & 4);
    if (switches & 16)
        processor.setExtendedProfile(true);
    processor.setMarkSourceLines(switches & 32);
    QString html = processor.process(text);
    if (switches & 8)
        html += processor.process(text);
    return html;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t switches = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    markdown::SpanCheckSwitches& check = markdown::spanCheckSwitches();
    check = {};
    const QString fast = convert(text, switches);
    if ((switches & 32) && !text.contains(QStringLiteral("data-source-line"))) {
        static const QRegularExpression mark(QStringLiteral(" data-source-line=\"[0-9]+\""));
        const QString unmarked = convert(text, switches & ~32);
        if (QString(fast).remove(mark) != unmarked) {
            std::fprintf(stderr, "marks changed the output\nwith:    %s\nwithout: %s\n", qPrintable(fast),
                         qPrintable(unmarked));
            std::abort();
        }
    }
    // Past the nesting limit the plain search may take exponential time and the outputs may differ.
    if (size > kDifferentialLimit || check.nestingLimitReached)
        return 0;
    check.reference = true;
    const QString plain = convert(text, switches);
    const bool comparable = !check.nestingLimitReached;
    check = {};
    if (comparable && plain != fast) {
        std::fprintf(stderr, "memo tables changed the output\nwith:    %s\nwithout: %s\n", qPrintable(fast),
                     qPrintable(plain));
        std::abort();
    }
    return 0;
}
