#include "engine/halving.h"

#include "engine/errors.h"
#include "engine/integer.h"

namespace engine {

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
        table.result.insert(0, remainderText);
        table.rows.push_back({std::move(dividend), "2", std::move(remainderText)});
        dividend = IntToStr(quotient);
        table.rowCounts.push_back(++rowCount);
        v = quotient;
    } while (v > 0);
    table.finalQuotient = std::move(dividend);
    return table;
}

std::vector<LadderStep> HalvingLadder(std::string_view numberText) {
    const HalvingTable table = HalveToBinary(numberText);
    std::vector<LadderStep> steps;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const HalvingRow& row = table.rows[i];
        std::string quotient = i + 1 < table.rows.size() ? table.rows[i + 1].dividend : table.finalQuotient;
        const std::int64_t divisor = StrToInt(row.divisor);
        steps.push_back({row.dividend, IntToStr(StrToInt(quotient) * divisor), row.remainder, std::move(quotient)});
    }
    return steps;
}

} // namespace engine
