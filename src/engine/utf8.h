// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8, the byte form of Unicode: a character is one to four bytes. Only
// the shortest form of a code point up to U+10FFFF that is no surrogate is
// valid.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool IsSurrogate(char32_t ch) { return ch >= 0xD800 && ch <= 0xDFFF; }

// The number of bytes of a code point's UTF-8 form.
constexpr std::size_t Length(char32_t ch) { return ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4; }

// Writes the UTF-8 form of a code point (no surrogate, at most U+10FFFF) to
// `out`; returns the number of bytes written.
std::size_t Encode(char32_t ch, char* out);

// One character, byte by byte.
class Sequence {
public:
    enum class Step {
        Complete,   // the byte ends a character: Character() is it
        Incomplete, // more bytes of the character are to come
        Invalid,    // the byte cannot stand here; the sequence starts anew
    };

    Step Add(unsigned char byte);
    char32_t Character() const { return character_; }
    // Whether bytes of a character have been added that do not end it yet.
    bool Open() const { return missing_ > 0; }

private:
    char32_t character_ = 0;
    int missing_ = 0;
    // The range the next byte must lie in (it is narrower than 80 to BF
    // after E0, ED, F0 and F4, which keeps out the long forms and surrogates).
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
};

inline Sequence::Step Sequence::Add(unsigned char byte) {
    if (missing_ > 0) {
        if (byte < low_ || byte > high_) {
            missing_ = 0;
            return Step::Invalid;
        }
        character_ = (character_ << 6) | (byte & 0x3Fu);
        low_ = 0x80;
        high_ = 0xBF;
        return --missing_ == 0 ? Step::Complete : Step::Incomplete;
    }
    low_ = 0x80;
    high_ = 0xBF;
    if (byte < 0x80) {
        character_ = byte;
        return Step::Complete;
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        character_ = byte & 0x1Fu;
        missing_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        character_ = byte & 0x0Fu;
        missing_ = 2;
        if (byte == 0xE0) low_ = 0xA0;  // below: a long form of U+0000 to U+07FF
        if (byte == 0xED) high_ = 0x9F; // above: the surrogates
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        character_ = byte & 0x07u;
        missing_ = 3;
        if (byte == 0xF0) low_ = 0x90;  // below: a long form of U+0000 to U+FFFF
        if (byte == 0xF4) high_ = 0x8F; // above: past U+10FFFF
    } else {
        return Step::Invalid; // a continuation byte, C0, C1 (long forms), F5 to FF
    }
    return Step::Incomplete;
}

// Where whole bytes stop being UTF-8: the first and the last byte of the
// broken character, the last being the byte that breaks it, or the last of
// all when the bytes end inside the character.
struct Break {
    bool broken = false;
    bool atEnd = false; // the bytes end inside the character
    std::size_t first = 0;
    std::size_t last = 0;
};

// Writes the UTF-16 units of whole UTF-8 bytes to `out`, which has room for
// one a byte, and returns how many; at a broken character it stops there
// and tells where in `broken`.
std::size_t DecodeToUtf16(std::string_view bytes, char16_t* out, Break* broken);

} // namespace engine::utf8
