// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read in a base, and base 2 to 8 and 16 and back by groups of bits.
#include "engine/errors.h"
#include "engine/groups.h"
#include "engine/numeral.h"

#include "numbers_oracle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::BitGroup;
using engine::Numeral;
using engine::NumeralFormError;
using Problem = NumeralFormError::Problem;

struct ReadCase {
    const char* text;
    int base;
    const char* whole;
    const char* fraction;
};

// Reading takes a comma or a point and turns letters into capitals, but keeps stray zeros:
// "0017.50" stays 0017 and 50. Dropping them is left to Canonical.
TEST(Numeral, ReadsDigitsOfItsBaseInEitherCase) {
    const ReadCase cases[] = {
        {"1011011,101", 2, "1011011", "101"}, {"ff,a", 16, "FF", "A"}, {"0017.50", 8, "0017", "50"},
        {"0", 2, "0", ""},                    {"Ab", 12, "AB", ""},   {"9", 10, "9", ""},
    };
    for (const ReadCase& c : cases) {
        const Numeral n = engine::ReadNumeral(c.text, c.base);
        EXPECT_EQ(n.whole, c.whole) << c.text;
        EXPECT_EQ(n.fraction, c.fraction) << c.text;
    }
    // Canonical cuts zeros at the outer ends only, so 0017,50 becomes 17,5. When nothing else is
    // left, one whole 0 remains and the comma goes.
    EXPECT_EQ(engine::ToText(engine::Canonical(engine::ReadNumeral("0017,50", 8))), "17,5");
    EXPECT_EQ(engine::ToText(engine::Canonical(engine::ReadNumeral("000,000", 2))), "0");
}

TEST(Numeral, RefusesWhatIsNoNumberOfTheBase) {
    struct Refusal {
        const char* text;
        int base;
        // Counted from 0 over the whole text, comma included: in "1,2" the bad digit is at 2.
        std::size_t position;
    };
    // A character that is no digit of the base, at its place.
    for (const Refusal& r : {Refusal{"102", 2, 2}, Refusal{"78", 8, 1}, Refusal{"1G", 16, 1}, Refusal{"1 0", 2, 1},
                             Refusal{"-1", 10, 0}, Refusal{"1,2", 2, 2}, Refusal{"\xC0", 16, 0}}) {
        try {
            engine::ReadNumeral(r.text, r.base);
            // ADD_FAILURE does not leave the test, so the remaining cases still run after one is
            // wrongly accepted.
            ADD_FAILURE() << r.text;
        } catch (const engine::NotADigitOfBaseError& e) {
            EXPECT_EQ(e.position, r.position) << r.text;
        }
    }
    struct Malformed {
        const char* text;
        Problem problem;
        std::size_t position;
        // Defaults to true so that only the case about a forbidden fraction has to set it.
        bool fraction = true;
    };
    // A comma alone counts as Empty and not as a missing whole part. The position is that of the
    // comma at fault: 3 for the second one in "1,0,1", 2 for the one that ends "10,".
    for (const Malformed& m :
         {Malformed{"", Problem::Empty, 0}, Malformed{",", Problem::Empty, 0}, Malformed{"1,0,1", Problem::SecondComma, 3},
          Malformed{",1", Problem::NoWholeDigits, 0}, Malformed{"10,", Problem::NoFractionDigits, 2},
          Malformed{"1,1", Problem::FractionNotAllowed, 1, false}}) {
        try {
            engine::ReadNumeral(m.text, 2, m.fraction);
            ADD_FAILURE() << m.text;
        } catch (const NumeralFormError& e) {
            EXPECT_EQ(e.problem, m.problem) << m.text;
            EXPECT_EQ(e.position, m.position) << m.text;
        }
    }
    // The digit 1 exists in base 17, so it is the base that is refused here and not the text.
    EXPECT_THROW(engine::ReadNumeral("1", 1), std::out_of_range);
    EXPECT_THROW(engine::ReadNumeral("1", 17), std::out_of_range);
}

