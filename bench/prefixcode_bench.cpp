// SPDX-License-Identifier: GPL-3.0-or-later
// The codes window's exact searches at the largest sizes the exam sets: a
// table of 16 symbols with words up to 12 bits, bit strings of 64 bits.
// The decoder's worst case is a code whose words are runs of zeros, so that
// 64 zeros read in more ways than 64 bits count; the completion's is a
// table with one 12-bit word and 15 letters to add, or 15 words and 1.

#include "engine/prefixcode.h"
#include "table.h"

#include <string>
#include <vector>

namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

// 0, 00, …, twelve zeros, and four words of ones.
engine::PrefixCode Zeros() {
    engine::PrefixCode code;
    for (int k = 1; k <= 12; ++k) code.push_back({static_cast<char32_t>(U'А' + k - 1), std::string(static_cast<std::size_t>(k), '0')});
    for (const char* w : {"1", "11", "111", "1111"}) code.push_back({static_cast<char32_t>(U'Н' + code.size()), w});
    return code;
}

// Sixteen words of four bits: a uniform, complete code.
engine::PrefixCode Uniform() {
    engine::PrefixCode code;
    for (unsigned v = 0; v < 16; ++v) {
        std::string w;
        for (int b = 3; b >= 0; --b) w += (v >> b) & 1u ? '1' : '0';
        code.push_back({static_cast<char32_t>(U'А' + v), w});
    }
    return code;
}

// The first `limit` readings found by trying every row at every place, as
// one would write it without counting first.
void Backtrack(const engine::PrefixCode& code, const std::string& bits, std::size_t at, std::vector<std::size_t>& rows,
               std::size_t& found, std::size_t limit) {
    if (found >= limit) return;
    if (at == bits.size()) {
        ++found;
        return;
    }
    for (std::size_t r = 0; r < code.size() && found < limit; ++r) {
        if (bits.compare(at, code[r].word.size(), code[r].word) != 0) continue;
        rows.push_back(r);
        Backtrack(code, bits, at + code[r].word.size(), rows, found, limit);
        rows.pop_back();
    }
}

void DecodeZeros(State& state) {
    const engine::PrefixCode code = Zeros();
    const std::string bits(64, '0');
    for (auto _ : state) DoNotOptimize(engine::Decode(code, bits));
}

void BacktrackZeros(State& state) {
    const engine::PrefixCode code = Zeros();
    const std::string bits(64, '0');
    for (auto _ : state) {
        std::vector<std::size_t> rows;
        std::size_t found = 0;
        Backtrack(code, bits, 0, rows, found, engine::kMaxReadingsListed);
        DoNotOptimize(found);
    }
}

// A string with no reading: zeros ending in a lone 1 after a 0 the code
// cannot finish. Backtracking without the count tries every way first.
void DecodeDeadEnd(State& state) {
    engine::PrefixCode code = Zeros();
    code.resize(12); // only runs of zeros
    const std::string bits = std::string(24, '0') + "1";
    for (auto _ : state) DoNotOptimize(engine::Decode(code, bits));
}

void BacktrackDeadEnd(State& state) {
    engine::PrefixCode code = Zeros();
    code.resize(12);
    const std::string bits = std::string(24, '0') + "1";
    for (auto _ : state) {
        std::vector<std::size_t> rows;
        std::size_t found = 0;
        Backtrack(code, bits, 0, rows, found, 1);
        DoNotOptimize(found);
    }
}

void DecodeUniform(State& state) {
    const engine::PrefixCode code = Uniform();
    std::string bits;
    for (int k = 0; k < 16; ++k) bits += code[static_cast<std::size_t>(k * 7 % 16)].word;
    for (auto _ : state) DoNotOptimize(engine::Decode(code, bits));
}

void BacktrackUniform(State& state) {
    const engine::PrefixCode code = Uniform();
    std::string bits;
    for (int k = 0; k < 16; ++k) bits += code[static_cast<std::size_t>(k * 7 % 16)].word;
    for (auto _ : state) {
        std::vector<std::size_t> rows;
        std::size_t found = 0;
        Backtrack(code, bits, 0, rows, found, engine::kMaxReadingsListed);
        DoNotOptimize(found);
    }
}

void CompleteOneLongWord(State& state) {
    const engine::PrefixCode code{{U'А', "000000000000"}};
    for (auto _ : state) DoNotOptimize(engine::CompleteCode(code, 15));
}

void LeastTotalOneLongWord(State& state) {
    const engine::PrefixCode code{{U'А', "000000000000"}};
    for (auto _ : state) DoNotOptimize(engine::CompletionLength(code, 15));
}

// Eleven words 10, 010, …, 000000000010 that leave twelve free branches
// from 2 bits deep to 12.
engine::PrefixCode Comb() {
    engine::PrefixCode code;
    for (int k = 0; k < 11; ++k) code.push_back({static_cast<char32_t>(U'А' + k), std::string(static_cast<std::size_t>(k), '0') + "10"});
    return code;
}

void CompleteComb(State& state) {
    const engine::PrefixCode code = Comb();
    for (auto _ : state) DoNotOptimize(engine::CompleteCode(code, 5));
}

void LeastTotalComb(State& state) {
    const engine::PrefixCode code = Comb();
    for (auto _ : state) DoNotOptimize(engine::CompletionLength(code, 5));
}

using bench::Add;

const bool kHeading = bench::Heading("Codes of unequal length (calls per second, median of 3)");
const bool kFigures[] = {
    Add({.title = "Decode 64 zeros, 16 words of zeros and ones (count past 2^40, 1000 listed)",
         .ours = DecodeZeros,
         .comparisonName = "backtracking to the same 1000 readings, no count",
         .comparison = BacktrackZeros}),
    Add({.title = "Decode 24 zeros and a 1 that no reading finishes",
         .ours = DecodeDeadEnd,
         .comparisonName = "backtracking that tries every way first",
         .comparison = BacktrackDeadEnd}),
    Add({.title = "Decode 64 bits, uniform 16-word code",
         .ours = DecodeUniform,
         .comparisonName = "backtracking to its one reading, no count",
         .comparison = BacktrackUniform}),
    Add({.title = "Complete a 12-bit word with 15 shortest words",
         .ours = CompleteOneLongWord,
         .comparisonName = "the least total length alone",
         .comparison = LeastTotalOneLongWord}),
    Add({.title = "Complete 11 words with 5 shortest words",
         .ours = CompleteComb,
         .comparisonName = "the least total length alone",
         .comparison = LeastTotalComb}),
};

} // namespace
