// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic of the number tests written out on its own: values in 128 bits
// and fractions as a numerator over a denominator, with a random source
// whose raw output is the same on every machine.

#include <cstdint>
#include <random>
#include <string>

namespace oracle {

__extension__ typedef unsigned __int128 u128;

inline std::string Write(u128 v, int base) {
    std::string s;
    do {
        s.insert(s.begin(), "0123456789ABCDEF"[static_cast<int>(v % static_cast<unsigned>(base))]);
        v /= static_cast<unsigned>(base);
    } while (v > 0);
    return s;
}

inline u128 Read(const std::string& digits, int base) {
    u128 v = 0;
    for (const char ch : digits) {
        const int d = ch <= '9' ? ch - '0' : ch - 'A' + 10;
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    }
    return v;
}

// The first `count` digits of numerator/denominator (below 1) in `base`,
// or all of them when it ends sooner and `count` is 0.
inline std::string FractionDigits(u128 numerator, u128 denominator, int base, std::size_t count) {
    std::string s;
    while (count == 0 ? numerator != 0 : s.size() < count) {
        numerator *= static_cast<unsigned>(base);
        s += "0123456789ABCDEF"[static_cast<int>(numerator / denominator)];
        numerator %= denominator;
    }
    return s;
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t Bits() { return engine_(); }
    // From 0 to n - 1, n above 0.
    std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
    int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1))); }

private:
    std::mt19937_64 engine_;
};

} // namespace oracle
