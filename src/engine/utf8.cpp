// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/utf8.h"

namespace engine::utf8 {

// Turns single code points into UTF-8, and whole UTF-8 bytes into UTF-16. Encoding picks the
// length by range alone and leaves surrogates and values past U+10FFFF to the caller. Decoding
// takes ASCII and well-formed two-byte characters directly and feeds the rest to Sequence, which
// judges their validity.
std::size_t Encode(char32_t ch, char* out) {
    const auto put = [&out](std::size_t at, char32_t bits) { out[at] = static_cast<char>(static_cast<unsigned char>(bits)); };
    if (ch < 0x80) {
        put(0, ch);
        return 1;
    }
    if (ch < 0x800) {
        // U+0416 gives D0 96: 0x416 >> 6 is 0x10, the low six bits are 0x16.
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

std::size_t DecodeToUtf16(std::string_view bytes, char16_t* out, Break* broken) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const begin = at;
    const unsigned char* const end = at + bytes.size();
    char16_t* const start = out;
    *broken = {};
    while (at < end) {
        const unsigned char byte = *at;
        if (byte < 0x80) {
            *out++ = byte;
            ++at;
            continue;
        }
        // Two bytes, the Cyrillic letters among them, without the general way.
        if (byte >= 0xC2 && byte <= 0xDF && at + 1 < end && (at[1] & 0xC0) == 0x80) {
            *out++ = static_cast<char16_t>(((byte & 0x1Fu) << 6) | (at[1] & 0x3Fu));
            at += 2;
            continue;
        }
        // A two-byte lead whose second byte is wrong or absent also comes here, so Sequence
        // settles how it is broken.
        const unsigned char* const first = at;
        Sequence sequence;
        Sequence::Step step = Sequence::Step::Incomplete;
        while (step == Sequence::Step::Incomplete && at < end) {
            step = sequence.Add(*at);
            // An invalid byte is not passed over, so `at` still points to it when `last` is worked
            // out.
            if (step != Sequence::Step::Invalid) ++at;
        }
        if (step != Sequence::Step::Complete) {
            broken->broken = true;
            broken->first = static_cast<std::size_t>(first - begin);
            broken->atEnd = step == Sequence::Step::Incomplete;
            // 41 E2 82 ends inside a character: first 1, last 2. E2 41 breaks at the 41: first 0,
            // last 1.
            broken->last = static_cast<std::size_t>((broken->atEnd ? end - 1 : at) - begin);
            return static_cast<std::size_t>(out - start);
        }
        // U+1F600 becomes the pair D83D DE00, two units from four bytes.
        const char32_t ch = sequence.Character();
        if (ch < 0x10000) {
            *out++ = static_cast<char16_t>(ch);
        } else {
            *out++ = static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
        }
    }
    return static_cast<std::size_t>(out - start);
}

} // namespace engine::utf8
