// SPDX-License-Identifier: GPL-3.0-or-later
// Alphabets, volumes, units and words, held against arithmetic written here.
#include "engine/information.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using engine::ExactAmount;
using engine::InfoUnit;
using Quantity = engine::InformationRangeError::Quantity;

// Holds the engine's information arithmetic against products computed in the loops here or against
// literal results. The tests go from alphabet size to bits per symbol, on to the volume of
// messages and identifiers, to counts of words, and then to amounts in units. Amounts travel as
// text through ReadAmount into a whole and a fraction of decimal digits, and ConvertAmount moves
// that pair between units without rounding. Limits are probed on both sides, with the last value
// that fits 64 bits and the first that does not. The tests share only constant tables, so they can
// run in any order.
TEST(Alphabet, WeightIsTheLeastPowerOfTwoThatHoldsTheAlphabet) {
    // 2^(i-1) < N ≤ 2^i, checked by multiplication for every small N and
    // on both sides of every power of two.
    for (std::uint64_t n = 1; n <= 5000; ++n) {
        const int i = engine::BitsForAlphabet(n);
        EXPECT_GE(std::uint64_t{1} << i, n) << n;
        // For n = 1 the weight is 0 and no smaller power exists; the shift by i - 1 would be by
        // -1, which is undefined.
        if (i > 0) {
            EXPECT_LT(std::uint64_t{1} << (i - 1), n) << n;
        }
    }
    // Stops at 63 because shifting a 64-bit one by 64 is undefined.
    for (int p = 1; p <= 63; ++p) {
        const std::uint64_t two = std::uint64_t{1} << p;
        EXPECT_EQ(engine::BitsForAlphabet(two), p);
        // One below a power still needs all p bits: 7 needs 3, as 8 does. Only p = 1 differs,
        // where 2 - 1 leaves a single symbol of weight 0.
        EXPECT_EQ(engine::BitsForAlphabet(two - 1), p == 1 ? 0 : p);
        // 2^63 + 1 would need 64 bits a symbol, which is refused; the next test covers it.
        if (p < 63) {
            EXPECT_EQ(engine::BitsForAlphabet(two + 1), p + 1);
        }
        EXPECT_EQ(engine::AlphabetForBits(p), two);
    }
    EXPECT_EQ(engine::BitsForAlphabet(1), 0) << "one symbol tells nothing";
    EXPECT_EQ(engine::BitsForAlphabet(20), 5);
    EXPECT_EQ(engine::BitsForAlphabet(33), 6) << "the Russian alphabet with Ё";
}

TEST(Alphabet, PowersOutsideSixtyFourBitsAreRefused) {
    for (std::uint64_t power : {std::uint64_t{0}, (std::uint64_t{1} << 63) + 1, ~std::uint64_t{0}}) {
        // The exception is caught by hand because its quantity is checked too. ADD_FAILURE does
        // not end the test, so the remaining powers are still tried.
        try {
            engine::BitsForAlphabet(power);
            ADD_FAILURE() << power;
        } catch (const engine::InformationRangeError& e) {
            EXPECT_EQ(e.quantity, Quantity::AlphabetPower);
        }
    }
    EXPECT_THROW(engine::AlphabetForBits(64), engine::InformationRangeError);
    EXPECT_THROW(engine::AlphabetForBits(-1), engine::InformationRangeError);
}

