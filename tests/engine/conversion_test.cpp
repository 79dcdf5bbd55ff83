// SPDX-License-Identifier: GPL-3.0-or-later
// The working of a decimal number written in another base: its ladder and
// its multiplications give the result's digits, and the fraction's period
// is where the oracle finds the remainders repeat.
#include "engine/conversion.h"
#include "engine/errors.h"

#include "numbers_oracle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using oracle::u128;

std::string Digit(int d) { return engine::FormatBaseDigit(d); }

// The digits the working shows, put together as the window writes them.
std::string Reassembled(const engine::BaseNWorking& w) {
    std::string s;
    for (const int d : w.wholeDigits) s += Digit(d);
    if (!w.hasFraction) return s;
    s += ',';
    for (std::size_t i = 0; i < w.requested; ++i) s += Digit(w.steps[i].digit);
    return s;
}

// Where the remainders of numerator · base^k modulo 10^places first repeat,
// found by walking them (Brent's way).
engine::FractionPeriod Walked(std::uint64_t numerator, std::uint64_t denominator, int base) {
    engine::FractionPeriod p{.known = true, .start = 0, .length = 0};
    const auto step = [&](std::uint64_t r) { return static_cast<std::uint64_t>(u128{r} * static_cast<unsigned>(base) % denominator); };
    std::size_t power = 1, length = 1;
    std::uint64_t tortoise = numerator, hare = step(numerator);
    while (tortoise != hare) {
        if (power == length) {
            tortoise = hare;
            power *= 2;
            length = 0;
        }
        hare = step(hare);
        ++length;
    }
    std::uint64_t a = numerator, b = numerator;
    for (std::size_t i = 0; i < length; ++i) b = step(b);
    while (a != b) {
        a = step(a);
        b = step(b);
        ++p.start;
    }
    // A fraction that ends repeats its remainder 0.
    p.length = a == 0 ? 0 : length;
    return p;
}

TEST(Conversion, TheFractionOfOneTenthInBinaryRepeats) {
    const auto w = engine::WorkOfDecimalToBase("2", "0,1", 20);
    EXPECT_EQ(w.result, "0,0");
    EXPECT_EQ(w.period, (engine::FractionPeriod{true, 1, 4}));
    ASSERT_EQ(w.steps.size(), 5u) << "carried on until the period closes";
    std::string digits;
    for (const auto& s : w.steps) digits += Digit(s.digit);
    EXPECT_EQ(digits, "00011");
    EXPECT_EQ(w.steps[4].rest, w.steps[1].fraction) << "0,2 again";

    const auto ends = engine::WorkOfDecimalToBase("16", "10,75", 20);
    EXPECT_EQ(ends.period, (engine::FractionPeriod{true, 1, 0}));
    EXPECT_EQ(ends.steps.size(), 2u) << "as many as asked for, the second 0";
    EXPECT_EQ(ends.result, "(10),(12)0");
    EXPECT_EQ(ends.ladder.front(), (engine::LadderStep{"10", "0", "10", "0"}));

    // A period longer than the room shows what was asked for and where it closes.
    const auto longPeriod = engine::WorkOfDecimalToBase("3", "0,0000001", 20);
    EXPECT_EQ(longPeriod.steps.size(), 20u);
    EXPECT_TRUE(longPeriod.period.known);
    EXPECT_EQ(engine::PeriodOfFraction("1234567890123456789", 2).known, false);
    EXPECT_THROW(engine::WorkOfDecimalToBase("2", "1,2,3", 20), engine::ConversionError);
    EXPECT_THROW(engine::WorkOfDecimalToBase("1", "5", 20), engine::BaseOutOfRangeError);
}

// For every base 2 to 256 and fractions of 0 to 7 places: the working's
// digits are the window's result, the ladder's remainders are the oracle's
// digits, the multiplications give the exact fraction's digits, and the
// period is where the oracle's remainders repeat.
TEST(Conversion, EveryBaseAndFractionLengthAgainstArithmetic) {
    oracle::Random random(99);
    for (int base = 2; base <= 256; ++base) {
        for (int places = 0; places <= 7; ++places) {
            const std::uint64_t whole = random.Below(1'000'000'000);
            std::uint64_t denominator = 1;
            for (int i = 0; i < places; ++i) denominator *= 10;
            const std::uint64_t numerator = random.Below(denominator);
            std::string text = std::to_string(whole);
            std::string fraction;
            if (places > 0) {
                fraction = std::to_string(numerator);
                fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
                text += ',' + fraction;
            }
            SCOPED_TRACE(text + " in base " + std::to_string(base));
            const auto w = engine::WorkOfDecimalToBase(std::to_string(base), text, 24);
            EXPECT_EQ(Reassembled(w), w.result);

            std::vector<int> digits;
            for (std::uint64_t v = whole; v > 0; v /= static_cast<unsigned>(base)) digits.insert(digits.begin(), static_cast<int>(v % static_cast<unsigned>(base)));
            if (digits.empty()) digits.push_back(0);
            EXPECT_EQ(w.wholeDigits, digits);
            EXPECT_EQ(w.ladder.size(), digits.size());
            if (places == 0) continue;

            u128 r = numerator;
            for (const auto& step : w.steps) {
                r *= static_cast<unsigned>(base);
                EXPECT_EQ(step.digit, static_cast<int>(r / denominator));
                r %= denominator;
            }
            const auto expected = Walked(numerator, denominator, base);
            EXPECT_EQ(w.period, (numerator == 0 ? engine::FractionPeriod{true, 0, 0} : expected));
            const std::size_t full = w.period.start + w.period.length;
            EXPECT_EQ(w.steps.size(), std::max<std::size_t>(static_cast<std::size_t>(places), std::min<std::size_t>(full, 24)));
        }
    }
}

} // namespace
