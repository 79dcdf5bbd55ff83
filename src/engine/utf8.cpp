#include "engine/utf8.h"

namespace engine::utf8 {

std::size_t Encode(char32_t ch, char* out) {
    const auto put = [&out](std::size_t at, char32_t bits) { out[at] = static_cast<char>(static_cast<unsigned char>(bits)); };
    if (ch < 0x80) {
        put(0, ch);
        return 1;
    }
    if (ch < 0x800) {
        put(0, 0xC0 | (ch >> 6));
        put(1, 0x80 | (ch & 0x3F));
        return 2;
    }
    if (ch < 0x10000) {
        put(0, 0xE0 | (ch >> 12));
        put(1, 0x80 | ((ch >> 6) & 0x3F));
        put(2, 0x80 | (ch & 0x3F));
        return 3;
    }
    put(0, 0xF0 | (ch >> 18));
    put(1, 0x80 | ((ch >> 12) & 0x3F));
    put(2, 0x80 | ((ch >> 6) & 0x3F));
    put(3, 0x80 | (ch & 0x3F));
    return 4;
}

Sequence::Step Sequence::Add(unsigned char byte) {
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

bool IsValid(std::string_view bytes, bool* nonAscii) {
    bool wide = false;
    Sequence sequence;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && !sequence.Open()) continue;
        wide = true;
        if (sequence.Add(byte) == Sequence::Step::Invalid) return false;
    }
    if (nonAscii) *nonAscii = wide;
    return !sequence.Open();
}

} // namespace engine::utf8
