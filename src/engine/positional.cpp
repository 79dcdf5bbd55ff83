// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/positional.h"

#include "engine/errors.h"
#include "engine/integer.h"

#include <cstdint>
#include <stdexcept>

namespace engine {

// Works out six-place numbers in base 2, 8 or 16 and the row that displays them. ApplyExpansionKey
// derives the effect of one key from the field's length, while ExpansionSlots rebuilds the whole
// row from the field's text. PositionalTerms checks a complete number and splits it into terms,
// which PositionalToDecimal adds up; SixPlaces pads shorter digits to the length PositionalTerms
// demands. The base travels as a list index that is turned into a number here, and no state is
// kept between calls.
int BaseOfIndex(int baseIndex) {
    switch (baseIndex) {
    case 0: return 2;
    case 1: return 8;
    case 2: return 16;
    default: throw std::out_of_range("base index " + std::to_string(baseIndex));
    }
}

// Lower case gives -1, unlike in NumeralDigitValue, so letters must be raised beforehand;
// ApplyExpansionKey does so, PositionalTerms does not.
int DigitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

char DigitCharacter(int value) {
    if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
    if (value >= 10 && value <= 35) return static_cast<char>('A' + value - 10);
    return 0;
}

bool IsDigitOfBase(int baseIndex, char ch) {
    // Tested first because BaseOfIndex throws for an unknown index, while here the answer is just
    // false.
    if (baseIndex < 0 || baseIndex > 2) return false;
    const int value = DigitValue(ch);
    return value >= 0 && value < BaseOfIndex(baseIndex);
}

ExpansionKey ApplyExpansionKey(int baseIndex, char key, int length) {
    // Only the Latin letters change case; Cyrillic bytes stay as typed.
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');

    ExpansionKey effect;
    if (key == kBackspace) {
        effect.key = key;
        // The length is taken before the deletion: at length 3 the last digit sits in slot 2. At
        // length 0 no slot changes.
        if (length >= 1 && length <= kExpansionSlots) effect.emptySlot = length - 1;
        effect.clearResult = true;
    } else if (IsDigitOfBase(baseIndex, key)) {
        effect.key = key;
        if (length >= 0 && length < kExpansionSlots) effect.fillSlot = length;
    }
    return effect;
}

std::array<char, kExpansionSlots> ExpansionSlots(std::string_view fieldText) {
    std::array<char, kExpansionSlots> slots{};
    // Stops at the shorter of the two, so characters past the sixth are ignored.
    for (std::size_t k = 0; k < slots.size() && k < fieldText.size(); ++k) slots[k] = fieldText[k];
    return slots;
}

std::array<PositionalTerm, kExpansionSlots> PositionalTerms(std::string_view text, int baseIndex) {
    // Looked up before the text is examined, so an unknown index throws std::out_of_range instead
    // of being blamed on the first character.
    const int base = BaseOfIndex(baseIndex);
    if (text.size() != kExpansionSlots) throw IncompleteNumberError(std::string(text));

    for (std::size_t k = 0; k < text.size(); ++k) {
        if (!IsDigitOfBase(baseIndex, text[k])) throw NotADigitOfBaseError(std::string(text), k);
    }

    std::array<PositionalTerm, kExpansionSlots> terms;
    std::int64_t weight = 1;
    // From the lowest place up, so each weight is the one before times the base.
    for (std::size_t k = terms.size(); k-- > 0;) {
        PositionalTerm& t = terms[k];
        t.digit = text[k];
        t.value = DigitValue(text[k]);
        // Slots run opposite to powers: slot 5 has power 0, slot 0 has power 5.
        t.power = static_cast<int>(terms.size() - 1 - k);
        t.weight = weight;
        t.term = t.value * weight;
        weight *= base;
    }
    return terms;
}

std::string PositionalToDecimal(std::string_view text, int baseIndex) {
    std::int64_t value = 0;
    // "00001F" in base 16 adds 1 · 16 and 15 · 1 to zeros, giving "31".
    for (const PositionalTerm& t : PositionalTerms(text, baseIndex)) value += t.term;
    return IntToStr(value);
}

std::string SixPlaces(std::string_view digits) {
    // Also guards the unsigned subtraction below, which would wrap for a longer text. Empty digits
    // become "000000".
    if (digits.size() >= static_cast<std::size_t>(kExpansionSlots)) return std::string(digits);
    return std::string(static_cast<std::size_t>(kExpansionSlots) - digits.size(), '0') + std::string(digits);
}

} // namespace engine
