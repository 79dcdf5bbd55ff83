// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows-1251 code page: every text of the program is single-byte text
// in it, and a character's code is its byte value.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::cp1251 {

// The Unicode character of a byte. Bytes the code page leaves undefined (0x98)
// map to the C1 control of the same value, so every byte survives a round trip.
char16_t ToUnicode(unsigned char byte);

namespace detail {
// The byte of every UTF-16 unit, -1 for none.
extern const std::array<std::int16_t, 65536> kCodes;
} // namespace detail

// The byte of a Unicode character, or -1 when the code page has none. One
// look-up, inline, as texts of megabytes are coded character by character.
inline int FromUnicode(char16_t ch) { return detail::kCodes[ch]; }

// Whether the code page has the character (a code point, not a UTF-16 unit).
bool Has(char32_t ch);

std::u16string Decode(std::string_view bytes);

// Characters outside the code page become `fallback`.
std::string Encode(std::u16string_view text, char fallback = '?');

} // namespace engine::cp1251