TEST(Volume, MessagesAndIdentifiersAsTheLessonCountsThem) {
    EXPECT_EQ(engine::MessageBits(100, 5), 500u);
    EXPECT_EQ(engine::WholeBytes(500), 63u) << "rounded up, never down";
    EXPECT_EQ(engine::WholeBytes(504), 63u);
    EXPECT_EQ(engine::WholeBytes(0), 0u);
    EXPECT_EQ(engine::BitsPerSymbolWithin(8 * 1024 * 8, 8192), 8) << "8 Кбайт for 8192 symbols: 256 of them";
    // 500 / 101 is about 4.95, and the result is rounded down: 5 bits a symbol would take 505 bits
    // and not fit.
    EXPECT_EQ(engine::BitsPerSymbolWithin(500, 101), 4);
    EXPECT_THROW(engine::BitsPerSymbolWithin(8, 0), std::invalid_argument);
    // 2^64 - 1 is divisible by 3, so a third of it times 3 is exactly the largest 64-bit value,
    // accepted on the next line. One symbol more passes the limit and must throw, not wrap.
    EXPECT_THROW(engine::MessageBits(~std::uint64_t{0} / 3 + 1, 3), engine::InformationRangeError);
    EXPECT_EQ(engine::MessageBits(~std::uint64_t{0} / 3, 3), ~std::uint64_t{0} / 3 * 3);

    // The first three fields are the input, the last three and bits are what must come out. Bytes
    // are rounded up for each identifier before multiplying by the count: 15 symbols of 4 bits are
    // 60 bits, so 8 bytes, and 20 of them take 160 bytes, where 1200 bits packed together would
    // take 150.
    struct Case {
        std::uint64_t count, length, power, bits, bytesEach, bytesAll;
    };
    const Case cases[] = {
        {20, 15, 12, 4, 8, 160},  // 60 bits a password, 8 whole bytes each
        {50, 10, 26, 5, 7, 350},  // 50 bits, 7 bytes
        {1, 8, 256, 8, 8, 8},     // exactly whole bytes: no byte is added
        {10, 7, 2, 1, 1, 10},
        {3, 1, 1, 0, 0, 0},       // one symbol weighs nothing
    };
    for (const Case& c : cases) {
        const engine::IdentifierVolume v = engine::IdentifiersVolume(c.count, c.length, c.power);
        EXPECT_EQ(v.bitsPerSymbol, static_cast<int>(c.bits)) << c.power;
        EXPECT_EQ(v.bitsEach, c.length * c.bits);
        EXPECT_EQ(v.bytesEach, c.bytesEach);
        EXPECT_EQ(v.bytesAll, c.bytesAll);
    }
}

TEST(Words, PowerOfTheAlphabetToTheLengthUpToSixtyFourBits) {
    for (std::uint64_t m = 0; m <= 40; ++m) {
        // The running product starts at 1 for length 0, so 0^0 is expected to be 1 and 0 to any
        // longer length 0.
        std::uint64_t expected = 1;
        for (std::uint64_t l = 0; l <= 12; ++l) {
            if (m >= 32 && l >= 12)
                break; // 32^12 and beyond need more than 64 bits
            EXPECT_EQ(engine::WordCount(m, l), expected) << m << "^" << l;
            // After the last length this may wrap, as 31^13 does, but that product is never
            // compared.
            expected *= m;
        }
    }
    EXPECT_EQ(engine::WordCount(2, 63), std::uint64_t{1} << 63);
    // The largest power of three below 2^64; length 41 is refused below.
    EXPECT_EQ(engine::WordCount(3, 40), 12157665459056928801u);
    EXPECT_EQ(engine::WordCount(1, ~std::uint64_t{0}), 1u) << "answered without 2^64 steps";
    EXPECT_THROW(engine::WordCount(2, 64), engine::InformationRangeError);
    EXPECT_THROW(engine::WordCount(3, 41), engine::InformationRangeError);

    // A single word needs no symbols at all, so the length is 0.
    EXPECT_EQ(engine::WordLengthFor(1, 2), 0u);
    EXPECT_EQ(engine::WordLengthFor(8, 2), 3u);
    EXPECT_EQ(engine::WordLengthFor(9, 2), 4u);
    EXPECT_EQ(engine::WordLengthFor(100, 3), 5u) << "3^4 = 81 < 100 ≤ 243";
    // 2^63 is too few and 2^64 is enough, though 2^64 itself cannot be held in 64 bits.
    EXPECT_EQ(engine::WordLengthFor(~std::uint64_t{0}, 2), 64u);
    // With one symbol there is one word of each length, so no length reaches 5.
    EXPECT_THROW(engine::WordLengthFor(5, 1), std::invalid_argument);
}

TEST(Units, UnitsArePowersOfTwoBitsWithTheirSiAndIecBytes) {
    // The three tables are read by position in kInfoUnits. A unit added there needs an entry in
    // each, or the loop reads past their ends. A bit has 0 in both byte tables because it is no
    // whole number of bytes.
    const std::uint64_t bits[] = {1, 8, 8192, 8388608, 8589934592};
    const std::uint64_t si[] = {0, 1, 1000, 1000000, 1000000000};
    const std::uint64_t iec[] = {0, 1, 1024, 1048576, 1073741824};
    for (std::size_t k = 0; k < engine::kInfoUnits.size(); ++k) {
        EXPECT_EQ(engine::BitsInUnit(engine::kInfoUnits[k]), bits[k]);
        EXPECT_EQ(engine::SiBytes(engine::kInfoUnits[k]), si[k]);
        EXPECT_EQ(engine::IecBytes(engine::kInfoUnits[k]), iec[k]);
    }
}

