// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/integer.h"

#include "engine/errors.h"

namespace engine {

namespace {

// Converts between text and integers without any shared state. StrToInt skips leading spaces,
// chooses hexadecimal or decimal from the next characters, and builds the value in 64 bits,
// comparing it with a limit after each digit. HexValue serves the hexadecimal branch, where its -1
// ends the reading. Bad input leaves through one lambda that throws with the whole text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    // Never returns normally; the declared result type lets the checks below write "return
    // fail()".
    const auto fail = [&]() -> std::int32_t { throw ConversionError(std::string(text)); };

    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) return fail();

    // Hexadecimal: a prefix, then digits whose value fits in 32 bits.
    std::size_t digitsFrom = 0;
    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
        digitsFrom = i + 1;
    } else if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        digitsFrom = i + 2;
    }
    // A prefix puts digitsFrom at 1 or more, so 0 can mean decimal. A sign before a prefix, as in
    // "-$5", lands in the decimal branch and fails at "$".
    if (digitsFrom != 0) {
        if (digitsFrom == text.size()) return fail();
        std::uint64_t value = 0;
        for (std::size_t k = digitsFrom; k < text.size(); ++k) {
            const int d = HexValue(text[k]);
            if (d < 0) return fail();
            value = value * 16 + static_cast<std::uint64_t>(d);
            // Testing after each digit keeps value within 32 bits before the next multiplication,
            // so the 64-bit sum cannot wrap however long the text is.
            if (value > 0xFFFFFFFFu) return fail();
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return fail();
    // The negative range reaches one further: "-2147483648" is read, "2147483648" fails.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return fail();
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) return fail();
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::string WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
}

} // namespace engine
