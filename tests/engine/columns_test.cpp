// SPDX-License-Identifier: GPL-3.0-or-later
// Column addition, subtraction, multiplication and long division in every
// base from 2 to 16, against the oracle's 128-bit arithmetic.
#include "engine/columns.h"

#include "numbers_oracle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using oracle::u128;

// Places count from the right, starting at 0, so DigitAt("2E0", 1) is 14. A place past the front
// of the text reads as 0, which lets numbers of different lengths be compared column by column.
// Letters must be upper case: the arithmetic would turn 'a' into 42.
int DigitAt(const std::string& text, std::size_t place) {
    if (place >= text.size()) return 0;
    const char ch = text[text.size() - 1 - place];
    return ch <= '9' ? ch - '0' : ch - 'A' + 10;
}

TEST(Columns, CarriesOfASumInBase16) {
    // 1F9 + E7 = 2E0: 9 + 7 carries, F + E + 1 carries, 1 + 1.
    const auto s = engine::AddInColumns("1f9", "00E7", 16);
    EXPECT_EQ(s.top, "1F9");
    EXPECT_EQ(s.bottom, "E7");
    EXPECT_EQ(s.result, "2E0");
    // Entry k is what place k receives, lowest place first, so entry 0 is 0.
    EXPECT_EQ(s.carries, (std::vector<int>{0, 1, 1}));
    // The last carry makes a new place.
    const auto b = engine::AddInColumns("111", "1", 2);
    EXPECT_EQ(b.result, "1000");
    EXPECT_EQ(b.carries, (std::vector<int>{0, 1, 1, 1}));
}

