// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numeral.h"

#include "engine/errors.h"

#include <algorithm>

namespace engine {

// Reads, checks and writes numbers held as digit strings in bases 2 to 16. NormaliseTyped has to
// run before CheckTyped, which knows the comma but not the point as a separator; ReadNumeral
// accepts both and splits the text into a Numeral. Canonical, ToText and WholeValue then work on
// that Numeral, while WriteInBase goes from a value to digits. NumeralDigitValue knows nothing of
// the base, so the readers compare its result with the base themselves.
int NumeralDigitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

namespace {

char Upper(char ch) { return ch >= 'a' && ch <= 'f' ? static_cast<char>(ch - 'a' + 'A') : ch; }

} // namespace

Numeral ReadNumeral(std::string_view text, int base, bool allowFraction) {
    if (base < kMinNumeralBase || base > kMaxNumeralBase) throw std::out_of_range("base " + std::to_string(base));
    Numeral n{.base = base, .whole = {}, .fraction = {}};
    std::size_t comma = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == ',' || ch == '.') {
            if (!allowFraction)
                throw NumeralFormError(NumeralFormError::Problem::FractionNotAllowed, std::string(text), i);
            // The stored position doubles as the flag for a comma already seen, and later places
            // the error for a missing side.
            if (comma != std::string_view::npos)
                throw NumeralFormError(NumeralFormError::Problem::SecondComma, std::string(text), i);
            comma = i;
            continue;
        }
        const int value = NumeralDigitValue(ch);
        if (value < 0 || value >= base) throw NotADigitOfBaseError(std::string(text), i);
        (comma == std::string_view::npos ? n.whole : n.fraction) += Upper(ch);
    }
    // Has to come before the one-sided checks: a lone "," has neither part and counts as Empty,
    // whereas ",5" lacks whole digits and "5," lacks fraction digits.
    if (n.whole.empty() && n.fraction.empty())
        throw NumeralFormError(NumeralFormError::Problem::Empty, std::string(text), 0);
    if (n.whole.empty()) throw NumeralFormError(NumeralFormError::Problem::NoWholeDigits, std::string(text), comma);
    if (comma != std::string_view::npos && n.fraction.empty())
        throw NumeralFormError(NumeralFormError::Problem::NoFractionDigits, std::string(text), comma);
    return n;
}

Numeral Canonical(Numeral n) {
    const auto first = n.whole.find_first_not_of('0');
    n.whole = first == std::string::npos ? "0" : n.whole.substr(first);
    const auto last = n.fraction.find_last_not_of('0');
    // For "0500" the last nonzero digit is at index 1, so two characters stay: "05". Zeros right
    // after the comma carry place value and are kept.
    n.fraction = last == std::string::npos ? std::string() : n.fraction.substr(0, last + 1);
    return n;
}

std::string ToText(const Numeral& n) { return n.fraction.empty() ? n.whole : n.whole + ',' + n.fraction; }

// Relies on n.whole holding only digits of n.base, as ReadNumeral leaves it; the characters are
// not checked again. The fraction is ignored.
std::optional<std::uint64_t> WholeValue(const Numeral& n) {
    std::uint64_t value = 0;
    const auto base = static_cast<std::uint64_t>(n.base);
    for (const char ch : n.whole) {
        const auto digit = static_cast<std::uint64_t>(NumeralDigitValue(ch));
        // Asks before multiplying whether value * base + digit would pass 64 bits, since unsigned
        // overflow would wrap silently. In base 16, sixteen F digits still fit and a seventeenth
        // gives nullopt.
        if (value > (UINT64_MAX - digit) / base) return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

std::string WriteInBase(std::uint64_t value, int base) {
    if (base < kMinNumeralBase || base > kMaxNumeralBase) throw std::out_of_range("base " + std::to_string(base));
    std::string digits;
    // Remainders come out lowest digit first, hence the reversal below: 6 in base 2 gives 0, 1, 1,
    // then "110". The body runs before the test so that 0 is written as "0".
    do {
        digits += "0123456789ABCDEF"[value % static_cast<std::uint64_t>(base)];
        value /= static_cast<std::uint64_t>(base);
    } while (value > 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string NormaliseTyped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up are negative and would match none of these
        // labels without the cast.
        switch (static_cast<unsigned char>(ch)) {
        case 0xC0: case 0xE0: out += 'A'; break; // А а
        case 0xC2: case 0xE2: out += 'B'; break; // В в
        case 0xD1: case 0xF1: out += 'C'; break; // С с
        case 0xC5: case 0xE5: out += 'E'; break; // Е е
        case ' ': case 0xA0: break;
        case '.': out += ','; break;
        // Raises all Latin letters, not just A to F; one that is no digit stays in the text for
        // CheckTyped to report.
        default: out += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        }
    }
    return out;
}

TypingProblem CheckTyped(std::string_view text, int base, bool allowFraction, std::size_t maxDigits) {
    using Kind = TypingProblem::Kind;
    bool comma = false;
    std::size_t digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == ',') {
            if (!allowFraction) return {Kind::NoFraction, ch, i};
            if (comma) return {Kind::SecondComma, ch, i};
            comma = true;
            // Restarts the count so that maxDigits applies to each side separately. Leading zeros
            // count too.
            digits = 0;
            continue;
        }
        // The reported position indexes the normalised text, which is shorter than the typed one
        // when spaces were dropped.
        const int value = NumeralDigitValue(ch);
        if (value < 0 || value >= base) return {Kind::NotADigit, ch, i};
        if (++digits > maxDigits) return {Kind::TooManyDigits, ch, i};
    }
    return {};
}

} // namespace engine
