// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts are UTF-16: a character beyond U+FFFF is a surrogate pair.

#include <cstddef>
#include <string_view>

namespace engine::utf16 {

constexpr bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The character starting at text[at], and in `units` the UTF-16 units it
// takes: a surrogate pair is one character, a lone surrogate stands for
// itself.
inline char32_t CharacterAt(std::u16string_view text, std::size_t at, std::size_t& units) {
    const char16_t u = text[at];
    if (IsHighSurrogate(u) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
        units = 2;
        return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (static_cast<char32_t>(text[at + 1]) - 0xDC00);
    }
    units = 1;
    return u;
}

// Throws CharacterNotInTableError for the character at text[at], with its
// place in the text.
[[noreturn]] void ThrowNotInTable(std::u16string_view text, std::size_t at);

} // namespace engine::utf16
