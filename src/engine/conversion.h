// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working of a decimal number's conversion into a base from 2 to 256,
// as it is written by hand: the ladder of divisions for the whole part and
// the column of multiplications for the fraction, carried on past the
// digits asked for until the fraction ends or its period closes.

#include "engine/base_n.h"
#include "engine/halving.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the digits of a decimal fraction written in a base repeat: after
// `start` digits either the fraction ends (`length` 0) or the `length`
// digits from there repeat for ever. Known for fractions of up to 18
// decimal places.
struct FractionPeriod {
    bool known = false;
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const FractionPeriod&) const = default;
};

// The period of the decimal fraction 0,`fractionDigits` (decimal digits
// only) in `base` (2 to 256).
FractionPeriod PeriodOfFraction(std::string_view fractionDigits, int base);

struct BaseNWorking {
    int base = 2;
    // The divisions of the whole part, the first dividend as typed; their
    // remainders from the last step up are the whole digits.
    std::vector<LadderStep> ladder;
    std::vector<int> wholeDigits; // highest first
    bool hasFraction = false;
    std::string fraction;               // the typed decimal digits after the comma
    std::size_t requested = 0;          // digits asked for: as many as typed
    std::vector<FractionStep> steps;    // `requested` of them, then those that show the period
    FractionPeriod period;
    std::string result; // what DecimalToBase gives for the same texts

    bool operator==(const BaseNWorking&) const = default;
};

// The working of DecimalToBase(baseText, numberText), which it calls first
// and whose errors it raises. The multiplications go on past the digits
// asked for, to show where the fraction ends or its period closes, up to
// `maxSteps` in all (never fewer than asked for).
BaseNWorking WorkOfDecimalToBase(std::string_view baseText, std::string_view numberText, std::size_t maxSteps);

} // namespace engine
