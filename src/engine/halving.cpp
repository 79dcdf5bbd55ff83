// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/halving.h"

#include "engine/errors.h"
#include "engine/integer.h"

#include <stdexcept>

namespace engine {

// Divides a non-negative number by a base until the quotient is 0 and records each division as
// text. Both loops carry the quotient on twice, as the number to divide next and as the next
// dividend's text, and test it at the end, so 0 still gives one row.
HalvingTable HalveToBinary(std::string_view numberText) {
    std::int32_t v = StrToInt(numberText);
    if (v < 0) throw ConversionError(std::string(numberText));

    HalvingTable table;
    std::string dividend(numberText);
    int rowCount = 1;
    do {
        const std::int32_t quotient = v / 2;
        const std::int32_t remainder = v % 2;
        std::string remainderText = IntToStr(remainder);
        // Remainders come lowest digit first, so each goes in front: 6 yields 0, 1, 1 and the
        // result 110.
        table.result.insert(0, remainderText);
        table.rows.push_back({std::move(dividend), "2", std::move(remainderText)});
        dividend = IntToStr(quotient);
        table.rowCounts.push_back(++rowCount);
        v = quotient;
    } while (v > 0);
    table.finalQuotient = std::move(dividend);
    return table;
}

std::vector<LadderStep> DivisionLadder(std::string_view numberText, int base) {
    if (base < 2 || base > 36) throw std::out_of_range("base " + std::to_string(base));
    std::int32_t v = StrToInt(numberText);
    if (v < 0) throw ConversionError(std::string(numberText));

    std::vector<LadderStep> steps;
    std::string dividend(numberText);
    do {
        const std::int32_t quotient = v / base;
        std::string quotientText = IntToStr(quotient);
        // For 13 by 2 this writes 13, 12, 1, 6. The dividend is moved out here and refilled on the
        // next line.
        steps.push_back({std::move(dividend), IntToStr(std::int64_t{quotient} * base), IntToStr(v % base), quotientText});
        dividend = std::move(quotientText);
        v = quotient;
    } while (v > 0);
    return steps;
}

std::vector<LadderStep> HalvingLadder(std::string_view numberText) { return DivisionLadder(numberText, 2); }

} // namespace engine
