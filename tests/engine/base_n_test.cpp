// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal numbers in base N: integer digits by division, exact fractional
// digits by multiplication, and every way the two texts can be refused.
#include "engine/base_n.h"
#include "engine/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the conversion table. Base and number go in as typed text, and the result must match
// character for character, so the decimal comma, the number of places and the parentheses around
// digits above nine are all part of what is checked: "(15)(15)" is two digits, 15 * 16 + 15 = 255.
struct ConvertCase {
    const char* name;
    const char* base;
    const char* number;
    const char* result;
};

// Fractional digits are cut off, not rounded, and there are as many as were typed. "0,1" in base 2
// has one place: 1 * 2 = 2 stays below ten, so the digit is 0 and the rest is dropped. "1,999" in
// base 200 has three: 999 * 200 = 199800 gives 199, 800 * 200 = 160000 gives 160, and 000 gives 0.
const ConvertCase kConvertCases[] = {
    {"ten_in_2", "2", "10", "1010"},
    {"hundred_in_8", "8", "100", "144"},
    {"sixteen_in_16", "16", "16", "10"},
    {"digits_above_nine_in_parentheses", "16", "255", "(15)(15)"},
    {"ten_alone_in_11", "11", "10", "(10)"},
    {"largest_field_in_2", "2", "999999999", "111011100110101100100111111111"},
    {"largest_field_in_16", "16", "999999999", "3(11)9(10)(12)9(15)(15)"},
    {"largest_integer_in_2", "2", "2147483647", "1111111111111111111111111111111"},
    {"zero_in_2", "2", "0", "0"},
    {"zero_in_16", "16", "0", "0"},
    {"zero_in_256", "256", "0", "0"},
    {"leading_zeros", "2", "05", "101"},
    {"zeros_only", "7", "00", "0"},
    {"base_text_with_plus", "+2", "5", "101"},
    {"base_text_in_hex", "$10", "255", "(15)(15)"},
    {"fraction_in_2", "2", "10,25", "1010,01"},
    {"half_in_2", "2", "0,5", "0,1"},
    {"tenth_in_2_truncated", "2", "0,1", "0,0"},
    {"three_quarters_in_16", "16", "0,75", "0,(12)0"},
    {"three_and_a_half_in_3", "3", "3,5", "10,1"},
    {"as_many_places_as_typed", "2", "0,50", "0,10"},
    {"fraction_with_zero_digits", "2", "1,00", "1,00"},
    {"integer_part_of_zeros", "2", "00,5", "0,1"},
    // Exact digits of the typed fraction, where a double would come out low.
    {"exact_three_tenths_in_10", "10", "0,3", "0,3"},
    {"exact_thirty_hundredths_in_10", "10", "0,30", "0,30"},
    {"exact_five_and_three_tenths_in_10", "10", "5,3", "5,3"},
    {"exact_quarter_in_10", "10", "0,25", "0,25"},
    {"exact_six_tenths_in_5", "5", "0,6", "0,3"},
    {"exact_eight_tenths_in_15", "15", "0,8", "0,(12)"},
    {"eight_places_in_10", "10", "0,12345678", "0,12345678"},
    {"ten_places_in_10", "10", "0,1234567891", "0,1234567891"},
    {"many_leading_zeros_in_fraction", "10", "0,00000000000000000001",
     "0,00000000000000000001"},
    {"nearly_one_in_2", "2", "0,99999999", "0,11111111"},
    {"third_in_3_ends_at_once", "3", "0,3", "0,0"},
    // Bases above 16 follow the same rules, digits up to (255).
    {"base_17", "17", "16", "(16)"},
    {"base_36", "36", "71", "1(35)"},
    {"base_256_integer", "256", "65535", "(255)(255)"},
    {"base_256_one_digit", "256", "256", "10"},
    {"base_256_fraction", "256", "0,5", "0,(128)"},
    {"base_200_fraction", "200", "1,999", "1,(199)(160)0"},
};

class DecimalToBaseTable : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(DecimalToBaseTable, Converts) {
    const ConvertCase& c = GetParam();
    EXPECT_EQ(engine::DecimalToBase(c.base, c.number), c.result);
}

// The row's name becomes the end of the test's name, so it must be unique within its table and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BaseN, DecimalToBaseTable, ::testing::ValuesIn(kConvertCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The kind of exception a row expects: ConversionError, SignedNumberError or BaseOutOfRangeError,
// in that order.
enum class Refusal { Conversion, Sign, Range };

