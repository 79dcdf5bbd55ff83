// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quick way between bases 2, 8 and 16: the binary digits split from the
// comma outwards into triads (base 8) or tetrads (base 16), zeros added at
// the left end of the whole part and the right end of the fraction to fill
// the outer groups, and each group written as one digit. Base 8 to 16 and
// back goes through the binary row.

#include "engine/numeral.h"

#include <string>
#include <vector>

namespace engine {

struct BitGroup {
    std::string bits; // three or four binary digits, the added zeros included
    int added = 0;    // zeros that are no digits of the binary record: at the
                      // left of the whole part's highest group, at the right
                      // of the fraction's lowest
    char digit = '0'; // the group's digit in base 8 or 16

    bool operator==(const BitGroup&) const = default;
};

struct BitGroups {
    int width = 3;                  // 3 for triads, 4 for tetrads
    std::vector<BitGroup> whole;    // highest first
    std::vector<BitGroup> fraction; // from the comma on

    bool operator==(const BitGroups&) const = default;
};

// One number in the three bases, with the two groupings of its binary row.
// The grouping is the same whichever base the number was given in: octal 13
// opens into the triads 001 011, whose two leading zeros the binary record
// 1011 drops.
struct GroupConversion {
    Numeral given;       // as read, without leading or trailing zeros
    Numeral binary;
    Numeral octal;
    Numeral hexadecimal;
    BitGroups triads;
    BitGroups tetrads;

    bool operator==(const GroupConversion&) const = default;
};

// The binary row split into groups of `width` (3 or 4) from the comma.
BitGroups GroupBits(const Numeral& binary, int width);

// The number (of base 2, 8 or 16; std::invalid_argument otherwise) in all
// three bases. Numbers of any length are converted exactly.
GroupConversion ConvertByGroups(const Numeral& number);

// The binary digits of a digit of base 8 (three) or 16 (four): 'A' is 1010.
std::string GroupOfDigit(int value, int width);

} // namespace engine