TEST(Groups, TheLessonsNumberInTriadsAndTetrads) {
    // Grouping starts at the comma and goes outwards. The seven whole bits need two zeros in front
    // to make three triads, or one zero to make two tetrads; the fraction 101 is already a triad
    // and takes one zero behind it as a tetrad. In each BitGroup the number is the count of zeros
    // added.
    const auto c = engine::ConvertByGroups(engine::ReadNumeral("1011011,101", 2));
    EXPECT_EQ(c.triads.whole, (std::vector<BitGroup>{{"001", 2, '1'}, {"011", 0, '3'}, {"011", 0, '3'}}));
    EXPECT_EQ(c.triads.fraction, (std::vector<BitGroup>{{"101", 0, '5'}}));
    EXPECT_EQ(c.tetrads.whole, (std::vector<BitGroup>{{"0101", 1, '5'}, {"1011", 0, 'B'}}));
    EXPECT_EQ(c.tetrads.fraction, (std::vector<BitGroup>{{"1010", 1, 'A'}}));
    EXPECT_EQ(engine::ToText(c.octal), "133,5");
    EXPECT_EQ(engine::ToText(c.hexadecimal), "5B,A");

    // Octal to hexadecimal through the binary row; the zeros the opened
    // digits bring are dropped from the binary record.
    const auto o = engine::ConvertByGroups(engine::ReadNumeral("0017,40", 8));
    // The digits 0017,40 open to 000 000 001 111,100 000, which is cut to 1111,1 before the new
    // groups are formed. That is why the fraction tetrad is 1 with three added zeros.
    EXPECT_EQ(engine::ToText(o.binary), "1111,1");
    EXPECT_EQ(engine::ToText(o.hexadecimal), "F,8");
    EXPECT_EQ(o.triads.whole, (std::vector<BitGroup>{{"001", 2, '1'}, {"111", 0, '7'}}));
    EXPECT_EQ(o.tetrads.fraction, (std::vector<BitGroup>{{"1000", 3, '8'}}));

    // Zero keeps one real bit, so its only tetrad has three added zeros and not four. A fraction
    // of zeros leaves no group at all.
    const auto zero = engine::ConvertByGroups(engine::ReadNumeral("0,0", 16));
    EXPECT_EQ(engine::ToText(zero.binary), "0");
    EXPECT_EQ(zero.tetrads.whole, (std::vector<BitGroup>{{"0000", 3, '0'}}));
    EXPECT_TRUE(zero.tetrads.fraction.empty());
    // Twelve is a proper decimal number and reads without error; it is the grouping that refuses
    // base 10.
    EXPECT_THROW(engine::ConvertByGroups(engine::ReadNumeral("12", 10)), std::invalid_argument);
}

// The binary row is the groups' bits without their added zeros, and each
// group's digit is the value of its bits.
void ExpectGroupsOf(const engine::BitGroups& groups, const Numeral& binary) {
    std::string whole, fraction;
    for (std::size_t i = 0; i < groups.whole.size(); ++i) {
        const BitGroup& g = groups.whole[i];
        // A failed ASSERT in this helper returns from the helper only; the test that called it
        // goes on.
        ASSERT_EQ(g.bits.size(), static_cast<std::size_t>(groups.width));
        // One hexadecimal digit serves both widths, since three bits reach 7 and four reach 15.
        EXPECT_EQ(g.digit, oracle::Write(oracle::Read(g.bits, 2), 16)[0]);
        // Whole bits are filled up on the left, so only the first group may hold added zeros.
        if (i > 0) {
            EXPECT_EQ(g.added, 0);
        }
        EXPECT_EQ(g.bits.substr(0, static_cast<std::size_t>(g.added)), std::string(static_cast<std::size_t>(g.added), '0'));
        whole += g.bits.substr(static_cast<std::size_t>(g.added));
    }
    for (std::size_t i = 0; i < groups.fraction.size(); ++i) {
        const BitGroup& g = groups.fraction[i];
        EXPECT_EQ(g.digit, oracle::Write(oracle::Read(g.bits, 2), 16)[0]);
        // Fraction bits are filled up on the right, so only the last group may hold added zeros.
        if (i + 1 < groups.fraction.size()) {
            EXPECT_EQ(g.added, 0);
        }
        // The added zeros are cut from the end here, not from the front: 1010 with one added gives
        // back 101.
        fraction += g.bits.substr(0, g.bits.size() - static_cast<std::size_t>(g.added));
    }
    EXPECT_EQ(whole, binary.whole);
    EXPECT_EQ(fraction, binary.fraction);
}

