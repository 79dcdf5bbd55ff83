// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Single-byte code tables: the Unicode character of each of the 256 byte
// values, and the way back. Each table is plain data in a file of its own;
// every conversion takes the table it works in as a value.

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The 256 characters of a table whose lower half, 0x00 to 0x7F, is ASCII,
// from its upper half, 0x80 to 0xFF.
constexpr std::array<char16_t, 256> AsciiAndUpperHalf(const std::array<char16_t, 128>& upper) {
    std::array<char16_t, 256> all{};
    for (std::size_t byte = 0; byte < 128; ++byte) all[byte] = static_cast<char16_t>(byte);
    for (std::size_t byte = 0; byte < 128; ++byte) all[128 + byte] = upper[byte];
    return all;
}

class CodePage {
public:
    // The character of every byte value, in byte order. Every character may
    // stand for one byte value only.
    constexpr explicit CodePage(const std::array<char16_t, 256>& characters) : characters_(characters) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const char16_t ch = characters_[byte];
            std::uint8_t& block = blockOf_[ch >> 8];
            if (block == 0) {
                block = static_cast<std::uint8_t>(used_++);
                if (used_ > kBlocks) throw "too many blocks of 256 characters for one code page";
            }
            std::int16_t& entry = blocks_[block][ch & 0xFF];
            if (entry >= 0) throw "two bytes of one code page stand for the same character";
            entry = static_cast<std::int16_t>(byte);
        }
    }

    char16_t Character(unsigned char byte) const { return characters_[byte]; }

    // The byte of a character, or -1 when the table has none.
    int Byte(char32_t ch) const {
        if (ch > 0xFFFF) return -1;
        return blocks_[blockOf_[ch >> 8]][ch & 0xFF];
    }

private:
    // The characters fall into a few blocks of 256 (U+00xx, U+04xx, U+25xx
    // ...): each block that has any has a row of bytes, the others share
    // row 0, which has none.
    static constexpr std::size_t kBlocks = 8;

    static constexpr std::array<std::array<std::int16_t, 256>, kBlocks> NoBytes() {
        std::array<std::array<std::int16_t, 256>, kBlocks> rows{};
        for (auto& row : rows) row.fill(-1);
        return rows;
    }

    std::array<char16_t, 256> characters_;
    std::array<std::uint8_t, 256> blockOf_{};
    std::array<std::array<std::int16_t, 256>, kBlocks> blocks_ = NoBytes();
    std::size_t used_ = 1;
};

// Windows-1251, the program's own code page. Its one undefined byte, 0x98,
// stands for the C1 control of the same value, so every byte survives a
// round trip.
extern const CodePage kWindows1251;
// КОИ-8Р (KOI8-R), the code table of Russian Unix mail and texts.
extern const CodePage kKoi8R;
// CP866, the Russian code page of DOS.
extern const CodePage kCp866;
// ISO 8859-5, the Cyrillic part of the ISO 8859 series.
extern const CodePage kIso8859_5;

} // namespace engine
