// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Six-digit numbers in base 2, 8 or 16: which keys the number field takes,
// where each digit lands in the positional expansion
//   a5·b⁵ + a4·b⁴ + a3·b³ + a2·b² + a1·b¹ + a0·b⁰ = N
// and the decimal value of the whole number. The window owns the expansion
// row (its digit labels, placeholders and result label); the engine only says
// what a key and the field's text make of it.

#include "engine/keys.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Places of the expansion; slot k holds the digit a(5-k), slot 0 is a5.
inline constexpr int kExpansionSlots = 6;

// The base list of the window: index 0, 1, 2 stand for base 2, 8, 16.
// Throws std::out_of_range for any other index.
int BaseOfIndex(int baseIndex);

// "0" and "1" for base 2, "0" to "7" for base 8, "0" to "9" and "A" to "F"
// for base 16 (upper case only). False for an unknown index.
bool IsDigitOfBase(int baseIndex, char ch);

// 0 to 9 for "0" to "9", 10 to 15 for "A" to "F", -1 for anything else.
int DigitValue(char ch);

// The digit written for a value: "0" to "9", then "A" to "Z" for 10 to 35;
// 0 for any other value.
char DigitCharacter(int value);

// What one key typed into the number field does, before the field changes.
struct ExpansionKey {
    char key = 0;          // what the field receives: 0 if refused, else the
                           // key upper-cased (a digit) or kBackspace
    int fillSlot = -1;     // slot that now shows `key` and hides its placeholder
    int emptySlot = -1;    // slot that loses its digit and shows its placeholder
    bool clearResult = false;
};

// The key rule of the number field. `length` is the field's length before the
// key. A digit of the base passes and fills slot `length`; at length 6 it
// fills nothing (the field's six-character limit then refuses it unless it
// replaces selected text). Backspace always passes, empties slot length-1
// when there is one, and always empties the result. Everything else is
// refused and changes nothing.
ExpansionKey ApplyExpansionKey(int baseIndex, char key, int length);

// The digit slots of the row for the field's text, after any change of the
// field wherever the caret stood (a key in the middle, Delete, a paste, a
// cut, an undo): slot k shows the text's k-th character as it stands, and a
// slot past the end of the text is empty (0), showing its placeholder. For
// keys typed at the end of the field this is, slot by slot, what the key
// rule above does; elsewhere it keeps the row from showing a number other
// than the field's.
std::array<char, kExpansionSlots> ExpansionSlots(std::string_view fieldText);

// One term a(k)·b^k of the expansion: the digit as written, its value, the
// place's power k and weight b^k, and the term's value.
struct PositionalTerm {
    char digit = 0;
    int value = 0;
    int power = 0;
    std::int64_t weight = 0;
    std::int64_t term = 0;

    bool operator==(const PositionalTerm&) const = default;
};

// The six terms of a six-digit number, slot 0 (the highest place, a5·b⁵)
// first. Throws as PositionalToDecimal does.
std::array<PositionalTerm, kExpansionSlots> PositionalTerms(std::string_view text, int baseIndex);

// The decimal value of a six-digit number, the sum of its terms, as decimal
// text (000000 is "0").
// Throws IncompleteNumberError when the text is not six characters long and
// NotADigitOfBaseError when one of them is no digit of the base; an unknown
// index throws std::out_of_range.
std::string PositionalToDecimal(std::string_view text, int baseIndex);

// A number of up to six digits filled out to the six places of the
// expansion with zeros in front; a longer one is returned as it is.
std::string SixPlaces(std::string_view digits);

} // namespace engine
