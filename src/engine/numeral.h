// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number as it is written in a base from 2 to 16: the digits of its whole
// part and, after a comma, of its fraction. Digits above 9 are the letters
// A to F; either case is read, upper case is written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMinNumeralBase = 2;
inline constexpr int kMaxNumeralBase = 16;

struct Numeral {
    int base = 10;
    std::string whole = "0"; // highest digit first, never empty
    std::string fraction;    // empty when the number has no fraction

    bool operator==(const Numeral&) const = default;
};

// What is wrong with the form of a number text, as opposed to one of its
// characters (NotADigitOfBaseError names that).
class NumeralFormError : public std::runtime_error {
public:
    enum class Problem {
        Empty,         // no digits at all
        SecondComma,   // `position` is the second comma
        NoWholeDigits, // the text starts with its comma
        NoFractionDigits, // the text ends with its comma
        FractionNotAllowed, // a comma where only whole numbers are read
    };
    NumeralFormError(Problem what, std::string offending, std::size_t where)
        : std::runtime_error("malformed number"), problem(what), text(std::move(offending)), position(where) {}
    Problem problem;
    std::string text;
    std::size_t position;
};

// The value of a digit character of any case, 0 to 15; -1 for anything else.
int NumeralDigitValue(char ch);

// Reads `text` as a number of `base` (2 to 16; std::out_of_range otherwise):
// digits of the base and at most one comma (a point is read as one).
// Throws NotADigitOfBaseError at the first character that is neither, and
// NumeralFormError for an empty text, a second comma or a comma without
// digits on one side of it. `allowFraction` false refuses any comma.
// Leading zeros of the whole part and trailing zeros of the fraction are
// kept as typed; Canonical() drops them.
Numeral ReadNumeral(std::string_view text, int base, bool allowFraction = true);

// The same number without leading zeros of its whole part (keeping one 0)
// nor trailing zeros of its fraction: 0010,100 is 10,1; 0,0 is 0.
Numeral Canonical(Numeral n);

// "1011,101" as it is written.
std::string ToText(const Numeral& n);

// The whole part's value, when it fits 64 bits.
std::optional<std::uint64_t> WholeValue(const Numeral& n);

// A value written in `base` (2 to 16), without leading zeros.
std::string WriteInBase(std::uint64_t value, int base);

// --- Typing a number --------------------------------------------------------

// A typed or pasted text as the number fields take it, in the program's
// single-byte text (Windows-1251): the Cyrillic letters А, В, С and Е, which
// a Russian keyboard layout types on the keys of A, B, C and E's look-alikes,
// become those Latin letters; Latin letters become capitals; a point becomes
// a comma; spaces (ordinary and no-break), which people write between groups
// of digits, are dropped.
std::string NormaliseTyped(std::string_view text);

// What keeps a text, normalised, from being the start of a number in a field
// that takes `maxDigits` digits each side of the comma.
struct TypingProblem {
    enum class Kind {
        None,
        NotADigit,     // `character` at `position` is no digit of the base
        SecondComma,
        NoFraction,    // a comma in a field of whole numbers
        TooManyDigits, // more than maxDigits on one side
    };
    Kind kind = Kind::None;
    char character = 0;
    std::size_t position = 0;

    bool operator==(const TypingProblem&) const = default;
};

// A text that is only begun ("", "10,") has no problem: ReadNumeral tells
// what it still lacks.
TypingProblem CheckTyped(std::string_view normalised, int base, bool allowFraction, std::size_t maxDigits);

} // namespace engine