// The expected pair holds the digits before and after the comma, with no needless zeros on either
// side. The name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
struct ConversionCase {
    const char* name;
    const char* amount;
    InfoUnit from;
    InfoUnit to;
    ExactAmount expected;
};

// The last row equals 10^15 · 2^33 minus 2^33 / 10^9, that is minus 8,589934592, which gives the
// tail 991,410065408. It has 25 whole digits, more than a 64-bit integer holds.
const ConversionCase kConversions[] = {
    {"kilobyte_and_a_half_in_bits", "1,5", InfoUnit::Kilobyte, InfoUnit::Bit, {"12288", ""}},
    {"bit_in_bytes", "1", InfoUnit::Bit, InfoUnit::Byte, {"0", "125"}},
    {"bit_in_gigabytes", "1", InfoUnit::Bit, InfoUnit::Gigabyte, {"0", "000000000116415321826934814453125"}},
    {"megabytes_in_kilobytes", "2,25", InfoUnit::Megabyte, InfoUnit::Kilobyte, {"2304", ""}},
    {"bytes_in_kilobytes", "1536", InfoUnit::Byte, InfoUnit::Kilobyte, {"1", "5"}},
    {"same_unit_normalised", "007,50", InfoUnit::Byte, InfoUnit::Byte, {"7", "5"}},
    {"zero", "0", InfoUnit::Gigabyte, InfoUnit::Bit, {"0", ""}},
    {"largest_amount", "999999999999999,999999999", InfoUnit::Gigabyte, InfoUnit::Bit,
     {"8589934591999999999999991", "410065408"}},
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, IsExactBothWays) {
    const ConversionCase& c = GetParam();
    const ExactAmount there = engine::ConvertAmount(engine::ReadAmount(c.amount), c.from, c.to);
    EXPECT_EQ(there, c.expected);
    // Compared with the amount as read, not with the typed text, since reading already turns
    // 007,50 into 7 and 5.
    EXPECT_EQ(engine::ConvertAmount(there, c.to, c.from), engine::ReadAmount(c.amount)) << "and back";
}

INSTANTIATE_TEST_SUITE_P(Units, Conversion, ::testing::ValuesIn(kConversions),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Units, RandomAmountsAgreeWithMultiplicationInSixtyFourBits) {
    // amount = m / 10^f of a unit of 2^p bits is m · 2^p / 10^f bits; in
    // another unit of 2^q bits, whole · 10^g + fraction = m · 2^p · 10^g / (10^f · 2^q).
    std::mt19937_64 random(26);
    for (int run = 0; run < 2000; ++run) {
        const std::uint64_t m = random() % 100000;
        const std::size_t f = random() % 4;
        const InfoUnit from = engine::kInfoUnits[random() % 5];
        const InfoUnit to = engine::kInfoUnits[random() % 5];
        if (engine::BitsInUnitPower(to) - engine::BitsInUnitPower(from) > 13)
            continue; // more digits after the comma than 64 bits hold; the table above has those
        std::string text = std::to_string(m);
        // Pads with zeros so that a digit stands before the comma: m = 5 with f = 3 becomes 0005
        // and then 0,005. With f = 0 the comma ends the text, which ReadAmount accepts.
        text.insert(0, f + 1 > text.size() ? f + 1 - text.size() : 0, '0');
        text.insert(text.size() - f, ",");
        const ExactAmount got = engine::ConvertAmount(engine::ReadAmount(text), from, to);
        // Up to 19 digits, both the fraction and 10^19 fit 64 bits. The assertion ends the test
        // before a longer one could overflow.
        ASSERT_LE(got.fraction.size(), 19u);
        std::uint64_t ten = 1;
        for (std::size_t k = 0; k < got.fraction.size(); ++k)
            ten *= 10;
        // Both sides times 10^f · 2^q, all within 128 bits.
        __extension__ using Wide = unsigned __int128;
        // An empty fraction counts as 0 without calling stoull, which throws on an empty string.
        Wide left = static_cast<Wide>(std::stoull(got.whole)) * ten +
                                 (got.fraction.empty() ? 0 : std::stoull(got.fraction));
        for (std::size_t k = 0; k < f; ++k)
            left *= 10;
        left <<= engine::BitsInUnitPower(to);
        Wide right = static_cast<Wide>(m) * ten;
        right <<= engine::BitsInUnitPower(from);
        ASSERT_TRUE(left == right) << text << " " << engine::BitsInUnitPower(from) << "→" << engine::BitsInUnitPower(to)
                                   << " = " << got.whole << "," << got.fraction;
    }
}

