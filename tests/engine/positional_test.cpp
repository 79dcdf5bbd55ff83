// SPDX-License-Identifier: GPL-3.0-or-later
// Six-digit numbers of the first topic: the key rule of the number field, its
// effect on the expansion row, the row after any change of the field, and
// the decimal value.
#include "engine/errors.h"
#include "engine/positional.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <stdexcept>
#include <string>

namespace {

// Tests six-digit numbers in bases 2, 8 and 16, which the engine picks by an index from 0 to 2 and
// not by the base itself. Tables of cases drive most tests: text is converted to a decimal string,
// split into its terms, or refused with an error that tells a wrong length from a wrong digit. The
// key rule is checked one key at a time and then over a typed sequence, where the row it builds
// must match the row ExpansionSlots makes from the field's text. Conversion demands exactly six
// valid digits, while the row shows whatever the field holds.
constexpr int kBase2 = 0;
constexpr int kBase8 = 1;
constexpr int kBase16 = 2;

struct ValueCase {
    const char* name;
    int baseIndex;
    const char* text;
    const char* value;
};

const ValueCase kValueCases[] = {
    {"base2_mixed", kBase2, "101011", "43"},
    {"base2_zero_has_no_leading_zeros", kBase2, "000000", "0"},
    {"base2_largest", kBase2, "111111", "63"},
    {"base2_top_place", kBase2, "100000", "32"},
    {"base8_small", kBase8, "000017", "15"},
    {"base8_largest", kBase8, "777777", "262143"},
    {"base8_top_place", kBase8, "100000", "32768"},
    {"base16_letters", kBase16, "00FF10", "65296"},
    {"base16_largest", kBase16, "FFFFFF", "16777215"},
    {"base16_every_kind_of_digit", kBase16, "1A2B3C", "1715004"},
    {"base16_top_place", kBase16, "100000", "1048576"},
};

class PositionalValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PositionalValue, SumsDigitsTimesPlaceWeights) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(engine::PositionalToDecimal(c.text, c.baseIndex), c.value);
}

