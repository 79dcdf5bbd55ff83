// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal to binary by dividing by 2 again and again: every division is a row
// of the table (dividend, divisor, remainder), and the remainders read from
// the bottom up are the binary digits.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One data row of the division table, its three cells as they are written.
struct HalvingRow {
    std::string dividend;
    std::string divisor;
    std::string remainder;

    bool operator==(const HalvingRow&) const = default;
};

struct HalvingTable {
    // The data rows, top to bottom: rows[0] is the first row under the header.
    // The first dividend is the number text exactly as typed ("05").
    std::vector<HalvingRow> rows;
    // The last quotient, 0, which goes into the dividend cell of the row after
    // the last shown one; that row stays hidden.
    std::string finalQuotient;
    // The row count, header included, reached after each division in turn:
    // 2, 3, ... up to rows.size() + 1. The window grows once for every count
    // of 7 or more.
    std::vector<int> rowCounts;
    // The binary digits, highest first.
    std::string result;

    bool operator==(const HalvingTable&) const = default;
};

// Converts the text of the number field. The field's key rule admits only
// digits, so the text is normally a non-negative decimal number; its value is
// read with StrToInt, so a pasted " 13" or "$0D" works as well.
//
// Text that is no integer, or a negative one (a pasted "-5" would otherwise
// give a one-row table with remainder -1), throws ConversionError carrying
// the whole text before anything is produced. The window shows the text in
// the first dividend cell with row count 2 before the division fails, so it
// writes those itself before the call; a successful call writes the same.
HalvingTable HalveToBinary(std::string_view numberText);

// One division of the ladder as it is written by hand: the dividend, the
// even number subtracted from it (the quotient times 2), the remainder, and
// the quotient, which is the next step's dividend (0 after the last step).
struct LadderStep {
    std::string dividend;
    std::string product;
    std::string remainder;
    std::string quotient;

    bool operator==(const LadderStep&) const = default;
};

// The divisions by `base` (2 to 36) that write the number in that base, as
// they are written by hand, until the quotient is 0: the remainders from the
// last step up are its digits. The text is read as HalveToBinary reads it,
// and the first dividend is written as typed; throws as HalveToBinary does,
// and std::out_of_range for a base outside 2 to 36.
std::vector<LadderStep> DivisionLadder(std::string_view numberText, int base);

// The divisions of HalveToBinary, one step per row of its table, for the
// same text; throws as it does.
std::vector<LadderStep> HalvingLadder(std::string_view numberText);

} // namespace engine