struct RefuseCase {
    const char* name;
    const char* base;
    const char* number;
    Refusal kind;
    // Just the faulty piece, not the whole input. The number is split at its first comma, so
    // "1,2,3" is refused for "2,3", and ",5" for the empty text before its comma.
    const char* named; // the text the error carries
};

// Several rows sit just past a limit the conversion table reaches: 2147483648 follows the largest
// integer accepted there. A fraction is limited by its value rather than its length, since twenty
// places with leading zeros convert while 12345678901 is refused. Rows with two faults pin the
// order of the checks, in which the range of the base comes last.
const RefuseCase kRefuseCases[] = {
    {"comma_first", "2", ",5", Refusal::Conversion, ""},
    {"comma_last", "2", "5,", Refusal::Conversion, ""},
    {"comma_alone", "2", ",", Refusal::Conversion, ""},
    {"second_comma", "2", "1,2,3", Refusal::Conversion, "2,3"},
    {"letters_in_number", "2", "12a", Refusal::Conversion, "12a"},
    {"letters_in_fraction", "2", "1,5b", Refusal::Conversion, "5b"},
    {"integer_too_large", "2", "2147483648", Refusal::Conversion, "2147483648"},
    {"fraction_too_long", "2", "0,12345678901", Refusal::Conversion, "12345678901"},
    {"hex_integer_part", "2", "$A", Refusal::Conversion, "$A"},
    {"hex_all_ones_is_no_number", "2", "$FFFFFFFF", Refusal::Conversion, "$FFFFFFFF"},
    {"hex_fraction", "2", "1,0x1", Refusal::Conversion, "0x1"},
    {"space_before_integer", "2", " 5", Refusal::Conversion, " 5"},
    {"space_before_fraction", "2", "5, 3", Refusal::Conversion, " 3"},
    {"minus_integer", "2", "-5", Refusal::Sign, "-5"},
    {"plus_integer", "2", "+5", Refusal::Sign, "+5"},
    {"minus_zero", "2", "-0,5", Refusal::Sign, "-0"},
    {"minus_fraction", "2", "5,-3", Refusal::Sign, "-3"},
    {"plus_fraction", "2", "5,+3", Refusal::Sign, "+3"},
    {"empty_base", "", "5", Refusal::Conversion, ""},
    {"letters_in_base", "a", "5", Refusal::Conversion, "a"},
    {"fraction_in_base", "2,5", "5", Refusal::Conversion, "2,5"},
    // The number is read before the base, so its fault is the one named.
    {"number_fault_wins_over_base", "x", "5,", Refusal::Conversion, ""},
    {"sign_wins_over_base", "x", "-5", Refusal::Sign, "-5"},
    {"number_fault_wins_over_range", "1", "1,2,3", Refusal::Conversion, "2,3"},
    // The text after the first comma is read whole before any sign is judged.
    {"second_comma_wins_over_sign", "2", "-5,3,4", Refusal::Conversion, "3,4"},
    {"base_0", "0", "5", Refusal::Range, "0"},
    {"base_1", "1", "5", Refusal::Range, "1"},
    {"base_1_fraction", "1", "0,5", Refusal::Range, "1"},
    {"base_negative", "-2", "5", Refusal::Range, "-2"},
    {"base_257", "257", "5", Refusal::Range, "257"},
    {"base_huge", "2147483647", "5", Refusal::Range, "2147483647"},
};

class DecimalToBaseRefusal : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(DecimalToBaseRefusal, NamesTheFaultyText) {
    const RefuseCase& c = GetParam();
    try {
        const std::string result = engine::DecimalToBase(c.base, c.number);
        // Reached when nothing was thrown. An exception of a type not caught below leaves the test
        // body, and googletest reports that as a failure as well.
        FAIL() << "gave " << result;
    } catch (const engine::SignedNumberError& e) {
        // This handler has to stand before the one for ConversionError, because a
        // SignedNumberError is also a ConversionError and would otherwise be caught there, failing
        // the check of the kind.
        EXPECT_EQ(c.kind, Refusal::Sign);
        EXPECT_EQ(e.text, c.named);
    } catch (const engine::ConversionError& e) {
        EXPECT_EQ(c.kind, Refusal::Conversion);
        EXPECT_EQ(e.text, c.named);
    } catch (const engine::BaseOutOfRangeError& e) {
        EXPECT_EQ(c.kind, Refusal::Range);
        EXPECT_EQ(e.text, c.named);
        // The error carries the base as a number besides its text. Comparing the two works because
        // the range rows write their base in plain decimal; a row such as "+1" would fail here.
        EXPECT_EQ(std::to_string(e.base), c.named);
    }
}