TEST(Units, AmountsAreReadAsTypedOrRefusedWhereTheyBreak) {
    EXPECT_EQ(engine::ReadAmount("12 288"), (ExactAmount{"12288", ""}));
    // The literal is split because 2 and 8 are hex digits and would otherwise be taken into the
    // \xA0 escape.
    EXPECT_EQ(engine::ReadAmount("12\xC2\xA0" "288"), (ExactAmount{"12288", ""})) << "no-break space";
    EXPECT_EQ(engine::ReadAmount("1.5"), (ExactAmount{"1", "5"}));
    EXPECT_EQ(engine::ReadAmount(",5"), (ExactAmount{"0", "5"}));
    EXPECT_EQ(engine::ReadAmount("3,"), (ExactAmount{"3", ""}));
    EXPECT_EQ(engine::ReadAmount("0,000"), (ExactAmount{"0", ""}));
    using Reason = engine::AmountTextError::Reason;
    // Positions count bytes from 0. Fifteen whole digits and nine after the comma are allowed, so
    // the sixteenth fails at 15, and the tenth decimal of 0,1234567891 at 11. A lone comma is
    // reported at 1, the end of the text.
    struct Bad {
        const char* text;
        std::size_t position;
        Reason reason;
    };
    const Bad bad[] = {
        {"", 0, Reason::Empty},           {",", 1, Reason::Empty},
        {"1,5,", 3, Reason::NotADigit},   {"-1", 0, Reason::NotADigit},
        {"1e3", 1, Reason::NotADigit},    {"1, 5", 2, Reason::NotADigit},
        {"1234567890123456", 15, Reason::TooManyDigits},
        {"0,1234567891", 11, Reason::TooManyDigits},
    };
    for (const Bad& b : bad) {
        try {
            engine::ReadAmount(b.text);
            ADD_FAILURE() << b.text;
        } catch (const engine::AmountTextError& e) {
            EXPECT_EQ(e.position, b.position) << b.text;
            EXPECT_EQ(e.reason, b.reason) << b.text;
            EXPECT_EQ(e.text, b.text);
        }
    }
}

TEST(Units, PartsOfAUnitAsFractionsOverPowersOfTwo) {
    using engine::BinaryFraction;
    // The fraction comes in lowest terms with the whole part included: 0,125 is 125/1000 = 1/8,
    // and 1,5 is 3/2.
    EXPECT_EQ(engine::AsBinaryFraction({"0", "125"}), (BinaryFraction{"1", 8}));
    EXPECT_EQ(engine::AsBinaryFraction({"1", "5"}), (BinaryFraction{"3", 2}));
    EXPECT_EQ(engine::AsBinaryFraction({"0", "375"}), (BinaryFraction{"3", 8}));
    EXPECT_EQ(engine::AsBinaryFraction(engine::ConvertAmount({"1", ""}, InfoUnit::Bit, InfoUnit::Gigabyte)),
              (BinaryFraction{"1", std::uint64_t{1} << 33}));
    EXPECT_EQ(engine::AsBinaryFraction({"0", "1"}), std::nullopt) << "a tenth is no binary fraction";
    // A whole amount has no part to show as a fraction, so it gives nothing, just as a tenth does.
    EXPECT_EQ(engine::AsBinaryFraction({"7", ""}), std::nullopt);
    EXPECT_EQ(engine::LargestUnitFor(0), InfoUnit::Bit);
    // The argument is in bits: 8191 is one short of a kilobyte's 8192, so bytes are chosen.
    EXPECT_EQ(engine::LargestUnitFor(8191), InfoUnit::Byte);
    EXPECT_EQ(engine::LargestUnitFor(8192), InfoUnit::Kilobyte);
    EXPECT_EQ(engine::LargestUnitFor(~std::uint64_t{0}), InfoUnit::Gigabyte);
}

} // namespace
