#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Scramble {

/// A text of the same length in which every 16-bit unit is XORed with the low 16 bits of `key`. Applying it twice
/// with the same key gives the text back, so the one routine both scrambles and unscrambles. It keeps stored
/// settings from being read or edited at a glance; it is not encryption.
inline std::u16string Apply(std::u16string_view text, int32_t key) {
    const auto mask = static_cast<char16_t>(static_cast<uint32_t>(key) & 0xFFFFu);
    std::u16string result(text);
    for (char16_t& unit : result) unit = static_cast<char16_t>(unit ^ mask);
    return result;
}

}  // namespace Scramble
