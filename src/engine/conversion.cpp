// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversion.h"

#include "engine/integer.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace engine {

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

u64 MulMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

u64 PowMod(u64 b, u64 e, u64 m) {
    u64 r = 1 % m;
    for (b %= m; e > 0; e >>= 1, b = MulMod(b, b, m))
        if (e & 1) r = MulMod(r, b, m);
    return r;
}

} // namespace

FractionPeriod PeriodOfFraction(std::string_view fractionDigits, int base) {
    FractionPeriod p;
    if (fractionDigits.size() > 18) return p;
    p.known = true;
    u64 numerator = 0, denominator = 1;
    for (const char ch : fractionDigits) {
        numerator = numerator * 10 + static_cast<u64>(ch - '0');
        denominator *= 10;
    }
    if (numerator == 0) return p;
    u64 d = denominator / std::gcd(numerator, denominator);
    const auto b = static_cast<u64>(base);
    // The primes the base shares with the denominator end after as many
    // digits as it takes the base's powers to hold them.
    for (u64 g = std::gcd(d, b); g > 1; g = std::gcd(d, b)) {
        d /= g;
        ++p.start;
    }
    if (d == 1) return p;
    // The rest of the denominator is made of 2 and 5 only, so its totient
    // is too, and the order of the base divides it.
    u64 twos = 0, fives = 0;
    while (d % (u64{1} << (twos + 1)) == 0) ++twos;
    u64 rest = d >> twos;
    u64 fivePower = 1;
    while (rest % 5 == 0) {
        rest /= 5;
        fivePower *= 5;
        ++fives;
    }
    u64 order = (twos > 0 ? u64{1} << (twos - 1) : 1) * (fives > 0 ? 4 * (fivePower / 5) : 1);
    for (const u64 prime : {u64{2}, u64{5}})
        while (order % prime == 0 && PowMod(b, order / prime, d) == 1) order /= prime;
    p.length = static_cast<std::size_t>(order);
    return p;
}

BaseNWorking WorkOfDecimalToBase(std::string_view baseText, std::string_view numberText, std::size_t maxSteps) {
    BaseNWorking w;
    w.result = DecimalToBase(baseText, numberText); // checks both texts as the window's result does
    w.base = StrToInt(baseText);

    const auto comma = numberText.find(',');
    const std::string_view wholeText = numberText.substr(0, comma);
    std::int64_t v = StrToInt(wholeText);
    std::string dividend(wholeText);
    do {
        const std::int64_t quotient = v / w.base;
        const std::int64_t remainder = v % w.base;
        w.ladder.push_back({dividend, IntToStr(quotient * w.base), IntToStr(remainder), IntToStr(quotient)});
        w.wholeDigits.insert(w.wholeDigits.begin(), static_cast<int>(remainder));
        dividend = IntToStr(quotient);
        v = quotient;
    } while (v > 0);

    if (comma == std::string_view::npos) return w;
    w.hasFraction = true;
    w.fraction = std::string(numberText.substr(comma + 1));
    w.requested = w.fraction.size();
    w.period = PeriodOfFraction(w.fraction, w.base);
    std::size_t count = w.requested;
    if (w.period.known) {
        const std::size_t full = w.period.start + w.period.length;
        count = std::max(count, std::min(full, maxSteps));
    }
    w.steps = FractionSteps(w.fraction, w.base, count);
    return w;
}

} // namespace engine
