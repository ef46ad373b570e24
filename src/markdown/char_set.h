// A small set of ASCII characters: the stop sets handed to the scanning helpers.
#pragma once

#include <QChar>
#include <cstdint>
#include <string_view>

namespace markdown {

class CharSet {
public:
    constexpr CharSet() = default;
    explicit CharSet(std::u16string_view chars) {
        for (char16_t c : chars)
            FBits[(c & 0x7F) >> 6] |= uint64_t(1) << (c & 63);
    }
    // Asked for nearly every character of a text, so two plain words rather than a checked bitset.
    bool has(QChar c) const {
        const char16_t u = c.unicode();
        return u < 128 && ((FBits[u >> 6] >> (u & 63)) & 1);
    }

private:
    uint64_t FBits[2] = {0, 0};
};

} // namespace markdown
