// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/cp1251.h"

#include "engine/codepage.h"

#include <array>
#include <cstdint>

namespace engine::cp1251 {

namespace {

// 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F and 0x00..0x7F are ASCII.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Both tables below are built from this one rule, so they can't disagree. Byte 0x88 reads
// kHigh[8], 0x20AC; byte 0xE0 gives 0x0410 + 0x20 = 0x0430.
constexpr char16_t Character(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return kHigh[byte - 0x80];
}

constexpr std::array<char16_t, 256> kChars = [] {
    std::array<char16_t, 256> chars{};
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) chars[static_cast<std::size_t>(b)] = Character(static_cast<unsigned char>(b));
    return chars;
}();

// A table, without a branch that mixed Russian and Latin text would
// mispredict; made as the program is compiled.
constexpr std::array<std::int16_t, 65536> MakeCodes() {
    std::array<std::int16_t, 65536> codes{};
    // Zero can't mark a missing character, as it is the code of U+0000.
    for (std::int16_t& code : codes) code = -1;
    // The 256 characters all differ, so no entry overwrites another and each byte comes back
    // unchanged from Decode followed by Encode.
    for (int b = 0; b < 256; ++b) codes[Character(static_cast<unsigned char>(b))] = static_cast<std::int16_t>(b);
    return codes;
}

} // namespace

// Covers every char16_t value, so FromUnicode needs no range check. Being constant-initialized, it
// is ready even for initializers of static objects in other source files.
constinit const std::array<std::int16_t, 65536> detail::kCodes = MakeCodes();

char16_t ToUnicode(unsigned char byte) { return kChars[byte]; }

// The range test must come before the cast, which would cut 0x10041 down to 0x0041 and report it
// as present.
bool Has(char32_t ch) { return ch <= 0xFFFF && FromUnicode(static_cast<char16_t>(ch)) >= 0; }

std::u16string Decode(std::string_view bytes) {
    std::u16string out;
    out.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = ToUnicode(static_cast<unsigned char>(bytes[i]));
    return out;
}

// Works per UTF-16 unit and keeps the length, so a character written as a surrogate pair becomes
// two fallbacks.
std::string Encode(std::u16string_view text, char fallback) {
    std::string out;
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int b = FromUnicode(text[i]);
        out[i] = b < 0 ? fallback : static_cast<char>(b);
    }
    return out;
}

} // namespace engine::cp1251

namespace engine {

// The code tables' Windows-1251: the same 256 characters.
extern constexpr CodePage kWindows1251(cp1251::kChars);

} // namespace engine