INSTANTIATE_TEST_SUITE_P(BaseN, DecimalToBaseRefusal, ::testing::ValuesIn(kRefuseCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BaseN, SignedNumberIsAConversionErrorToo) {
    // A caller that handles just ConversionError relies on this to catch signed numbers too.
    EXPECT_THROW(engine::DecimalToBase("2", "-5"), engine::ConversionError);
}

TEST(BaseN, FormatBaseDigit) {
    // The form changes between 9 and 10: one bare character up to nine, the decimal value in
    // parentheses from ten on, with no letters even for 15.
    EXPECT_EQ(engine::FormatBaseDigit(0), "0");
    EXPECT_EQ(engine::FormatBaseDigit(9), "9");
    EXPECT_EQ(engine::FormatBaseDigit(10), "(10)");
    EXPECT_EQ(engine::FormatBaseDigit(15), "(15)");
    EXPECT_EQ(engine::FormatBaseDigit(255), "(255)");
}

// Every base the window can reach, and past it: the result read back in its
// own base is the number typed, and each digit is below the base.
TEST(BaseN, IntegerDigitsReadBackInEveryBase) {
    for (int base = 2; base <= 256; ++base) {
        // 1 is a single digit in each base, 255 and 256 lie on both sides of the step to a second
        // digit in base 256, and 999999999 gives the longest texts.
        for (const int number : {1, 7, 255, 256, 4095, 999999999}) {
            const std::string text = engine::DecimalToBase(std::to_string(base), std::to_string(number));
            long long value = 0;
            for (std::size_t i = 0; i < text.size(); ++i) {
                int digit = 0;
                if (text[i] == '(') {
                    const std::size_t close = text.find(')', i);
                    digit = std::stoi(text.substr(i + 1, close - i - 1));
                    // "(5)" would read back to the right value, so the comparison at the end could
                    // not notice needless parentheses.
                    ASSERT_GE(digit, 10) << text;
                    // Leaves the index on the closing parenthesis, and the loop's own step then
                    // moves past it.
                    i = close;
                } else {
                    digit = text[i] - '0';
                }
                // The value alone does not prove the digits: in base 10 the text "(10)" would also
                // read back as 10.
                ASSERT_LT(digit, base) << text;
                // The digits are folded from the left. "1(35)" in base 36 gives 1, then 1 * 36 +
                // 35 = 71.
                value = value * base + digit;
            }
            EXPECT_EQ(value, number) << "base " << base << ": " << text;
        }
    }
}

} // namespace

// The multiplications behind the fractional digits, as they are written by
// hand: each product's whole part is the next digit, its fraction the next
// step's, with as many places as were typed.
TEST(BaseN, FractionSteps) {
    using engine::FractionStep;
    // With two places typed, a product of 100 or more carries a digit: 25 * 2 = 50 gives 0 and
    // leaves "50", then 50 * 2 = 100 gives 1 and leaves "00".
    EXPECT_EQ(engine::FractionSteps("25", 2), (std::vector<FractionStep>{{"25", 0, "50"}, {"50", 1, "00"}}));
    // A remainder of "00" does not end the steps, since there is one step for each typed place.
    EXPECT_EQ(engine::FractionSteps("75", 16), (std::vector<FractionStep>{{"75", 12, "00"}, {"00", 0, "00"}}));
    EXPECT_EQ(engine::FractionSteps("1", 2), (std::vector<FractionStep>{{"1", 0, "2"}}));
    EXPECT_TRUE(engine::FractionSteps("", 2).empty());
    // The digits are those DecimalToBase writes.
    std::string digits = "0,";
    // 375 * 8 = 3000 gives 3 and leaves "000", which adds two zeros, so the text becomes "0,300".
    for (const FractionStep& step : engine::FractionSteps("375", 8)) digits += engine::FormatBaseDigit(step.digit);
    EXPECT_EQ(digits, engine::DecimalToBase("8", "0,375"));
}
