// Feeds arbitrary bytes to the Markdown processor. The first byte picks the switches (unsafe, forced
// extended profile, panic mode), the rest is the text as UTF-8. A second conversion by a fresh processor
// must give the same HTML: the memo tables of the span layer may change speed, never the result.
#include "markdown/daring_fireball.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

QString convert(const QString& text, uint8_t switches) {
    markdown::TMarkdownDaringFireball processor;
    processor.SetUnSafe(switches & 1);
    processor.config().setForceExtendedProfile(switches & 2);
    processor.config().setPanicMode(switches & 4);
    QString html = processor.process(text);
    // A second call on the same processor exercises the state kept across conversions.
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
    const QString first = convert(text, switches);
    if (convert(text, switches) != first)
        std::abort();
    return 0;
}
