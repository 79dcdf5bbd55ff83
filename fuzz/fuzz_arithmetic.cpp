// SPDX-License-Identifier: GPL-3.0-or-later
// The operand readers of binary arithmetic: "<operand 1>\n<operand 2>\n<keys>".
// The two texts stand in the fields as if pasted and are added and
// subtracted; the keys are then typed into a model of the two fields (a tab
// switches the field), whose rows must mirror what the fields hold.

#include "engine/arithmetic.h"
#include "engine/errors.h"
#include "engine/keys.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Checks the engine's binary arithmetic on arbitrary input and aborts at the first broken
// property, which the fuzzer records as a crash. The entry point splits the input into two
// operands and a run of keys. Operate adds and subtracts the operands and compares the outcome
// with Reference, a separate integer reading of the same texts. Type then replays the keys on a
// fresh grid next to two plain strings and compares them after every key that is not a tab.
void Check(bool condition) {
    if (!condition) std::abort();
}

// Any decimal digit is accepted but weighted in base two, so "12" reads as 1 · 2 + 2 = 4. An empty
// text gives 0, while another character or a value above the 32-bit maximum gives nothing. Testing
// the limit after each digit also keeps the 64-bit sum from overflowing on long input.
std::optional<std::int64_t> Reference(std::string_view text) {
    std::int64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 2 + (ch - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    }
    return value;
}

void CheckCells(const engine::ArithmeticGrid& grid) {
    for (const auto& row : grid.cells)
        for (const std::string& cell : row) Check(cell.empty() || cell == "0" || cell == "1");
    for (const std::string& carry : grid.carries) Check(carry.empty() || carry == "1");
}

void Operate(const engine::ArithmeticGrid& start, bool adding) {
    // The engine works on a copy, so `start` can show that a refused operation left the grid
    // untouched.
    engine::ArithmeticGrid grid = start;
    const auto first = Reference(grid.operands[0]);
    const auto second = Reference(grid.operands[1]);
    try {
        const engine::ArithmeticOutcome outcome = adding ? engine::AddBinary(grid) : engine::SubtractBinary(grid);
        // Emptiness is tested before the values, since Reference would pass an empty field off as
        // a valid 0.
        if (start.operands[0].empty() || start.operands[1].empty()) {
            Check(outcome == engine::ArithmeticOutcome::EmptyOperand && grid == start);
            return;
        }
        Check(first && second);
        if (outcome != engine::ArithmeticOutcome::Done) {
            // Only a subtraction may be refused, and only when the first operand is smaller, as in
            // 3 - 5.
            Check(outcome == engine::ArithmeticOutcome::MinuendSmaller && !adding && *first < *second);
            Check(grid == start);
            return;
        }
        const std::int64_t expected = adding ? *first + *second : *first - *second;
        // Two six-digit operands reach at most 63 + 63 = 126, which fits seven binary digits; a
        // difference needs no more than six.
        const std::size_t places = adding ? 7 : 6;
        Check(grid.resultText.size() == places);
        std::int64_t shown = 0;
        for (const char digit : grid.resultText) shown = shown * 2 + (digit - '0');
        // Pasted operands can be longer than six digits, so the result is compared modulo its
        // width: 64 + 64 = 128 must show as seven zeros.
        Check(shown == expected % (std::int64_t{1} << places));
        CheckCells(grid);
    } catch (const engine::ConversionError& e) {
        // The first field is read first, so its error is the one reported.
        Check((!first && e.text == start.operands[0]) || (first && !second && e.text == start.operands[1]));
        Check(grid == start);
    }
}

void Type(std::string_view keys) {
    engine::ArithmeticGrid grid;
    std::string fields[2];
    int row = 0;
    for (const char typed : keys) {
        if (typed == '\t') {
            row = 1 - row;
            continue;
        }
        std::string& field = fields[row];
        // The field's length before the key is passed as the position, so the model may change
        // only afterwards. A return of 0 means the key was refused; otherwise it must come back
        // unchanged.
        const char key = engine::OperandKey(grid, row, static_cast<int>(field.size()), typed);
        Check(key == 0 || key == typed);
        if (key == engine::kBackspace) {
            if (!field.empty()) field.pop_back();
        } else if (key != 0 && field.size() < 6) {
            field += key;
        }
        const auto& cells = grid.cells[static_cast<std::size_t>(row)];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // Digits stand at the right end of the row: in a row of six cells, "101" starts at
            // cell 3 and cells 0 to 2 must be empty.
            const std::size_t from = cells.size() - field.size();
            Check(cells[c] == (c >= from ? std::string(1, field[c - from]) : std::string()));
        }
        CheckCells(grid);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::ArithmeticGrid grid;
    for (std::string& operand : grid.operands) {
        const std::size_t newline = input.find('\n');
        operand = std::string(input.substr(0, newline));
        // Without a newline the operand takes all that is left and the rest becomes empty, so
        // short input still runs, with an empty second operand or no keys. "101\n11\n1" gives the
        // operands 101 and 11 and the key 1.
        input = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    }
    Operate(grid, true);
    Operate(grid, false);
    Type(input);
    return 0;
}
