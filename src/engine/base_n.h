// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal numbers, with an optional fractional part after a comma, written in
// another base: the integer part by repeated division, the fractional part by
// repeated multiplication. Digits above 9 are written as their decimal value
// in parentheses, so any base up to 256 can be shown.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kMinBase = 2;
inline constexpr int kMaxBase = 256;

// "0" to "9" for d up to 9; "(" d ")" above, e.g. "(10)", "(255)".
std::string FormatBaseDigit(int d);

// One multiplication of a fractional part by the base, as it is written by
// hand: the fraction's decimal digits after the comma before the step
// ("25" for 0,25), the whole part of the product, which is the next digit
// in the base, and the digits of the product's fractional part, as many as
// before ("50" for 0,25 · 2 = 0,50).
struct FractionStep {
    std::string fraction;
    int digit = 0;
    std::string rest;

    bool operator==(const FractionStep&) const = default;
};

// The multiplications that give as many digits in `base` (2 to 256) as the
// decimal fraction 0,`fractionDigits` has places: exact, so the digits are
// those of the typed fraction, truncated. `fractionDigits` holds decimal
// digits only (the caller has checked them).
std::vector<FractionStep> FractionSteps(std::string_view fractionDigits, int base);
// The same multiplications carried on for `count` steps, as many as the
// caller wants: after the last digit of a fraction that ends they give 0.
std::vector<FractionStep> FractionSteps(std::string_view fractionDigits, int base, std::size_t count);

// `numberText` in base `baseText`: "10,25" in base "2" is "1010,01".
//
// The number is split at its first comma. Each part is read with StrToInt,
// the integer part first, then the text after the comma: an empty part
// (",5", "5,"), a second comma ("1,2,3" names "2,3") or any other text
// StrToInt refuses raises its ConversionError. Both parts must then be plain
// decimal digits: a part holding a sign ("-5", "+5", "5,-3") raises
// SignedNumberError, one holding leading spaces or a hexadecimal prefix raises
// ConversionError, each naming that part. Only then is the base text read:
// StrToInt's ConversionError names it, and a base below 2 or above 256 raises
// BaseOutOfRangeError.
//
// The fractional digits are exact digits of the typed decimal fraction, as
// many as places were typed after the comma, truncated: 0,3 in base 10 is
// "0,3", 0,30 is "0,30", 0,1 in base 2 is "0,0". An integer part of 0 is
// written as "0" ("0,5" in base 2 is "0,1"; "0" is "0").
std::string DecimalToBase(std::string_view baseText, std::string_view numberText);

} // namespace engine
