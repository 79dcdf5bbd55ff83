// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring and codes tasks of many variants, each answer worked out
// again here by plain arithmetic.
#include "engine/practice_measure.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace ep = engine::practice;

std::uint64_t Weight(std::uint64_t n) {
    std::uint64_t i = 0;
    while ((std::uint64_t{1} << i) < n) ++i;
    return i;
}

TEST(MeasureTasks, AnswersAgreeWithArithmetic) {
    const ep::CharacterSet table = ep::Windows1251();
    for (int variant = 1; variant <= 60; ++variant) {
        for (std::string_view kind : {ep::kAlphabetBits, ep::kMessageVolume, ep::kAlphabetFromVolume, ep::kUnits,
                                      ep::kWordCount, ep::kIdentifiers, ep::kCompletion}) {
            const ep::Task t = ep::MakeTask(variant, 1 + variant % 7, kind, table);
            const std::uint64_t answer = std::stoull(std::string(t.answer.begin(), t.answer.end()));
            std::uint64_t expected = 0;
            if (kind == ep::kAlphabetBits) expected = Weight(static_cast<std::uint64_t>(ep::PowerOf(t)));
            if (kind == ep::kMessageVolume)
                expected = static_cast<std::uint64_t>(ep::SymbolsOf(t)) * Weight(static_cast<std::uint64_t>(ep::PowerOf(t)));
            if (kind == ep::kAlphabetFromVolume) expected = std::uint64_t{1} << (ep::VolumeBitsOf(t) / ep::SymbolsOf(t));
            if (kind == ep::kUnits) {
                const int steps[] = {1, 8, 1024, 1024, 1024}; // each unit in the one below it
                expected = static_cast<std::uint64_t>(ep::AmountOf(t));
                for (int u = static_cast<int>(ep::FromUnitOf(t)); u > static_cast<int>(ep::ToUnitOf(t)); --u)
                    expected *= static_cast<std::uint64_t>(steps[u]);
            }
            if (kind == ep::kWordCount) {
                expected = 1;
                for (int k = 0; k < ep::WordLengthOf(t); ++k) expected *= static_cast<std::uint64_t>(ep::WordPowerOf(t));
            }
            if (kind == ep::kIdentifiers) {
                const std::uint64_t bits = static_cast<std::uint64_t>(ep::IdentifierLengthOf(t)) *
                                           Weight(static_cast<std::uint64_t>(ep::IdentifierPowerOf(t)));
                expected = static_cast<std::uint64_t>(ep::IdentifierCountOf(t)) * ((bits + 7) / 8);
            }
            if (kind == ep::kCompletion) {
                // The free branches' depths, the cheapest words taken one by
                // one by trying each way to place the next (small: at most 2).
                const engine::PrefixCode code = ep::CodeOfTask(t);
                ASSERT_FALSE(engine::FindFanoBreak(code));
                const auto words = engine::CompleteCode(code, static_cast<std::size_t>(ep::MissingOf(t)));
                ASSERT_EQ(words.size(), static_cast<std::size_t>(ep::MissingOf(t)));
                for (const std::string& w : words) expected += w.size();
                engine::PrefixCode all = code;
                for (const std::string& w : words) all.push_back({U'?' + static_cast<char32_t>(all.size()), w});
                EXPECT_FALSE(engine::FindFanoBreak(all));
                // No shorter total: one word of the shortest free depth, or two at one more.
                const auto free = engine::FreeBranches(code);
                const std::size_t least = free.front().size();
                const std::size_t two = free.size() >= 2 ? free[0].size() + free[1].size() : 2 * (least + 1);
                EXPECT_EQ(expected, ep::MissingOf(t) == 1 ? least : std::min(two, 2 * (least + 1)));
            }
            EXPECT_EQ(answer, expected) << kind << " variant " << variant;
        }
    }
}

} // namespace
