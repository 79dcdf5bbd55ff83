// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring and codes tasks of many variants, each answer worked out
// again here by plain arithmetic.
#include "engine/practice_measure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ep = engine::practice;

// The smallest i with 2^i not below n, found by counting up: 32 gives 5, 33 gives 6 and 1 gives 0.
// A size between two powers therefore costs the bits of the larger one.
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
            // The task number runs through 1 to 7 as the variant grows, so the kinds are not tried
            // on first tasks alone.
            const ep::Task t = ep::MakeTask(variant, 1 + variant % 7, kind, table);
            const std::uint64_t answer = std::stoull(std::string(t.answer.begin(), t.answer.end()));
            std::uint64_t expected = 0;
            if (kind == ep::kAlphabetBits) expected = Weight(static_cast<std::uint64_t>(ep::PowerOf(t)));
            if (kind == ep::kMessageVolume)
                expected = static_cast<std::uint64_t>(ep::SymbolsOf(t)) * Weight(static_cast<std::uint64_t>(ep::PowerOf(t)));
            if (kind == ep::kAlphabetFromVolume) expected = std::uint64_t{1} << (ep::VolumeBitsOf(t) / ep::SymbolsOf(t));
            if (kind == ep::kUnits) {
                // Indexed by the larger unit of each step. Going from unit 3 down to unit 1
                // multiplies by steps[3] and steps[2], 1024 * 1024; when both units are the same
                // the loop does not run and the amount stands.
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
                // An identifier is rounded up to whole bytes before the count multiplies it. 11
                // characters of 5 bits are 55 bits, and (55 + 7) / 8 gives 7 bytes, so 20
                // identifiers take 140. Rounding the total instead would give 138.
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
                // The size grows with each word added, so the added words get symbols that differ
                // from one another.
                for (const std::string& w : words) all.push_back({U'?' + static_cast<char32_t>(all.size()), w});
                EXPECT_FALSE(engine::FindFanoBreak(all));
                // No shorter total: one word of the shortest free depth, or two at one more.
                const auto free = engine::FreeBranches(code);
                // Takes the first free branch as the shortest, so the bound below holds only while
                // FreeBranches lists them by length and finds at least one.
                const std::size_t least = free.front().size();
                const std::size_t two = free.size() >= 2 ? free[0].size() + free[1].size() : 2 * (least + 1);
                // Two words either take the two shortest branches or split the shortest into two
                // children one bit deeper. Depths 2 and 5 cost 7 taken as they are, but 3 + 3 = 6
                // after the split, so 6 is the least.
                EXPECT_EQ(expected, ep::MissingOf(t) == 1 ? least : std::min(two, 2 * (least + 1)));
            }
            EXPECT_EQ(answer, expected) << kind << " variant " << variant;
        }
    }
}

// Readings of `bits` counted by trying every word at every place.
std::size_t Readings(const engine::PrefixCode& code, const std::string& bits, std::size_t at = 0) {
    // Reaching the end completes one reading, while a place where no word fits adds nothing. With
    // the words 0, 01 and 1, the string 01 has two readings. Words must not be empty, or the place
    // would never move on.
    if (at == bits.size()) return 1;
    std::size_t count = 0;
    for (const engine::CodeEntry& e : code)
        if (bits.compare(at, e.word.size(), e.word) == 0) count += Readings(code, bits, at + e.word.size());
    return count;
}

// Decodes sequences of one or two bytes, which covers Russian letters. The bytes D0 96 give 0x10
// << 6 | 0x16 = 0x0416, the letter Ж. A leading byte of 0x80 or more must have its second byte
// after it.
std::u16string Utf16(const std::string& utf8) {
    std::u16string out;
    for (std::size_t k = 0; k < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[k]);
        if (c < 0x80) { out += c; k += 1; }
        else { out += static_cast<char16_t>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[k + 1]) & 0x3F)); k += 2; }
    }
    return out;
}

