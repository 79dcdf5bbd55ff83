// SPDX-License-Identifier: GPL-3.0-or-later
// StrToInt on any bytes: a value or ConversionError carrying the whole text,
// nothing else, and the same answer as a reading written independently with
// std::from_chars.

#include "engine/errors.h"
#include "engine/integer.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// The whole text must be digits. from_chars stops without an error at the first character it
// cannot use, so the end is compared as well: "12a" in base 10 gives no value.
std::optional<std::uint64_t> Digits(std::string_view text, int base) {
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> Reference(std::string_view text) {
    // For an empty text or one of spaces alone the search gives npos; min cuts that to the size,
    // and the empty rest is refused by Digits.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // A matching prefix settles the base: if the rest fails as hexadecimal, decimal is not tried.
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (!text.starts_with(prefix)) continue;
        const auto value = Digits(text.substr(prefix.size()), 16);
        if (!value || *value > 0xFFFFFFFFu) return std::nullopt;
        // The 32 bits are kept and read as signed, so "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const auto value = Digits(text, 10);
    if (!value || *value > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
    // Widened first, because 2147483648 has no 32-bit signed form to negate.
    const auto magnitude = static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    try {
        const std::int32_t value = engine::StrToInt(text);
        // An empty optional differs from every value, so a text accepted here but refused by
        // Reference aborts too.
        if (expected != value) std::abort();
        if (engine::StrToInt(engine::IntToStr(value)) != value) std::abort();
    } catch (const engine::ConversionError& e) {
        if (expected || e.text != text) std::abort();
    }
    return 0;
}
