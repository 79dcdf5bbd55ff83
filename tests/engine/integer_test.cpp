// SPDX-License-Identifier: GPL-3.0-or-later
// The one integer reading every window and code text relies on.
#include "engine/cp1251.h"
#include "engine/errors.h"
#include "engine/integer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks how text becomes a 32-bit integer and back, and how characters map to Windows-1251 bytes.
// Each row of the table goes through StrToInt once: a row with a value must give that number, and
// a row without one must raise ConversionError carrying the untouched text. The remaining tests
// call IntToStr and the cp1251 functions directly, and nothing is shared between tests but the
// constant table.
struct ReadCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> value; // nullopt: the text must be refused
};

// Hex digits fill the 32 bits directly, so $FFFFFFFF is -1 and $80000000 the smallest value, while
// decimal text must lie within the signed range. Leading zeros do not count towards the hex width.
// Spaces are accepted in front only. The smallest value is written as a subtraction because
// 2147483648 alone does not fit an int.
const ReadCase kReadCases[] = {
    {"plain", "65", 65},
    {"zero", "0", 0},
    {"leading_zeros", "000123", 123},
    {"leading_spaces", "   42", 42},
    {"plus_sign", "+7", 7},
    {"minus_sign", "-7", -7},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"overflow", "2147483648", std::nullopt},
    {"underflow", "-2147483649", std::nullopt},
    {"long_overflow", "99999999999999999999", std::nullopt},
    {"two_signs", "+-1", std::nullopt},
    {"sign_alone", "-", std::nullopt},
    {"dollar_hex", "$41", 65},
    {"0x_hex", "0x41", 65},
    {"0X_hex", "0X41", 65},
    {"x_hex", "x41", 65},
    {"X_hex_lower_digits", "Xff", 255},
    {"hex_mixed_case", "$aBc", 0xABC},
    {"hex_all_ones_is_minus_one", "$FFFFFFFF", -1},
    {"hex_high_bit", "$80000000", -2147483647 - 1},
    {"hex_too_wide", "$100000000", std::nullopt},
    {"hex_leading_zeros", "$000000001", 1},
    {"hex_after_spaces", "  $10", 16},
    {"hex_prefix_alone", "$", std::nullopt},
    {"0x_alone", "0x", std::nullopt},
    {"sign_before_dollar", "-$10", std::nullopt},
    {"sign_before_0x", "+0x10", std::nullopt},
    {"hex_bad_digit", "$1G", std::nullopt},
    {"empty", "", std::nullopt},
    {"spaces_only", "   ", std::nullopt},
    {"comma", "1,5", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"trailing_space", "12 ", std::nullopt},
    {"inner_space", "1 2", std::nullopt},
    {"line_break", "105\r\n65", std::nullopt},
};

class StrToIntTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StrToIntTable, ReadsOrRefuses) {
    const ReadCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(engine::StrToInt(c.text), *c.value);
    } else {
        try {
            engine::StrToInt(c.text);
            // Reached only if nothing was thrown. Another type of exception passes the handler
            // below and fails the test as well.
            FAIL() << "accepted " << c.text;
        } catch (const engine::ConversionError& e) {
            EXPECT_EQ(e.text, c.text) << "the error must name the whole text";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Integer, StrToIntTable, ::testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(IntToStr, NoLeadingZerosNoPlusSign) {
    EXPECT_EQ(engine::IntToStr(0), "0");
    EXPECT_EQ(engine::IntToStr(16777215), "16777215");
    EXPECT_EQ(engine::IntToStr(-5), "-5");
}

TEST(Cp1251, EveryByteSurvivesARoundTripAndRussianLettersHaveTheirCodes) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        const char16_t u = engine::cp1251::ToUnicode(static_cast<unsigned char>(b));
        // A full round trip also proves that no two bytes share a character, or one of them would
        // come back as the other.
        EXPECT_EQ(engine::cp1251::FromUnicode(u), b) << b;
    }
    EXPECT_EQ(engine::cp1251::FromUnicode(u'А'), 192);
    EXPECT_EQ(engine::cp1251::FromUnicode(u'я'), 255);
    EXPECT_EQ(engine::cp1251::FromUnicode(u'Ё'), 0xA8);
    EXPECT_EQ(engine::cp1251::FromUnicode(u'№'), 0xB9);
    EXPECT_EQ(engine::cp1251::FromUnicode(u'中'), -1);
    EXPECT_TRUE(engine::cp1251::Has(U'Ж'));
    // Windows-1251 assigns no character to byte 0x98, yet the round trip needs a code for it, so
    // the code point of the same value counts as present.
    EXPECT_TRUE(engine::cp1251::Has(0x98));
    EXPECT_FALSE(engine::cp1251::Has(U'中'));
    // Beyond the first 65,536, though its low half is Ж's.
    EXPECT_FALSE(engine::cp1251::Has(0x10416));
    // A character outside the table becomes one question mark, so the other characters are kept.
    EXPECT_EQ(engine::cp1251::Encode(u"Да中"), "\xC4\xE0?");
    EXPECT_EQ(engine::cp1251::Decode("\xCF\xF0\xE8\xE2\xE5\xF2"), u"Привет");
}

} // namespace
