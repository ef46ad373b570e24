// A small set of ASCII characters: the stop sets handed to the scanning helpers.
#pragma once

#include <QChar>
#include <bitset>
#include <string_view>

namespace markdown {

class CharSet {
public:
    constexpr CharSet() = default;
    explicit CharSet(std::u16string_view chars) {
        for (char16_t c : chars)
            FBits.set(c & 0x7F);
    }
    bool has(QChar c) const { return c.unicode() < 128 && FBits.test(c.unicode()); }

private:
    std::bitset<128> FBits;
};

} // namespace markdown
