// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing 32-bit signed integers as decimal text, the one way
// every window and every code text reads numbers.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Reads `text` as a 32-bit signed integer. Leading spaces are skipped; then
// either decimal digits with at most one sign, or hexadecimal digits after
// "$", "x", "X", "0x" or "0X", read as a 32-bit pattern ("$FFFFFFFF" is -1).
// Throws ConversionError carrying the whole text on anything else.
std::int32_t StrToInt(std::string_view text);

// Decimal text without leading zeros; a sign only for negative values.
std::string IntToStr(std::int64_t value);

// Digits as a pupil writes them: no zeros in front of the highest one; "0"
// for nothing but zeros (and for nothing).
std::string WithoutLeadingZeros(std::string_view digits);

} // namespace engine