TEST(CodeTasks, AnswersAgreeWithBruteForce) {
    const ep::CharacterSet table = ep::Windows1251();
    for (int variant = 1; variant <= 60; ++variant) {
        const ep::Task shortest = ep::MakeTask(variant, 1, ep::kShortestWord, table);
        {
            const engine::PrefixCode code = ep::CodeOfTask(shortest);
            std::string best;
            // Lengths grow outside and values inside, so the first word found is the shortest and,
            // among equals, the smallest in binary order. If nothing of up to 6 bits fits, best
            // stays empty.
            for (std::size_t length = 1; length <= 6 && best.empty(); ++length)
                for (unsigned v = 0; v < (1u << length) && best.empty(); ++v) {
                    std::string w;
                    // Writes v from its top bit down and keeps leading zeros: length 3 and value 1
                    // give 001.
                    for (std::size_t b = length; b-- > 0;) w += (v >> b) & 1u ? '1' : '0';
                    bool clash = false;
                    // A clash is either word beginning with the other, equality included. Against
                    // the word 01, both 0 and 011 are refused.
                    for (const auto& e : code) clash = clash || e.word.compare(0, w.size(), w) == 0 || w.compare(0, e.word.size(), e.word) == 0;
                    if (!clash) best = w;
                }
            EXPECT_EQ(shortest.answer, std::u16string(best.begin(), best.end())) << variant;
            EXPECT_EQ(ep::Check(shortest, std::u16string(u"0") + shortest.answer), ep::Verdict::Wrong) << "a leading 0 is another word";
        }
        const ep::Task decode = ep::MakeTask(variant, 1, ep::kDecodeMessage, table);
        {
            const engine::PrefixCode code = ep::CodeOfTask(decode);
            EXPECT_FALSE(engine::FindFanoBreak(code));
            EXPECT_EQ(Readings(code, ep::BitsOfTask(decode)), 1u);
            // Encodes the answer again with the same code. A letter the code lacks adds no bits,
            // so it shows up in the comparison below.
            std::string bits;
            for (char16_t c : decode.answer)
                for (const auto& e : code) if (e.symbol == c) bits += e.word;
            EXPECT_EQ(bits, ep::BitsOfTask(decode));
            std::u16string lower = decode.answer;
            // Capital and small letters lie 0x20 apart for both А to Я and A to Z, so this needs
            // an answer made of such capitals.
            for (char16_t& c : lower) c = static_cast<char16_t>(c + 0x20);
            EXPECT_EQ(ep::Check(decode, lower), ep::Verdict::Right) << "letters of either case";
        }
        const ep::Task unique = ep::MakeTask(variant, 1, ep::kUniqueString, table);
        {
            const engine::PrefixCode code = ep::CodeOfTask(unique);
            int singles = 0;
            for (int k = 1; k <= 4; ++k) {
                const std::size_t n = Readings(code, ep::CandidateOf(unique, k));
                // A candidate with no reading at all would be no string of this code, so the wrong
                // choices must have two readings or more.
                EXPECT_GE(n, 1u);
                if (n == 1) {
                    ++singles;
                    EXPECT_EQ(unique.answer, std::u16string(1, static_cast<char16_t>(u'0' + k)));
                }
            }
            EXPECT_EQ(singles, 1) << variant;
        }
        const ep::Task deleted = ep::MakeTask(variant, 1, ep::kDeletedWord, table);
        {
            int matches = 0;
            for (std::size_t k = 1; k < deleted.texts.size(); ++k) {
                const std::u16string w = Utf16(deleted.texts[k]);
                // The text shrinks by the word and two characters more. A word of 6 letters at 16
                // bits each takes away 8 * 16 / 8 = 16 bytes.
                if (static_cast<int>(w.size() + 2) * ep::CharacterBitsOf(deleted) / 8 == ep::ShrinkOf(deleted)) {
                    ++matches;
                    EXPECT_EQ(w, deleted.answer);
                }
            }
            EXPECT_EQ(matches, 1) << "one word alone fits the bytes";
        }
    }
}

} // namespace
