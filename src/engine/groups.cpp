// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/groups.h"

#include <stdexcept>

namespace engine {

namespace {

// Converts numbers between bases 2, 8 and 16 by rewriting digits, with no arithmetic on the whole
// value, so length sets no limit. ConvertByGroups opens the digits into bits with OpenDigits,
// regroups that one binary row by threes and by fours with GroupBits, and lets Written join the
// group digits into numerals.
int WidthOfBase(int base) { return base == 8 ? 3 : base == 16 ? 4 : 1; }

// The binary row of a number of base 8 or 16, digit by digit.
std::string OpenDigits(const std::string& digits, int width) {
    std::string bits;
    bits.reserve(digits.size() * static_cast<std::size_t>(width));
    for (const char ch : digits) bits += GroupOfDigit(NumeralDigitValue(ch), width);
    return bits;
}

Numeral Written(const BitGroups& groups, int base) {
    Numeral n{.base = base, .whole = {}, .fraction = {}};
    for (const BitGroup& g : groups.whole) n.whole += g.digit;
    for (const BitGroup& g : groups.fraction) n.fraction += g.digit;
    return n;
}

} // namespace

// Fills from the right with the lowest bit of value each time: 6 at width 3 gives 0, 1, 1, so 110.
// Bits above width are lost.
std::string GroupOfDigit(int value, int width) {
    std::string bits(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value >>= 1)
        if (value & 1) bits[static_cast<std::size_t>(i)] = '1';
    return bits;
}

BitGroups GroupBits(const Numeral& binary, int width) {
    BitGroups groups{.width = width, .whole = {}, .fraction = {}};
    const auto w = static_cast<std::size_t>(width);
    const auto digitOf = [](const std::string& bits) {
        int value = 0;
        for (const char b : bits) value = value * 2 + (b - '0');
        return "0123456789ABCDEF"[value];
    };

    // The outer % w turns a full w into 0: four digits by threes need (3 - 1) % 3 = 2 zeros, six
    // need none. An empty part stays empty and gives no groups.
    const std::size_t wholeAdded = (w - binary.whole.size() % w) % w;
    const std::string whole = std::string(wholeAdded, '0') + binary.whole;
    for (std::size_t at = 0; at < whole.size(); at += w) {
        BitGroup g{.bits = whole.substr(at, w), .added = at == 0 ? static_cast<int>(wholeAdded) : 0, .digit = '0'};
        g.digit = digitOf(g.bits);
        groups.whole.push_back(std::move(g));
    }

    const std::size_t fractionAdded = (w - binary.fraction.size() % w) % w;
    // Zeros go on the right here, where they leave the value alone: fraction 1 becomes the triad
    // 100, digit 4.
    const std::string fraction = binary.fraction + std::string(fractionAdded, '0');
    for (std::size_t at = 0; at < fraction.size(); at += w) {
        const bool last = at + w == fraction.size();
        BitGroup g{.bits = fraction.substr(at, w), .added = last ? static_cast<int>(fractionAdded) : 0, .digit = '0'};
        g.digit = digitOf(g.bits);
        groups.fraction.push_back(std::move(g));
    }
    return groups;
}

GroupConversion ConvertByGroups(const Numeral& number) {
    if (number.base != 2 && number.base != 8 && number.base != 16)
        throw std::invalid_argument("base " + std::to_string(number.base));
    GroupConversion c;
    c.given = Canonical(number);
    const int width = WidthOfBase(c.given.base);
    // Regrouping starts from the trimmed row: hexadecimal 1 opens into 0001, which by threes would
    // give the octal digits 01.
    c.binary = Canonical(Numeral{.base = 2,
                                 .whole = OpenDigits(c.given.whole, width),
                                 .fraction = OpenDigits(c.given.fraction, width)});
    c.triads = GroupBits(c.binary, 3);
    c.tetrads = GroupBits(c.binary, 4);
    c.octal = Written(c.triads, 8);
    c.hexadecimal = Written(c.tetrads, 16);
    return c;
}

} // namespace engine