INSTANTIATE_TEST_SUITE_P(Positional, PositionalValue, ::testing::ValuesIn(kValueCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A position of 0 or more also says which error is due: the foreign digit's, at that character
// counted from 0.
struct BadNumberCase {
    const char* name;
    int baseIndex;
    const char* text;
    int badPosition; // -1: the text is incomplete
};

// The length is judged before the digits, so 29 in base 2 is incomplete although neither character
// belongs there. Letters must already be upper case here, unlike in the key rule, which raises
// them itself.
const BadNumberCase kBadNumberCases[] = {
    {"empty", kBase2, "", -1},
    {"five_digits", kBase16, "1A2B3", -1},
    {"seven_digits", kBase2, "1010101", -1},
    {"caret_moved_to_front", kBase2, "110", -1},
    // Incomplete wins even when the digits are wrong too.
    {"short_and_foreign", kBase2, "29", -1},
    {"two_in_base2", kBase2, "101201", 3},
    {"eight_in_base8", kBase8, "800000", 0},
    {"letter_in_base8", kBase8, "00000A", 5},
    {"g_in_base16", kBase16, "00G000", 2},
    {"lower_case_in_base16", kBase16, "0000ff", 4},
    {"space_in_base16", kBase16, " FFFFF", 0},
    {"sign_in_base8", kBase8, "-77777", 0},
};

class PositionalRefusal : public ::testing::TestWithParam<BadNumberCase> {};

TEST_P(PositionalRefusal, TellsIncompleteFromForeignDigit) {
    const BadNumberCase& c = GetParam();
    try {
        const std::string value = engine::PositionalToDecimal(c.text, c.baseIndex);
        // FAIL leaves the test at once, and it is reached only when the text was wrongly accepted.
        FAIL() << "gave " << value;
    } catch (const engine::IncompleteNumberError& e) {
        // Together with the position check below this ties each row to one error type, because a
        // real position can never equal -1.
        EXPECT_EQ(c.badPosition, -1) << "expected a foreign digit";
        EXPECT_EQ(e.text, c.text);
    } catch (const engine::NotADigitOfBaseError& e) {
        EXPECT_EQ(static_cast<int>(e.position), c.badPosition);
        EXPECT_EQ(e.text, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Positional, PositionalRefusal, ::testing::ValuesIn(kBadNumberCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The terms a(k)·b^k of the expansion, highest place first, as the help
// pictures write them out.
struct TermsCase {
    const char* name;
    int baseIndex;
    const char* text;
    // Each term lists the digit, its value, the power, the weight of the place and the product. In
    // 1A2B3C the second is A, 10, 4, 16^4 = 65536 and 655360.
    engine::PositionalTerm terms[engine::kExpansionSlots];
};

const TermsCase kTermsCases[] = {
    {"base2", kBase2, "101011",
     {{'1', 1, 5, 32, 32}, {'0', 0, 4, 16, 0}, {'1', 1, 3, 8, 8},
      {'0', 0, 2, 4, 0}, {'1', 1, 1, 2, 2}, {'1', 1, 0, 1, 1}}},
    {"base8", kBase8, "703125",
     {{'7', 7, 5, 32768, 229376}, {'0', 0, 4, 4096, 0}, {'3', 3, 3, 512, 1536},
      {'1', 1, 2, 64, 64}, {'2', 2, 1, 8, 16}, {'5', 5, 0, 1, 5}}},
    {"base16_letters_by_value", kBase16, "1A2B3C",
     {{'1', 1, 5, 1048576, 1048576}, {'A', 10, 4, 65536, 655360}, {'2', 2, 3, 4096, 8192},
      {'B', 11, 2, 256, 2816}, {'3', 3, 1, 16, 48}, {'C', 12, 0, 1, 12}}},
    {"base16_largest", kBase16, "FFFFFF",
     {{'F', 15, 5, 1048576, 15728640}, {'F', 15, 4, 65536, 983040}, {'F', 15, 3, 4096, 61440},
      {'F', 15, 2, 256, 3840}, {'F', 15, 1, 16, 240}, {'F', 15, 0, 1, 15}}},
};

class PositionalTerms : public ::testing::TestWithParam<TermsCase> {};

TEST_P(PositionalTerms, DigitValuePowerWeightAndTerm) {
    const TermsCase& c = GetParam();
    const auto terms = engine::PositionalTerms(c.text, c.baseIndex);
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        EXPECT_EQ(terms[k], c.terms[k]) << "slot " << k;
        // The terms are added up so that they are also held against PositionalToDecimal: for
        // 1A2B3C they are 1048576 + 655360 + 8192 + 2816 + 48 + 12 = 1715004.
        sum += terms[k].term;
    }
    EXPECT_EQ(std::to_string(sum), engine::PositionalToDecimal(c.text, c.baseIndex));
}

INSTANTIATE_TEST_SUITE_P(Positional, PositionalTerms, ::testing::ValuesIn(kTermsCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Positional, TermsRefuseAsTheConversionDoes) {
    EXPECT_THROW(engine::PositionalTerms("10101", kBase2), engine::IncompleteNumberError);
    EXPECT_THROW(engine::PositionalTerms("1A2B3C", kBase8), engine::NotADigitOfBaseError);
}

TEST(Positional, UnknownBaseIndexIsAProgrammingError) {
    // Six zeros are valid in each base, so only the index can cause the exception.
    EXPECT_THROW(engine::PositionalToDecimal("000000", 3), std::out_of_range);
    EXPECT_THROW(engine::BaseOfIndex(-1), std::out_of_range);
    // The digit test answers false for an unknown index where the conversion throws.
    EXPECT_FALSE(engine::IsDigitOfBase(3, '0'));
}

TEST(Positional, DigitsOfEachBase) {
    const std::string accepted[] = {"01", "01234567", "0123456789ABCDEF"};
    for (int index = kBase2; index <= kBase16; ++index) {
        for (int code = 0; code < 256; ++code) {
            const char ch = static_cast<char>(code);
            // The terminating zero is not part of a std::string's contents, so code 0 is not found
            // and counts as no digit.
            const bool digit = accepted[index].find(ch) != std::string::npos;
            EXPECT_EQ(engine::IsDigitOfBase(index, ch), digit) << index << " " << code;
            if (digit) {
                // The place of a digit in the base 16 string is its value: A stands at 10.
                EXPECT_EQ(engine::DigitValue(ch),
                          static_cast<int>(accepted[kBase16].find(ch)));
            }
        }
    }
    // Lower-case letters have no value here; a typed one has to go through ApplyExpansionKey
    // first, which turns it into upper case.
    EXPECT_EQ(engine::DigitValue('a'), -1);
    EXPECT_EQ(engine::DigitValue('G'), -1);
}

// The length is that of the field before the key acts. A slot of -1 means that no slot is filled
// or emptied.
struct KeyCase {
    const char* name;
    int baseIndex;
    char key;
    int length;
    char passes; // 0: refused
    int fillSlot;
    int emptySlot;
    bool clearResult;
};

// An accepted digit fills the slot numbered by the old length, so a key at length 3 fills slot 3.
// Backspace empties the slot before it, length - 1, and asks for the result to be cleared even
// when the field is already empty. The two Cyrillic letters look like a Latin a and A but have
// other codes, so they are refused.
const KeyCase kKeyCases[] = {
    {"base2_one_first", kBase2, '1', 0, '1', 0, -1, false},
    {"base2_zero_last_place", kBase2, '0', 5, '0', 5, -1, false},
    {"base2_two_refused", kBase2, '2', 0, 0, -1, -1, false},
    {"base8_seven", kBase8, '7', 2, '7', 2, -1, false},
    {"base8_eight_refused", kBase8, '8', 2, 0, -1, -1, false},
    {"base8_letter_refused", kBase8, 'a', 2, 0, -1, -1, false},
    {"base16_nine", kBase16, '9', 1, '9', 1, -1, false},
    {"base16_f_upper_cased", kBase16, 'f', 3, 'F', 3, -1, false},
    {"base16_a_upper_cased", kBase16, 'a', 0, 'A', 0, -1, false},
    {"base16_upper_F", kBase16, 'F', 4, 'F', 4, -1, false},
    {"base16_g_refused", kBase16, 'g', 0, 0, -1, -1, false},
    {"base16_G_refused", kBase16, 'G', 0, 0, -1, -1, false},
    {"cyrillic_a_refused", kBase16, '\xE0', 0, 0, -1, -1, false},
    {"cyrillic_A_refused", kBase16, '\xC0', 0, 0, -1, -1, false},
    {"space_refused", kBase16, ' ', 0, 0, -1, -1, false},
    {"ctrl_v_refused", kBase16, '\x16', 0, 0, -1, -1, false},
    {"comma_refused", kBase8, ',', 0, 0, -1, -1, false},
    {"minus_refused", kBase8, '-', 0, 0, -1, -1, false},
    // A full field: the digit still passes (it may replace a selection) but
    // no slot changes.
    {"base2_digit_at_six", kBase2, '1', 6, '1', -1, -1, false},
    {"base16_letter_at_six", kBase16, 'c', 6, 'C', -1, -1, false},
    {"base2_foreign_at_six", kBase2, '5', 6, 0, -1, -1, false},
    {"backspace_at_0", kBase2, '\b', 0, '\b', -1, -1, true},
    {"backspace_at_1", kBase2, '\b', 1, '\b', -1, 0, true},
    {"backspace_at_2", kBase8, '\b', 2, '\b', -1, 1, true},
    {"backspace_at_3", kBase16, '\b', 3, '\b', -1, 2, true},
    {"backspace_at_4", kBase2, '\b', 4, '\b', -1, 3, true},
    {"backspace_at_5", kBase8, '\b', 5, '\b', -1, 4, true},
    {"backspace_at_6", kBase16, '\b', 6, '\b', -1, 5, true},
};

class ExpansionKeyRule : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ExpansionKeyRule, PassesFillsOrEmpties) {
    const KeyCase& c = GetParam();
    const engine::ExpansionKey effect = engine::ApplyExpansionKey(c.baseIndex, c.key, c.length);
    EXPECT_EQ(effect.key, c.passes);
    EXPECT_EQ(effect.fillSlot, c.fillSlot);
    EXPECT_EQ(effect.emptySlot, c.emptySlot);
    EXPECT_EQ(effect.clearResult, c.clearResult);
}

INSTANTIATE_TEST_SUITE_P(Positional, ExpansionKeyRule, ::testing::ValuesIn(kKeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Typing a whole number key by key fills the row in order, the field's text
// converts to what the row shows, and after each key at the end the row the
// key rule builds is the row of the field's text.
TEST(Positional, TypingFillsTheRowLeftToRight) {
    // Six digits, two erased and typed again, so the row is filled, emptied from its end and
    // filled once more.
    const std::string typed = "1a2b3c\b\b3c";
    std::string field;
    // The braces set each slot to 0, the mark of an empty slot; without them the first comparison
    // would read undefined values.
    std::array<char, engine::kExpansionSlots> row{};
    for (const char key : typed) {
        // The rule must see the length before the key, so the field is changed only after the row.
        // With the order reversed, the first digit would go to slot 1.
        const engine::ExpansionKey effect =
            engine::ApplyExpansionKey(kBase16, key, static_cast<int>(field.size()));
        ASSERT_NE(effect.key, 0);
        if (effect.fillSlot >= 0) row[static_cast<std::size_t>(effect.fillSlot)] = effect.key;
        if (effect.emptySlot >= 0) row[static_cast<std::size_t>(effect.emptySlot)] = 0;
        // pop_back needs a field that is not empty, which holds because both backspaces follow six
        // digits.
        if (effect.key == '\b') field.pop_back();
        else field += effect.key;
        EXPECT_EQ(row, engine::ExpansionSlots(field)) << field;
    }
    // All six characters are compared, so a slot left empty would show up as a zero character.
    EXPECT_EQ(std::string(row.begin(), row.end()), "1A2B3C");
    EXPECT_EQ(engine::PositionalToDecimal(field, kBase16), "1715004");
}

// The field text may be shorter or longer than the row: missing characters leave empty slots at
// the end, and a seventh character is not shown.
struct SlotsCase {
    const char* name;
    const char* field;
    const char* slots; // six characters, '_' for an empty slot
};

// What the row shows after edits anywhere in the field: exactly the field's
// characters, whichever way they got there, digits of the base or not.
const SlotsCase kSlotsCases[] = {
    {"empty_field", "", "______"},
    {"one_digit", "1", "1_____"},
    {"digit_deleted_in_the_middle", "10101", "10101_"},
    {"digit_replaced_in_the_middle", "101001", "101001"},
    {"typed_over_a_selection", "1", "1_____"},
    {"pasted_letters", "1A2B3C", "1A2B3C"},
    {"pasted_foreign_digit", "101201", "101201"},
    {"pasted_space", " FFFFF", " FFFFF"},
    {"pasted_cyrillic", "10\xEE", "10\xEE___"},
    {"longer_than_the_row", "1234567", "123456"},
};

class ExpansionSlotsOfField : public ::testing::TestWithParam<SlotsCase> {};

TEST_P(ExpansionSlotsOfField, ShowTheFieldSlotBySlot) {
    const SlotsCase& c = GetParam();
    std::string expected = c.slots;
    // The underscore only makes empty slots visible in the table; the engine marks them with 0.
    // Both strings keep their zeros, so the comparison covers the whole row.
    for (char& ch : expected) {
        if (ch == '_') ch = 0;
    }
    const std::array<char, engine::kExpansionSlots> slots = engine::ExpansionSlots(c.field);
    EXPECT_EQ(std::string(slots.begin(), slots.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(Positional, ExpansionSlotsOfField, ::testing::ValuesIn(kSlotsCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
