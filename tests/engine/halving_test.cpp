// SPDX-License-Identifier: GPL-3.0-or-later
// The division table behind the decimal-to-binary window.
#include "engine/errors.h"
#include "engine/halving.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using engine::HalvingRow;

struct HalvingCase {
    const char* name;
    const char* text;
    // Each row holds dividend, divisor and remainder, as text.
    std::vector<HalvingRow> rows;
    const char* result;
};

// 13 gives 6 remainder 1, 6 gives 3 remainder 0, 3 gives 1 remainder 1 and 1 gives 0 remainder 1;
// read upwards that is 1101. The first cell keeps the text as typed, "05" or "$0D", while the
// later dividends are computed. Zero still takes one division, so the table is never without a
// row.
const HalvingCase kHalvingCases[] = {
    {"thirteen", "13",
     {{"13", "2", "1"}, {"6", "2", "0"}, {"3", "2", "1"}, {"1", "2", "1"}}, "1101"},
    {"zero", "0", {{"0", "2", "0"}}, "0"},
    {"one", "1", {{"1", "2", "1"}}, "1"},
    {"two", "2", {{"2", "2", "0"}, {"1", "2", "1"}}, "10"},
    {"leading_zero_kept_in_first_cell", "05",
     {{"05", "2", "1"}, {"2", "2", "0"}, {"1", "2", "1"}}, "101"},
    {"pasted_hex_read_as_integer", "$0D",
     {{"$0D", "2", "1"}, {"6", "2", "0"}, {"3", "2", "1"}, {"1", "2", "1"}}, "1101"},
    {"minus_zero_is_zero", "-0", {{"-0", "2", "0"}}, "0"},
};

// The fixture has the same name as the engine's result type, so the test has to write
// engine::HalvingTable in full.
class HalvingTable : public ::testing::TestWithParam<HalvingCase> {};

TEST_P(HalvingTable, RowsResultAndRowCounts) {
    const HalvingCase& c = GetParam();
    const engine::HalvingTable table = engine::HalveToBinary(c.text);
    EXPECT_EQ(table.rows, c.rows);
    EXPECT_EQ(table.result, c.result);
    // The quotient that ends the loop gets no row of its own and is kept apart from the rows.
    EXPECT_EQ(table.finalQuotient, "0") << "the hidden row after the last one";
    // One report per division, counting the header row: 2, 3, ...
    std::vector<int> counts(c.rows.size());
    // For 13, with four divisions, the expected counts are 2, 3, 4, 5.
    std::iota(counts.begin(), counts.end(), 2);
    EXPECT_EQ(table.rowCounts, counts);
}

INSTANTIATE_TEST_SUITE_P(Halving, HalvingTable, ::testing::ValuesIn(kHalvingCases),
                         [](const auto& row) { return std::string(row.param.name); });

// 999999 lies between 2^19 = 524288 and 2^20 = 1048576, so it has 20 binary digits and takes 20
// divisions.
TEST(Halving, LargestSixDigitNumberGivesTwentyRowsAndFifteenGrowths) {
    const engine::HalvingTable table = engine::HalveToBinary("999999");
    EXPECT_EQ(table.result, "11110100001000111111");
    // An ASSERT, because front(), back() and index 1 below are undefined on a table that is too
    // short.
    ASSERT_EQ(table.rows.size(), 20u);
    EXPECT_EQ(table.rows.front(), (HalvingRow{"999999", "2", "1"}));
    EXPECT_EQ(table.rows[1], (HalvingRow{"499999", "2", "1"}));
    EXPECT_EQ(table.rows.back(), (HalvingRow{"1", "2", "1"}));
    // Reading the remainders from the bottom up gives the result.
    std::string bottomUp;
    for (auto it = table.rows.rbegin(); it != table.rows.rend(); ++it) bottomUp += it->remainder;
    EXPECT_EQ(bottomUp, table.result);
    // Each dividend is the previous one halved.
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        // Integer division drops the half, as the table does: 999999 / 2 is 499999.
        EXPECT_EQ(std::stoi(table.rows[i].dividend), std::stoi(table.rows[i - 1].dividend) / 2)
            << i;
    }
    ASSERT_EQ(table.rowCounts.size(), 20u);
    EXPECT_EQ(table.rowCounts.front(), 2);
    EXPECT_EQ(table.rowCounts.back(), 21);
    // The counts run from 2 to 21, and those from 7 up to 21 are 15.
    EXPECT_EQ(std::count_if(table.rowCounts.begin(), table.rowCounts.end(),
                            [](int n) { return n >= 7; }),
              15);
}

