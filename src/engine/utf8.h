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

// Whether `bytes` are valid UTF-8 throughout; `nonAscii` tells whether any
// character of them is outside ASCII.
bool IsValid(std::string_view bytes, bool* nonAscii = nullptr);

} // namespace engine::utf8
