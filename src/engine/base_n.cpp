// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base_n.h"

#include "engine/errors.h"
#include "engine/integer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// StrToInt has already accepted `part`; what it also accepts beyond plain
// decimal digits has no place in a number typed for conversion.
void RequireDecimalDigits(std::string_view part) {
    if (std::all_of(part.begin(), part.end(), IsDecimalDigit)) return;
    const auto first = part.find_first_not_of(' ');
    if (part[first] == '+' || part[first] == '-') throw SignedNumberError(std::string(part));
    throw ConversionError(std::string(part));
}

} // namespace

std::string FormatBaseDigit(int d) {
    if (d <= 9) return std::string(1, static_cast<char>('0' + d));
    return "(" + std::to_string(d) + ")";
}

std::string DecimalToBase(std::string_view baseText, std::string_view numberText) {
    const auto comma = numberText.find(',');
    const bool hasFraction = comma != std::string_view::npos;
    const std::string_view integerText = numberText.substr(0, comma);
    const std::string_view fractionText =
        hasFraction ? numberText.substr(comma + 1) : std::string_view();

    const std::int32_t integerPart = StrToInt(integerText);
    if (hasFraction) StrToInt(fractionText);
    RequireDecimalDigits(integerText);
    RequireDecimalDigits(fractionText);

    const std::int32_t base = StrToInt(baseText);
    if (base < kMinBase || base > kMaxBase) throw BaseOutOfRangeError(std::string(baseText), base);

    // The integer digits come lowest first: at most 31 of them, in base 2.
    std::array<int, 32> integerDigits{};
    std::size_t count = 0;
    for (auto rest = static_cast<std::uint32_t>(integerPart); rest > 0;
         rest /= static_cast<std::uint32_t>(base)) {
        integerDigits[count++] = static_cast<int>(rest % static_cast<std::uint32_t>(base));
    }
    std::string digits;
    digits.reserve(count + (hasFraction ? 1 + fractionText.size() * 5 : 0));
    while (count > 0) digits += FormatBaseDigit(integerDigits[--count]);

    if (hasFraction) {
        digits += digits.empty() ? "0," : ",";
        for (const FractionStep& step : FractionSteps(fractionText, base)) digits += FormatBaseDigit(step.digit);
    }
    return digits.empty() ? "0" : digits;
}

std::vector<FractionStep> FractionSteps(std::string_view fractionDigits, int base) {
    return FractionSteps(fractionDigits, base, fractionDigits.size());
}

std::vector<FractionStep> FractionSteps(std::string_view fractionDigits, int base, std::size_t count) {
    // The fraction is 0.d1d2...dn exactly. Multiplying it by the base, one
    // decimal digit at a time from the last, leaves the fraction in place
    // and carries the next digit of the base out of the decimal point.
    std::string fraction(fractionDigits);
    std::vector<FractionStep> steps;
    steps.reserve(count);
    for (std::size_t step = 0; step < count; ++step) {
        FractionStep next{.fraction = fraction};
        int carry = 0;
        for (auto it = fraction.rbegin(); it != fraction.rend(); ++it) {
            const int product = (*it - '0') * base + carry;
            *it = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        next.digit = carry;
        next.rest = fraction;
        steps.push_back(std::move(next));
    }
    return steps;
}

} // namespace engine