// The ladder written by hand: each step subtracts the quotient times 2, and
// its quotient is the next step's dividend.
TEST(Halving, LadderStepsFollowTheTable) {
    using engine::LadderStep;
    // A step reads dividend, product, remainder, quotient: 37 - 36 = 1, and 36 is 18 times 2. The
    // ladder stops after the step whose quotient is 0, and its remainders read upwards give
    // 100101.
    EXPECT_EQ(engine::HalvingLadder("37"), (std::vector<LadderStep>{{"37", "36", "1", "18"},
                                                                    {"18", "18", "0", "9"},
                                                                    {"9", "8", "1", "4"},
                                                                    {"4", "4", "0", "2"},
                                                                    {"2", "2", "0", "1"},
                                                                    {"1", "0", "1", "0"}}));
    EXPECT_EQ(engine::HalvingLadder("0"), (std::vector<LadderStep>{{"0", "0", "0", "0"}}));
    // The typed "05" stays as it is, but the product 4 and the quotient 2 come from the value 5.
    EXPECT_EQ(engine::HalvingLadder("05").front(), (LadderStep{"05", "4", "1", "2"}));
    EXPECT_THROW(engine::HalvingLadder("1,5"), engine::ConversionError);
    // Every step of the ladder is a row of the window's table.
    for (int n = 0; n <= 1000; ++n) {
        const engine::HalvingTable table = engine::HalveToBinary(std::to_string(n));
        const std::vector<LadderStep> ladder = engine::HalvingLadder(std::to_string(n));
        // The sizes have to match before the loop indexes both lists with one counter.
        ASSERT_EQ(ladder.size(), table.rows.size()) << n;
        for (std::size_t i = 0; i < ladder.size(); ++i) {
            EXPECT_EQ(ladder[i].dividend, table.rows[i].dividend);
            EXPECT_EQ(ladder[i].remainder, table.rows[i].remainder);
        }
    }
}

TEST(Halving, DivisionLadderOfOtherBases) {
    using engine::LadderStep;
    // Remainders stay decimal numbers: 255 - 240 leaves "15" and not the digit F.
    EXPECT_EQ(engine::DivisionLadder("255", 16), (std::vector<LadderStep>{{"255", "240", "15", "15"},
                                                                         {"15", "0", "15", "0"}}));
    // 100 is 12 times 8 and 4 over, 12 is 8 and 4 over, then 1 is left; upwards that reads 144 in
    // octal.
    EXPECT_EQ(engine::DivisionLadder("100", 8), (std::vector<LadderStep>{{"100", "96", "4", "12"},
                                                                        {"12", "8", "4", "1"},
                                                                        {"1", "0", "1", "0"}}));
    EXPECT_EQ(engine::DivisionLadder("0", 16), (std::vector<LadderStep>{{"0", "0", "0", "0"}}));
    // A bad base and a bad number are told apart by type: out_of_range for the base,
    // ConversionError for the text. In base 1 the quotient would never get smaller, so the ladder
    // could not end.
    EXPECT_THROW(engine::DivisionLadder("10", 1), std::out_of_range);
    EXPECT_THROW(engine::DivisionLadder("10", 37), std::out_of_range);
    EXPECT_THROW(engine::DivisionLadder("-5", 8), engine::ConversionError);
}

// Only pasting puts such text into the field; nothing is produced, and the
// error names the whole text.
class HalvingRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(HalvingRefuses, WithTheWholeText) {
    try {
        engine::HalveToBinary(GetParam());
        FAIL() << "accepted " << GetParam();
    } catch (const engine::ConversionError& e) {
        // For "12a" the error carries all three characters and not just the letter, unlike the
        // code text errors, which name a single piece.
        EXPECT_EQ(e.text, GetParam());
    }
}

// A minus sign or a dollar sign is not refused as such, since "-0" and "$0D" are converted above;
// here it is the value behind it that is not accepted.
INSTANTIATE_TEST_SUITE_P(Halving, HalvingRefuses,
                         ::testing::Values("", "1,5", "12a", "abc", "-5", "-1", "$FFFFFFFF"));

} // namespace