TEST(Columns, BorrowsThroughZeros) {
    struct Case {
        const char *first, *second;
        int base;
        const char* result;
        bool negative;
        // A place gives 1 from its digit (taken) and the place below receives it as one whole base
        // (lent), so minuend is digit - taken + lent * base. In 302 - 17 in base 8, place 0 has 2
        // + 8 = 10, place 1 has 0 - 1 + 8 = 7 and place 2 has 3 - 1 = 2; less 7, 1 and 0 that
        // leaves 263.
        std::vector<int> taken, lent, minuend; // lowest place first
    };
    const Case cases[] = {
        {"1000", "1", 2, "111", false, {0, 1, 1, 1}, {1, 1, 1, 0}, {2, 1, 1, 0}},
        {"1000", "1", 16, "FFF", false, {0, 1, 1, 1}, {1, 1, 1, 0}, {16, 15, 15, 0}},
        {"5", "7", 8, "2", true, {0}, {0}, {7}}, // the larger on top, the result negative
        {"302", "17", 8, "263", false, {0, 1, 1}, {1, 1, 0}, {10, 7, 2}},
        {"1010", "1010", 2, "0", false, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        const auto d = engine::SubtractInColumns(c.first, c.second, c.base);
        EXPECT_EQ(d.result, c.result) << c.first << " - " << c.second;
        EXPECT_EQ(d.negative, c.negative) << c.first << " - " << c.second;
        EXPECT_EQ(d.taken, c.taken) << c.first << " - " << c.second;
        EXPECT_EQ(d.lent, c.lent) << c.first << " - " << c.second;
        EXPECT_EQ(d.minuend, c.minuend) << c.first << " - " << c.second;
    }
}

TEST(Columns, PartialProductsAndALongDivision) {
    const auto p = engine::MultiplyInColumns("1011", "101", 2);
    ASSERT_EQ(p.partials.size(), 3u);
    EXPECT_EQ(p.partials[0].digits, "1011");
    EXPECT_EQ(p.partials[1].digits, "0");
    EXPECT_EQ(p.partials[2].digits, "1011");
    // The digits leave out the shift, which place holds: 1011 at place 2 counts as 101100, and
    // with 1011 from place 0 it makes 110111.
    EXPECT_EQ(p.partials[2].place, 2);
    EXPECT_EQ(p.result, "110111");

    const auto q = engine::DivideInColumns("101101", "11", 2);
    EXPECT_EQ(q.quotient, "1111");
    EXPECT_EQ(q.remainder, "0");
    // The first step ends at index 2 because 1 and 10 are both less than 11. After that each rest
    // takes the next digit of the dividend behind it: 10 and 1 make 101, then 10 and 0 make 100.
    EXPECT_EQ(q.steps, (std::vector<engine::DivisionStep>{{2, "101", '1', "11", "10"},
                                                          {3, "101", '1', "11", "10"},
                                                          {4, "100", '1', "11", "1"},
                                                          {5, "11", '1', "11", "0"}}));
    // A zero digit of the quotient subtracts nothing.
    const auto z = engine::DivideInColumns("1001", "11", 2);
    EXPECT_EQ(z.quotient, "11");
    EXPECT_EQ(z.steps[1], (engine::DivisionStep{3, "11", '1', "11", "0"}));
    const auto small = engine::DivideInColumns("10", "111", 2);
    EXPECT_EQ(small.quotient, "0");
    EXPECT_EQ(small.remainder, "10");
    // A divisor written as several zeros still counts as zero.
    EXPECT_THROW(engine::DivideInColumns("10", "000", 2), engine::DivisionByZeroError);
    EXPECT_THROW(engine::AddInColumns("1", "1", 17), std::out_of_range);
}

// Random operands of up to 64 bits in every base: the values against the
// oracle, and every carry, borrow, partial product and division step
// consistent with its column.
TEST(Columns, EveryBaseAgainstArithmetic) {
    oracle::Random random(8);
    for (int base = 2; base <= 16; ++base) {
        for (int round = 0; round < 400; ++round) {
            // The random shift varies the lengths of the operands. Below 2^64 each, their product
            // still fits in 128 bits.
            const u128 a = random.Bits() >> random.Between(0, 63);
            const u128 b = random.Bits() >> random.Between(0, 63);
            const std::string x = oracle::Write(a, base), y = oracle::Write(b, base);
            SCOPED_TRACE(x + " and " + y + " in base " + std::to_string(base));

            const auto sum = engine::AddInColumns(x, y, base);
            EXPECT_EQ(sum.result, oracle::Write(a + b, base));
            // Stops here on a mismatch, since the loop indexes carries by the result's places.
            ASSERT_EQ(sum.carries.size(), sum.result.size());
            for (std::size_t k = 0; k < sum.result.size(); ++k) {
                const int next = k + 1 < sum.carries.size() ? sum.carries[k + 1] : 0;
                EXPECT_EQ(DigitAt(x, k) + DigitAt(y, k) + sum.carries[k], DigitAt(sum.result, k) + next * base);
            }

            const auto diff = engine::SubtractInColumns(x, y, base);
            // The oracle's values are unsigned, so the smaller is taken from the larger to keep
            // the difference from wrapping.
            EXPECT_EQ(diff.result, oracle::Write(a > b ? a - b : b - a, base));
            EXPECT_EQ(diff.negative, a < b);
            // Reads top and bottom rather than x and y, because the larger number goes on top
            // whichever came first.
            for (std::size_t k = 0; k < diff.top.size(); ++k) {
                const int above = k + 1 < diff.taken.size() ? diff.taken[k + 1] : 0;
                EXPECT_EQ(diff.lent[k], above) << "place " << k << " receives what the place above gives";
                EXPECT_EQ(diff.minuend[k], DigitAt(diff.top, k) - diff.taken[k] + diff.lent[k] * base);
                EXPECT_EQ(diff.minuend[k] - DigitAt(diff.bottom, k), DigitAt(diff.result, k));
            }

            const auto product = engine::MultiplyInColumns(x, y, base);
            EXPECT_EQ(product.result, oracle::Write(a * b, base));
            ASSERT_EQ(product.partials.size(), y.size());
            for (const auto& partial : product.partials)
                EXPECT_EQ(partial.digits, oracle::Write(a * static_cast<unsigned>(DigitAt(y, static_cast<std::size_t>(partial.place))), base));

            // Division by zero throws; addition, subtraction and multiplication above still run
            // with a zero operand.
            if (b == 0) continue;
            const auto q = engine::DivideInColumns(x, y, base);
            EXPECT_EQ(q.quotient, oracle::Write(a / b, base));
            EXPECT_EQ(q.remainder, oracle::Write(a % b, base));
            u128 rest = 0;
            for (std::size_t i = 0; i < q.steps.size(); ++i) {
                const auto& step = q.steps[i];
                const u128 part = oracle::Read(step.part, base);
                // The end index counts from the left and DigitAt from the right, hence the
                // conversion below. Only the first part may span several digits.
                const u128 prefix = oracle::Read(x.substr(0, step.end + 1), base);
                // The part is what is left of the head of the dividend read so far.
                EXPECT_EQ(part, i == 0 ? prefix : rest * static_cast<unsigned>(base) + static_cast<unsigned>(DigitAt(x, x.size() - 1 - step.end)));
                const unsigned digit = static_cast<unsigned>(DigitAt(std::string(1, step.digit), 0));
                EXPECT_EQ(oracle::Read(step.subtracted, base), b * digit);
                rest = oracle::Read(step.rest, base);
                EXPECT_EQ(rest, part - b * digit);
                // A rest below the divisor shows the digit was the largest that fits, and keeps
                // the next quotient digit below the base.
                EXPECT_LT(rest, b);
            }
        }
    }
}

} // namespace
