// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arithmetic.h"

#include "engine/errors.h"

#include <cstddef>
#include <limits>

namespace engine {

namespace {

constexpr std::size_t kLast = kArithmeticColumns - 1;
constexpr std::size_t kResultRow = 2;

// Writes the lowest digits of `value` into result columns `first` to 6 and
// returns them as one text, highest first.
std::string WriteResult(ArithmeticGrid& grid, std::int64_t value, std::size_t first) {
    // The index is lowered after the test, so `first` itself is written and an unsigned c can end
    // at 0 without wrapping. A value of 5 with `first` 1 gives "000101".
    for (std::size_t c = kLast + 1; c-- > first;) {
        grid.cells[kResultRow][c] = value % 2 == 0 ? "0" : "1";
        value /= 2;
    }
    std::string text;
    for (std::size_t c = first; c <= kLast; ++c) text += grid.cells[kResultRow][c];
    return text;
}

bool Empty(const ArithmeticGrid& grid) {
    return grid.operands[0].empty() || grid.operands[1].empty();
}

} // namespace

char OperandKey(ArithmeticGrid& grid, int row, int length, char key) {
    if (key != '0' && key != '1' && key != kBackspace) return 0;
    // A row or length out of range lets the key through with the grid untouched; the index
    // arithmetic below relies on these bounds.
    if (row < 0 || row > 1 || length < 0 || length > kArithmeticColumns - 1) return key;

    ArithmeticGrid::Row& cells = grid.cells[static_cast<std::size_t>(row)];
    const auto len = static_cast<std::size_t>(length);
    if (key == kBackspace) {
        if (len == 0) return key;
        // From column 6 leftwards, so each cell takes its neighbour's old text.
        for (std::size_t c = kLast; c > kLast + 1 - len; --c) cells[c] = cells[c - 1];
        cells[kLast + 1 - len].clear();
    } else if (len < kLast) {
        // From the operand's highest column rightwards.
        for (std::size_t c = kLast - len; c < kLast; ++c) cells[c] = cells[c + 1];
        cells[kLast] = std::string(1, key);
    }
    return key;
}

std::int64_t BinaryOperandValue(std::string_view text) {
    std::int64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') throw ConversionError(std::string(text));
        value = value * 2 + (ch - '0');
        // Checked after each digit, so the 64-bit value is at most twice the 32-bit maximum plus 9
        // and cannot overflow, however long the text.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            throw ConversionError(std::string(text));
        }
    }
    return value;
}

ArithmeticOutcome AddBinary(ArithmeticGrid& grid) {
    if (Empty(grid)) return ArithmeticOutcome::EmptyOperand;
    // One after the other: the first field's error is the one reported.
    const std::int64_t first = BinaryOperandValue(grid.operands[0]);
    // Both operands are read before the first write, so a throw from either leaves the grid
    // unchanged.
    const std::int64_t second = BinaryOperandValue(grid.operands[1]);
    grid.resultText = WriteResult(grid, first + second, 0);
    // Must follow WriteResult, since the marks are worked out from the new result digits.
    CarryMarks(grid);
    return ArithmeticOutcome::Done;
}

ArithmeticOutcome SubtractBinary(ArithmeticGrid& grid) {
    if (Empty(grid)) return ArithmeticOutcome::EmptyOperand;
    const std::int64_t minuend = BinaryOperandValue(grid.operands[0]);
    const std::int64_t subtrahend = BinaryOperandValue(grid.operands[1]);
    if (minuend < subtrahend) return ArithmeticOutcome::MinuendSmaller;
    grid.resultText = WriteResult(grid, minuend - subtrahend, 1);
    return ArithmeticOutcome::Done;
}

void CarryMarks(ArithmeticGrid& grid) {
    for (std::string& carry : grid.carries) carry.clear();
    for (std::size_t c = kLast; c >= 1; --c) {
        const bool top = grid.cells[0][c] == "1";
        const bool bottom = grid.cells[1][c] == "1";
        const bool resultZero = grid.cells[kResultRow][c] == "0";
        // A lone 1 over a result of 0 means a carry came in and went on. In 11 + 01 = 100, column
        // 6 has two ones and column 5 a lone 1 over 0, so carries[5] and carries[4] are marked.
        if ((top && bottom) || ((top || bottom) && resultZero)) grid.carries[c - 1] = "1";
    }
}

void BorrowMarks(ArithmeticGrid& grid) {
    for (std::string& mark : grid.carries) mark.clear();
    int taken = 0; // what the column's lower neighbour took from it
    for (std::size_t c = kLast; c >= 1; --c) {
        const int top = grid.cells[0][c] == "1" ? 1 : 0;
        const int bottom = grid.cells[1][c] == "1" ? 1 : 0;
        // The right side still holds what the column to the right took. In 100 - 001, column 6
        // borrows (0 < 1), column 5 borrows in turn (0 - 1 < 0), and column 4 does not (1 - 1 =
        // 0).
        taken = top - taken < bottom ? 1 : 0;
        if (taken != 0) grid.carries[c - 1] = "1";
    }
}

void ClearArithmetic(ArithmeticGrid& grid) { grid = ArithmeticGrid{}; }

void ChangeOperation(ArithmeticGrid& grid) {
    for (std::string& cell : grid.cells[kResultRow]) cell.clear();
    // SubtractBinary leaves this row alone, so an earlier addition's marks would otherwise stay
    // above a subtraction.
    for (std::string& carry : grid.carries) carry.clear();
    grid.resultText.clear();
}

ArithmeticGrid TypedOperands(std::string_view first, std::string_view second) {
    ArithmeticGrid grid;
    for (int row = 0; row < 2; ++row) {
        const std::string_view text = row == 0 ? first : second;
        std::string& field = grid.operands[static_cast<std::size_t>(row)];
        for (const char key : text) {
            // The field's size before the key is the length OperandKey expects; a refused key
            // enters neither the row nor the field.
            if (OperandKey(grid, row, static_cast<int>(field.size()), key) != 0) field += key;
        }
    }
    return grid;
}

} // namespace engine
