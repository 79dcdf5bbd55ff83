#pragma once
// Decimal numbers, with an optional fractional part after a comma, written in
// another base: the integer part by repeated division, the fractional part by
// repeated multiplication. Digits above 9 are written as their decimal value
// in parentheses, so any base up to 256 can be shown.

#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMinBase = 2;
inline constexpr int kMaxBase = 256;

// "0" to "9" for d up to 9; "(" d ")" above, e.g. "(10)", "(255)".
std::string FormatBaseDigit(int d);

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