// Random numbers of up to 64 bits each side, given in each of the three
// bases with stray zeros at both ends, against the oracle's division.
TEST(Groups, EveryBaseAgainstArithmetic) {
    oracle::Random random(2026);
    for (int round = 0; round < 3000; ++round) {
        // Zero bits are a case of their own below, because the shift would then be 64, which is
        // undefined for a 64-bit value.
        const int wholeBits = random.Between(0, 64), fractionBits = random.Between(0, 64);
        const oracle::u128 whole = wholeBits == 0 ? 0 : random.Bits() >> (64 - wholeBits);
        const oracle::u128 numerator = fractionBits == 0 ? 0 : random.Bits() >> (64 - fractionBits);
        // With 64 fraction bits the denominator is 2^64, one more than 64 bits can hold, hence the
        // wider type.
        const oracle::u128 denominator = oracle::u128{1} << fractionBits;
        // The denominator is a power of two, so the fraction comes to an end in each of the three
        // bases and the expected digits are exact.
        const auto written = [&](int base) {
            return Numeral{base, oracle::Write(whole, base), oracle::FractionDigits(numerator, denominator, base, 0)};
        };
        for (const int base : {2, 8, 16}) {
            Numeral given = written(base);
            // The comma is written even when the fraction is empty, and a comma without digits
            // after it is refused; the last "0" prevents that.
            const std::string text = std::string(static_cast<std::size_t>(random.Between(0, 2)), '0') + given.whole +
                                     ',' + given.fraction + std::string(static_cast<std::size_t>(random.Between(0, 2)), '0') +
                                     (given.fraction.empty() ? "0" : "");
            const auto c = engine::ConvertByGroups(engine::ReadNumeral(text, base));
            // The result has to be the same whichever base the number was given in, and free of
            // the stray zeros put around it.
            EXPECT_EQ(c.binary, written(2)) << text << " in base " << base;
            EXPECT_EQ(c.octal, written(8)) << text << " in base " << base;
            EXPECT_EQ(c.hexadecimal, written(16)) << text << " in base " << base;
            ExpectGroupsOf(c.triads, c.binary);
            ExpectGroupsOf(c.tetrads, c.binary);
        }
    }
}

} // namespace

namespace {

TEST(Numeral, TypedTextAsTheFieldsTakeIt) {
    // Russian-layout look-alikes, small letters, a point and group spaces.
    EXPECT_EQ(engine::NormaliseTyped("\xC0\xE2\xD1\xE5 1f.8"), "ABCE1F,8");
    // The literal is split because a hexadecimal escape takes in every hex digit that follows it;
    // joined, the 0110 would become part of the escape.
    EXPECT_EQ(engine::NormaliseTyped("1011\xA0" "0110"), "10110110");
    EXPECT_EQ(engine::NormaliseTyped("\xC4"), "\xC4") << "Д has no look-alike among the digits";

    using Kind = engine::TypingProblem::Kind;
    struct Case {
        const char* text;
        int base;
        bool fraction;
        // An empty initialiser stands for text without a problem.
        engine::TypingProblem problem;
    };
    // Half-typed text has to pass: "101," is fine here although ReadNumeral refuses it. The limit
    // of 8 digits holds for each side of the comma separately, and the position is that of the
    // first digit too many: 10 in "1,123456789", where the comma and the whole digit count as
    // well.
    const Case cases[] = {
        {"", 2, true, {}},
        {"101,", 2, true, {}},
        {"1012", 2, true, {Kind::NotADigit, '2', 3}},
        {"FG", 16, true, {Kind::NotADigit, 'G', 1}},
        {"1,1,", 8, true, {Kind::SecondComma, ',', 3}},
        {"1,1", 8, false, {Kind::NoFraction, ',', 1}},
        {"12345678,12345678", 16, true, {}},
        {"123456789", 16, true, {Kind::TooManyDigits, '9', 8}},
        {"1,123456789", 16, true, {Kind::TooManyDigits, '9', 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::CheckTyped(c.text, c.base, c.fraction, 8), c.problem) << c.text;
}

} // namespace
