// SPDX-License-Identifier: GPL-3.0-or-later
// The halving table of any number text: a table or ConversionError. Every
// table reads back: its remainders are the binary digits of the number, each
// row halves the one before, and the row counts run 2, 3, ...

#include "engine/errors.h"
#include "engine/halving.h"
#include "engine/integer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::HalvingTable table;
    try {
        table = engine::HalveToBinary(text);
    } catch (const engine::ConversionError& e) {
        Check(e.text == text);
        return 0;
    }
    const std::int32_t value = engine::StrToInt(text);
    Check(value >= 0 && !table.rows.empty() && table.rows.front().dividend == text);
    Check(table.result.size() == table.rows.size() && table.rowCounts.size() == table.rows.size());
    std::int64_t rebuilt = 0;
    for (const char digit : table.result) {
        Check(digit == '0' || digit == '1');
        rebuilt = rebuilt * 2 + (digit - '0');
    }
    Check(rebuilt == value);
    std::int64_t dividend = value;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const engine::HalvingRow& row = table.rows[i];
        if (i > 0) Check(row.dividend == std::to_string(dividend));
        Check(row.divisor == "2" && row.remainder == std::to_string(dividend % 2));
        Check(table.rowCounts[i] == static_cast<int>(i) + 2);
        dividend /= 2;
    }
    Check(dividend == 0 && table.finalQuotient == "0");
    return 0;
}
