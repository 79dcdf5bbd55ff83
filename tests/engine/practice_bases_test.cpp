// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks on bases 2, 8, 16 and arithmetic in bases: every answer against
// the oracle's own reading of the task's numbers, for many variants, and
// the answer accepted by the check as a student would type it.
#include "engine/practice.h"
#include "engine/practice_bases.h"

#include "numbers_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using engine::practice::Task;
using oracle::u128;

// Builds practice tasks for many variants and solves each one again with the oracle's 128-bit
// arithmetic. Expected picks the calculation by the task's kind and also checks that the task
// makes sense, for example that its numbers differ or its result is not negative. The test then
// compares that result with the task's stored answer and passes the answer and altered forms of it
// to Check. Narrowing the text character by character loses nothing for the digits and commas used
// here.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// A number with an optional fraction in base 2, 8 or 16 as a value times
// 2^20, exact for the tasks' few fraction bits.
u128 Scaled(const std::string& text, int base) {
    const auto comma = text.find(',');
    // Without a comma the position is npos, and substr then takes the whole text.
    u128 value = oracle::Read(text.substr(0, comma), base) << 20;
    if (comma != std::string::npos) {
        const std::string fraction = text.substr(comma + 1);
        u128 f = oracle::Read(fraction, base);
        u128 scale = 1;
        for (std::size_t i = 0; i < fraction.size(); ++i) scale *= static_cast<unsigned>(base);
        // The division must leave no remainder, or the scaled value would be cut. For 0,4 in base
        // 8, f is 4 and scale is 8, which gives 2^19, half of 2^20.
        EXPECT_EQ((f << 20) % scale, 0u) << text;
        value += (f << 20) / scale;
    }
    return value;
}

std::string Expected(const Task& t) {
    namespace p = engine::practice;
    if (t.kind == p::kGroupsConversion) {
        EXPECT_NE(t.base, t.target);
        // The answer has the given number's value.
        EXPECT_EQ(Scaled(Narrow(t.answer), t.target), Scaled(t.given, t.base)) << t.given;
        // Returns the task's own answer, so the caller's comparison holds by itself for this kind.
        // The check that counts is the one of the two values above.
        return Narrow(t.answer);
    }
    if (t.kind == p::kLargestOfBases) {
        std::vector<u128> values;
        for (const auto& n : p::NumbersOf(t)) values.push_back(oracle::Read(n.digits, n.base));
        // A set drops duplicates, so equal sizes mean that all values differ.
        EXPECT_EQ(std::set<u128>(values.begin(), values.end()).size(), values.size()) << "one answer only";
        return oracle::Write(p::AsksLargest(t) ? *std::max_element(values.begin(), values.end())
                                               : *std::min_element(values.begin(), values.end()),
                             10);
    }
    if (t.kind == p::kExpressionOfBases) {
        u128 plus = 0, minus = 0;
        // Added and subtracted terms are summed apart because the type is unsigned: a running
        // total could drop below zero and wrap even when the final result is positive.
        for (const auto& term : p::TermsOf(t)) (term.sign > 0 ? plus : minus) += oracle::Read(term.number.digits, term.number.base);
        EXPECT_GT(plus, minus);
        return oracle::Write(plus - minus, t.target);
    }
    if (t.kind == p::kCountOfOnes) {
        // Write puts no zeros in front, so only zeros inside the number are counted: 10 is 1010,
        // with two ones and two zeros.
        const std::string bits = oracle::Write(oracle::Read(t.given, 10), 2);
        return std::to_string(std::count(bits.begin(), bits.end(), p::CountsOnes(t) ? '1' : '0'));
    }
    if (t.kind == p::kBaseArithmetic) {
        const u128 a = oracle::Read(t.given, t.base), b = oracle::Read(t.second, t.base);
        const char op = p::OperationOf(t);
        EXPECT_TRUE(t.base == 8 || t.base == 16);
        // An unsigned difference would wrap to a huge number if the second operand were larger.
        if (op == '-') {
            EXPECT_GE(a, b);
        }
        return oracle::Write(op == '+' ? a + b : op == '-' ? a - b : a * b, t.base);
    }
    if (t.kind == p::kBinaryProduct)
        return oracle::Write(oracle::Read(t.given, 2) * oracle::Read(t.second, 2), 2);
    ADD_FAILURE() << t.kind;
    return {};
}

TEST(PracticeBases, AnswersAgainstTheOracle) {
    namespace p = engine::practice;
    for (const std::string_view kind : {p::kGroupsConversion, p::kLargestOfBases, p::kExpressionOfBases, p::kCountOfOnes,
                                        p::kBaseArithmetic, p::kBinaryProduct}) {
        // An unknown kind ends the test here, before any task is built from it.
        ASSERT_NE(p::FindKind(kind), nullptr) << kind;
        for (int variant = 1; variant <= 99; ++variant) {
            for (int number = 1; number <= 6; ++number) {
                const Task t = p::MakeTask(variant, number, kind, p::Windows1251());
                SCOPED_TRACE(std::string(kind) + " variant " + std::to_string(variant));
                const std::string answer = Expected(t);
                EXPECT_EQ(Narrow(t.answer), answer);
                EXPECT_EQ(p::Check(t, t.answer), p::Verdict::Right);
                // Lower-case letters and leading zeros are the same answer;
                // one more digit is not.
                std::u16string lower = u"0";
                // Only A to F are changed; digits and the comma are copied as they are.
                for (const char16_t ch : t.answer) lower += ch >= u'A' && ch <= u'F' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
                EXPECT_EQ(p::Check(t, lower), p::Verdict::Right);
                // The added 1 always changes the value: a whole number n becomes n times the base
                // plus 1, and a fraction grows by one nonzero place.
                EXPECT_EQ(p::Check(t, t.answer + u"1"), p::Verdict::Wrong);
                EXPECT_EQ(p::MakeTask(variant, number, kind, p::Windows1251()), t) << "the same on every machine";
            }
        }
    }
}

} // namespace
