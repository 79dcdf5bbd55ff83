// SPDX-License-Identifier: GPL-3.0-or-later
// Reading any code text back in the first table (poisk): the same text, or
// the same failing piece, as the reading done step by step the slow way
// (every double space reduced, then piece after piece cut off the front),
// and every text's code text reading back to that text. The code text read
// from and made as the characters of a text area gives the same.

#include "engine/codetable.h"
#include "engine/cp1251.h"
#include "engine/errors.h"
#include "engine/integer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

char CharacterOf(std::string_view piece) {
    return static_cast<char>(static_cast<std::uint32_t>(engine::StrToInt(piece)) & 0xFFu);
}

// The code text's reading, step by step: quadratic, so only for short texts.
// A piece of one character is read as a code too, and a leading space is
// skipped, so the loop always ends.
std::string SlowReading(std::string text) {
    for (std::size_t pair; (pair = text.find("  ")) != std::string::npos;) text.erase(pair, 1);
    std::string result;
    do {
        if (const std::size_t space = text.find(' '); space != std::string::npos) {
            if (space > 0) result += CharacterOf(std::string_view(text).substr(0, space));
            text.erase(0, space + 1);
        }
        if (text.find(' ') == std::string::npos && !text.empty()) {
            result += CharacterOf(text);
            break;
        }
    } while (text.find(' ') != std::string::npos);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Any bytes as a code text.
    std::u16string fast;
    std::string fastError;
    bool fastFailed = false;
    try {
        fast = engine::CodeToText(bytes, engine::kFirstTable);
    } catch (const engine::ConversionError& e) {
        fastFailed = true;
        fastError = e.text;
    }
    if (size <= 4096) {
        try {
            const std::u16string slow = engine::cp1251::Decode(SlowReading(std::string(bytes)));
            Check(!fastFailed && slow == fast);
        } catch (const engine::ConversionError& e) {
            Check(fastFailed && e.text == fastError);
        }
    } else if (fastFailed) {
        Check(bytes.find(fastError) != std::string_view::npos);
    }

    // The same code text as characters: the same reading or the same piece.
    try {
        const std::u16string wide = engine::CodeToText(engine::cp1251::Decode(bytes), engine::kFirstTable);
        Check(!fastFailed && wide == fast);
    } catch (const engine::ConversionError& e) {
        Check(fastFailed && e.text == fastError);
    }

    // The same bytes as a text: its code text reads back to it exactly.
    const std::u16string chars = engine::cp1251::Decode(bytes);
    const std::string code = engine::TextToCode(chars, engine::kFirstTable);
    Check(code.size() == engine::CodeTextLength(chars, engine::kFirstTable));
    Check(engine::CodeToText(code, engine::kFirstTable) == chars);
    Check(engine::TextToCodeChars(chars, engine::kFirstTable) == engine::cp1251::Decode(code));
    return 0;
}
