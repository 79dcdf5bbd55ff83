// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's figures: each computation on its widest input beside the
// standard library doing the nearest plain job (or, for fractions, the
// floating-point loop of repeated multiplication).

#include "engine/base_n.h"
#include "engine/halving.h"
#include "engine/integer.h"
#include "engine/positional.h"
#include "table.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

// Both StrToInt loops cycle through these same texts. They mix signs and lengths and include both
// ends of the 32-bit range, so each one fits a std::int32_t.
const std::array<std::string_view, 4> kIntegers = {"13", "-2147483648", "999999", "2147483647"};

void StrToIntOurs(State& state) {
    std::size_t i = 0;
    for (auto _ : state) DoNotOptimize(engine::StrToInt(kIntegers[i++ % kIntegers.size()]));
}

// The parse result is not checked: all four texts fit, and std::from_chars accepts the leading
// minus. The text changes on each pass, as in StrToIntOurs, so both sides do the same work.
void StrToIntFromChars(State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view text = kIntegers[i++ % kIntegers.size()];
        std::int32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        DoNotOptimize(value);
    }
}

// The integer part as the standard library writes it in a base up to 36.
void ToChars(State& state, std::uint32_t value, int base) {
    for (auto _ : state) {
        DoNotOptimize(value); // read afresh each time, as a typed number is
        // Base 2 is the longest case: a 32-bit value needs at most 32 digits, and 999999999 takes
        // 30.
        char digits[40];
        const auto end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
        // std::to_chars writes no terminating zero, so the string is built from the range up to
        // `end`.
        std::string text(digits, end);
        DoNotOptimize(text);
    }
}

// Base and number both arrive as text, so reading them is part of the time measured, while ToChars
// starts from a ready integer.
void DecimalToBase(State& state, std::string_view base, std::string_view number) {
    for (auto _ : state) DoNotOptimize(engine::DecimalToBase(base, number));
}

// The fraction by repeated multiplication in extended precision, one digit
// a step, as many steps as places: the textbook loop, without the integer
// part.
void FractionLoop(State& state, int base, std::uint32_t fraction, int places) {
    for (auto _ : state) {
        DoNotOptimize(fraction);
        // The fraction comes as an integer with its count of decimal places: 9999999 with 7 places
        // gives 0.9999999.
        long double rest = static_cast<long double>(fraction) / std::pow(10.0L, places);
        std::string digits = "0,";
        for (int step = 0; step < places; ++step) {
            rest *= base;
            // The cast drops the fraction, leaving the next digit. As `rest` stays below 1, the
            // digit stays below `base`: in base 256, 0.9999999 becomes 255.9999744, so the digit
            // is 255 and 0.9999744 goes on to the next step.
            const int digit = static_cast<int>(rest);
            rest -= digit;
            digits += engine::FormatBaseDigit(digit);
        }
        DoNotOptimize(digits);
    }
}

void HalvingOurs(State& state) {
    for (auto _ : state) DoNotOptimize(engine::HalveToBinary("999999"));
}

// The same twenty divisions, each quotient and remainder written as text.
void HalvingToChars(State& state) {
    for (auto _ : state) {
        // Twenty rows fit 999999 exactly, since it lies between 2^19 and 2^20; a number of 2^20 or
        // more would write past the array. Twelve characters hold any 32-bit value with its sign.
        char cells[20][2][12];
        int row = 0;
        std::int32_t number = 999999;
        DoNotOptimize(number);
        // The first row gets 499999 and 1, the last, from v = 1, gets 0 and 1.
        for (std::int32_t v = number; v > 0; v /= 2, ++row) {
            std::to_chars(cells[row][0], cells[row][0] + 12, v / 2);
            std::to_chars(cells[row][1], cells[row][1] + 12, v % 2);
        }
        DoNotOptimize(cells);
    }
}

void PositionalOurs(State& state) {
    for (auto _ : state) DoNotOptimize(engine::PositionalToDecimal("FFFFFF", 2));
}

void PositionalFromChars(State& state) {
    std::string_view text = "FFFFFF";
    for (auto _ : state) {
        // Makes the compiler treat the text as unknown on each pass, so the parse cannot be worked
        // out in advance.
        DoNotOptimize(text);
        std::uint32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value, 16);
        // The value goes back to decimal text, "16777215" for FFFFFF.
        DoNotOptimize(std::to_string(value));
    }
}

using bench::Add;
using bench::Figure;

// Variables of one file are initialised in the order they are defined, so the heading is
// registered before the figures below it.
const bool kHeading = bench::Heading("Engine (calls per second, median of 3)");
// The array exists so that its initialisers run the Add calls, in the order listed. Each pair must
// be given the same number in both forms, such as "0,9999999" beside 9999999 with 7 places.
const bool kFigures[] = {
    Add({.title = "StrToInt, decimal texts",
         .ours = StrToIntOurs,
         .comparisonName = "std::from_chars",
         .comparison = StrToIntFromChars}),
    Add({.title = "DecimalToBase 999999999, base 2",
         .ours = [](State& s) { DecimalToBase(s, "2", "999999999"); },
         .comparisonName = "std::to_chars",
         .comparison = [](State& s) { ToChars(s, 999999999, 2); }}),
    Add({.title = "DecimalToBase 999999999, base 16",
         .ours = [](State& s) { DecimalToBase(s, "16", "999999999"); },
         .comparisonName = "std::to_chars",
         .comparison = [](State& s) { ToChars(s, 999999999, 16); }}),
    Add({.title = "DecimalToBase 0,9999999, base 2",
         .ours = [](State& s) { DecimalToBase(s, "2", "0,9999999"); },
         .comparisonName = "long double multiplication loop",
         .comparison = [](State& s) { FractionLoop(s, 2, 9999999, 7); }}),
    Add({.title = "DecimalToBase 0,9999999, base 256",
         .ours = [](State& s) { DecimalToBase(s, "256", "0,9999999"); },
         .comparisonName = "long double multiplication loop",
         .comparison = [](State& s) { FractionLoop(s, 256, 9999999, 7); }}),
    Add({.title = "Halving table of 999999 (20 rows)",
         .ours = HalvingOurs,
         .comparisonName = "20 divisions written by std::to_chars",
         .comparison = HalvingToChars}),
    Add({.title = "PositionalToDecimal FFFFFF, base 16",
         .ours = PositionalOurs,
         .comparisonName = "std::from_chars + std::to_string",
         .comparison = PositionalFromChars}),
};

} // namespace
